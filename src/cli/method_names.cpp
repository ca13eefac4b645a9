#include "cli/method_names.h"

#include "cli/aligned_columns.h"
#include "model/method_table.h"
#include "runtime/output_text.h"

namespace {

// A..Z and the capitals code page 437 has of Hungarian's accented
// letters, É, Ö and Ü, in lower case.
char LowerCase(char c) {
  switch (static_cast<uint8_t>(c)) {
    case 0x90: return '\x82';
    case 0x99: return '\x94';
    case 0x9A: return '\x81';
  }
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The menu text as a word of the command line, still in code page 437.
std::string HungarianWord(std::string_view menuText) {
  std::string word;
  for (char c : menuText) word += c == ' ' ? '-' : LowerCase(c);
  return word;
}

}  // namespace

MethodNames NamesOf(MethodId method) {
  const MethodEntry& entry = MethodOf(method);
  const std::string word = HungarianWord(entry.MenuText.View());
  return {std::string(entry.Token), OutputText(word, true), OutputText(word, false)};
}

std::optional<MethodId> MethodNamed(std::string_view name) {
  for (MethodId method : AllMethods) {
    const MethodNames names = NamesOf(method);
    if (name == names.Token || name == names.Hungarian || name == names.HungarianAscii) return method;
  }
  return std::nullopt;
}

std::vector<std::string> MethodNameLines(bool utf8) {
  std::vector<TextRow> rows;
  for (MethodId method : AllMethods) {
    const MethodNames names = NamesOf(method);
    // The accented name in code page 437, which AlignedColumns shows.
    rows.push_back({names.Token, utf8 ? HungarianWord(MethodOf(method).MenuText.View()) : names.HungarianAscii});
  }
  return AlignedColumns(rows, "<<", utf8);
}
