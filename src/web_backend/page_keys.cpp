/*
 * Turns the page's name for a key into a PC key. Names such as Enter or the arrows come from a
 * fixed table; any other name that is exactly one UTF-8 character becomes a character key when the
 * code page has that character. Several characters, an unknown name or a character outside the
 * code page give no key.
 */
#include "web_backend/page_keys.h"

#include <cstdint>
#include <optional>

#include "runtime/cp437.h"
#include "runtime/utf8.h"
#include "text_screen/key_codes.h"

namespace {

struct NamedKey {
  std::string_view Name;
  Key Pressed;
};

// Break is given as the Ctrl+C character; F2 to F10 follow F1's scan code one by one, so F5 is 59
// + 4 = 63.
constexpr NamedKey NamedKeys[] = {
    {"Enter", Key::Char(KeyCode::Enter)},             {"Escape", Key::Char(KeyCode::Esc)},
    {"Backspace", Key::Char(KeyCode::Backspace)},     {"Tab", Key::Char(KeyCode::Tab)},
    {"Break", Key::Char(KeyCode::CtrlC)},             {"F1", Key::Extended(ScanCode::F1)},
    {"F2", Key::Extended(ScanCode::F1 + 1)},          {"F3", Key::Extended(ScanCode::F1 + 2)},
    {"F4", Key::Extended(ScanCode::F1 + 3)},          {"F5", Key::Extended(ScanCode::F1 + 4)},
    {"F6", Key::Extended(ScanCode::F1 + 5)},          {"F7", Key::Extended(ScanCode::F1 + 6)},
    {"F8", Key::Extended(ScanCode::F1 + 7)},          {"F9", Key::Extended(ScanCode::F1 + 8)},
    {"F10", Key::Extended(ScanCode::F1 + 9)},         {"Home", Key::Extended(ScanCode::Home)},
    {"End", Key::Extended(ScanCode::End)},            {"PageUp", Key::Extended(ScanCode::PageUp)},
    {"PageDown", Key::Extended(ScanCode::PageDown)},  {"ArrowUp", Key::Extended(ScanCode::Up)},
    {"ArrowDown", Key::Extended(ScanCode::Down)},     {"ArrowLeft", Key::Extended(ScanCode::Left)},
    {"ArrowRight", Key::Extended(ScanCode::Right)},   {"Insert", Key::Extended(ScanCode::Insert)},
    {"Delete", Key::Extended(ScanCode::Delete)},
};

// The one character a name holds, if it is one character of UTF-8.
std::optional<char32_t> OnlyCharacter(std::string_view name) {
  Utf8Decoder decoder;
  std::optional<char32_t> character;
  // character holds only what the last byte's Add gave, so a name ending partway through a
  // sequence gives nothing.
  for (size_t i = 0; i < name.size(); ++i) {
    character = decoder.Add(static_cast<uint8_t>(name[i]));
    // A character complete before the name's last byte means more follows: "ab" stops at 'a' and
    // gives nothing.
    if (character && i + 1 != name.size()) return std::nullopt;
  }
  return character;
}

}  // namespace

std::optional<Key> PcKeyOf(std::string_view name) {
  for (const NamedKey& key : NamedKeys)
    if (key.Name == name) return key.Pressed;
  // A space is a character; the page never names a control character.
  if (const std::optional<char32_t> c = OnlyCharacter(name))
    if (const std::optional<uint8_t> byte = Cp437FromUnicode(*c)) return Key::Char(*byte);
  // Reached for an unknown name and for a character the code page lacks.
  return std::nullopt;
}
