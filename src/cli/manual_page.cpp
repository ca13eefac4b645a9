/*
 * Expands the manual page source line by line. A line "@key@after" becomes roff drawn from the
 * option table and the name lists, and "@version@" elsewhere becomes the version. A counter walks
 * the option table in step with the "@option NAME@" lines, so the source must name each option
 * once, in the table's order. The first mismatch, an unknown key, or an option left without an
 * entry becomes the page's Problem and stops the expansion.
 */
#include "cli/manual_page.h"

#include <algorithm>
#include <vector>

#include "cli/name_lists.h"
#include "cli/option_table.h"
#include "cli/roff_text.h"

namespace {

// The heading of an option's entry: "--size N[,N...]", "-h, --help".
std::string Heading(const OptionEntry& option) {
  // The dashed long form, such as "--size", kept as one roff word.
  const std::string name = RoffWord(Dashed(option));
  switch (option.Value) {
    case Takes::Nothing:
      if (option.Short == '\0') return ".B " + name;
      // .BR alternates bold and roman: the letter and the long name are bold, and the quoted ", "
      // between them is roman.
      return ".BR " + RoffWord(std::string{'-', option.Short}) + " \", \" " + name;
    // .BI alternates bold and italic: the name is bold and the quoted argument, after its blank,
    // is italic. The argument may carry font escapes of its own, as the size entry's does.
    case Takes::Value: return ".BI " + name + " \" " + std::string(option.ManualArgument) + '"';
    // With the worksheet row this gives "--worksheet [full]", with the brackets roman.
    case Takes::OptionalWord: return ".BR " + name + " \" [\" " + std::string(option.Argument) + " ]";
  }
  return "";
}

// Each method's Hungarian name without accents, the first also with them
// to show where the accents go.
std::string HungarianNames(std::string_view after) {
  const std::vector<MethodNames> methods = NamesOfMethods();
  // methods.front() needs at least one method. The first entry joins its two spellings with "or"
  // through RoffList.
  std::string roff = RoffList({methods.front().HungarianAscii, methods.front().Hungarian}, "or", after);
  for (size_t m = 1; m < methods.size(); ++m)
    roff += ".BR " + RoffWord(methods[m].HungarianAscii) + ' ' + std::string(after) + '\n';
  return roff;
}

// What a line "@key@after" stands for, or the problem with it.
std::string Expanded(std::string_view key, std::string_view after, size_t& nextOption, std::string& problem) {
  // The key splits at its first blank: "option size" gives kind "option" and rest "size", and a
  // key without a blank gives an empty rest.
  const size_t blank = key.find(' ');
  const std::string_view kind = key.substr(0, blank), rest = blank == key.npos ? "" : key.substr(blank + 1);
  if (kind == "option") {
    // The entry must name the next row. A skipped, repeated or reordered entry is caught here, and
    // the message names the row expected.
    if (nextOption == Options.size() || rest != Options[nextOption].Name) {
      problem = "the entry of --" + std::string(rest) + " stands where the option table has " +
                (nextOption == Options.size() ? "no more options" : Dashed(Options[nextOption]));
      return "";
    }
    // nextOption advances only on a match, so it counts the entries met so far.
    return ".TP\n" + Heading(Options[nextOption++]) + '\n';
  }
  if (kind == "fills") return RoffList(TokensOfFills(), rest, after);
  if (kind == "methods") return RoffList(TokensOfMethods(), rest, after);
  // Compared as the whole key, because its first word alone names no table.
  if (key == "hungarian names") return HungarianNames(after);
  problem = "no table gives @" + std::string(key) + "@";
  return "";
}

}  // namespace

ManualPage MakeManualPage(std::string_view source, std::string_view version) {
  ManualPage page;
  size_t nextOption = 0;
  // The loop stops at the first problem, so Text ends where the problem was met.
  for (size_t start = 0; start < source.size() && page.Problem.empty();) {
    // A last line without '\n' ends at the source's end and still gets one below.
    const size_t end = std::min(source.find('\n', start), source.size());
    std::string line(source.substr(start, end - start));
    start = end + 1;
    const size_t close = line.find('@', 1);
    if (line.starts_with('@') && close != std::string::npos) {
      page.Text += Expanded(std::string_view(line).substr(1, close - 1), std::string_view(line).substr(close + 1),
                            nextOption, page.Problem);
      continue;
    }
    constexpr std::string_view versionKey = "@version@";
    // Each occurrence is replaced, searching again from the start after each.
    for (size_t at; (at = line.find(versionKey)) != std::string::npos;) line.replace(at, versionKey.size(), version);
    page.Text += line + '\n';
  }
  // When the entries run out before the table does, the first row without an entry is named.
  if (page.Problem.empty() && nextOption < Options.size())
    page.Problem = "the manual page has no entry for " + Dashed(Options[nextOption]);
  return page;
}
