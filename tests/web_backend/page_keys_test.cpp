#include "web_backend/page_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text_screen/key_codes.h"

namespace {

struct PageKeyCase {
  const char* Name;
  std::optional<Key> Expected;
};

std::string KeyText(const std::optional<Key>& key) {
  return key ? std::to_string(key->Character) + "," + std::to_string(key->Scan) : "none";
}

}  // namespace

// Every key the page names as the browser does, as the PC keyboard would
// give it; a name with no PC key, or a character code page 437 lacks,
// gives nothing.
TEST(PageKeys, BrowserNamesBecomeThePcKeysTheTerminalGives) {
  const PageKeyCase cases[] = {
      {"Enter", Key{KeyCode::Enter, 0}},
      {"Escape", Key{KeyCode::Esc, 0}},
      {"Backspace", Key{KeyCode::Backspace, 0}},
      {"Tab", Key{KeyCode::Tab, 0}},
      {"Break", Key{KeyCode::CtrlC, 0}},
      {"F1", Key{0, ScanCode::F1}},
      {"F10", Key{0, 68}},
      {"ArrowUp", Key{0, ScanCode::Up}},
      {"ArrowDown", Key{0, ScanCode::Down}},
      {"ArrowLeft", Key{0, ScanCode::Left}},
      {"ArrowRight", Key{0, ScanCode::Right}},
      {"Home", Key{0, ScanCode::Home}},
      {"End", Key{0, ScanCode::End}},
      {"PageUp", Key{0, ScanCode::PageUp}},
      {"PageDown", Key{0, ScanCode::PageDown}},
      {"Insert", Key{0, ScanCode::Insert}},
      {"Delete", Key{0, ScanCode::Delete}},
      {"a", Key{'a', 0}},
      {"Z", Key{'Z', 0}},
      {" ", Key{' ', 0}},
      {"7", Key{'7', 0}},
      {"é", Key{0x82, 0}},
      // Code page 437 has no capital Á, so the terminal drops it too.
      {"Á", std::nullopt},
      // Hungarian's own letters, kept in the bytes of ô and û.
      {"ő", Key{0x93, 0}},
      {"ű", Key{0x96, 0}},
      {"€", std::nullopt},
      {"F11", std::nullopt},
      {"Shift", std::nullopt},
      {"Unidentified", std::nullopt},
      {"", std::nullopt},
      {"ab", std::nullopt},
      {"\x03", std::nullopt},
      {"\xC3", std::nullopt},
      {"\xC3\xA9x", std::nullopt},
  };
  for (const PageKeyCase& c : cases) EXPECT_EQ(KeyText(PcKeyOf(c.Name)), KeyText(c.Expected)) << '"' << c.Name << '"';
}
