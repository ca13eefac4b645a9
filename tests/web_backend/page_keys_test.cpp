#include "web_backend/page_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "text_screen/key_codes.h"

namespace {

struct PageKeyCase {
  const char* Name;
  std::optional<DeviceKey> Key;
};

std::string KeyText(const std::optional<DeviceKey>& key) {
  return key ? std::to_string(key->Code) + "," + std::to_string(key->Scan) : "none";
}

}  // namespace

// Every key the page names as the browser does, as the PC keyboard would
// give it; a name with no PC key, or a character code page 437 lacks,
// gives nothing.
TEST(PageKeys, BrowserNamesBecomeThePcKeysTheTerminalGives) {
  const PageKeyCase cases[] = {
      {"Enter", DeviceKey{KeyCode::Enter, 0}},
      {"Escape", DeviceKey{KeyCode::Esc, 0}},
      {"Backspace", DeviceKey{KeyCode::Backspace, 0}},
      {"Tab", DeviceKey{KeyCode::Tab, 0}},
      {"Break", DeviceKey{KeyCode::CtrlC, 0}},
      {"F1", DeviceKey{0, ScanCode::F1}},
      {"F10", DeviceKey{0, 68}},
      {"ArrowUp", DeviceKey{0, ScanCode::Up}},
      {"ArrowDown", DeviceKey{0, ScanCode::Down}},
      {"ArrowLeft", DeviceKey{0, ScanCode::Left}},
      {"ArrowRight", DeviceKey{0, ScanCode::Right}},
      {"Home", DeviceKey{0, ScanCode::Home}},
      {"End", DeviceKey{0, ScanCode::End}},
      {"PageUp", DeviceKey{0, ScanCode::PageUp}},
      {"PageDown", DeviceKey{0, ScanCode::PageDown}},
      {"Insert", DeviceKey{0, ScanCode::Insert}},
      {"Delete", DeviceKey{0, ScanCode::Delete}},
      {"a", DeviceKey{'a', 0}},
      {"Z", DeviceKey{'Z', 0}},
      {" ", DeviceKey{' ', 0}},
      {"7", DeviceKey{'7', 0}},
      {"é", DeviceKey{0x82, 0}},
      // Code page 437 has no capital Á, so the terminal drops it too.
      {"Á", std::nullopt},
      // Hungarian's own letters, kept in the bytes of ô and û.
      {"ő", DeviceKey{0x93, 0}},
      {"ű", DeviceKey{0x96, 0}},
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
  for (const PageKeyCase& c : cases) EXPECT_EQ(KeyText(PcKeyOf(c.Name)), KeyText(c.Key)) << '"' << c.Name << '"';
}
