#include "web_backend/page_keys.h"

#include <cstdint>
#include <optional>

#include "runtime/cp437.h"
#include "runtime/utf8.h"
#include "text_screen/key_codes.h"

namespace {

struct NamedKey {
  std::string_view Name;
  DeviceKey Key;
};

constexpr NamedKey NamedKeys[] = {
    {"Enter", {KeyCode::Enter, 0}},         {"Escape", {KeyCode::Esc, 0}},
    {"Backspace", {KeyCode::Backspace, 0}}, {"Tab", {KeyCode::Tab, 0}},
    {"Break", {KeyCode::CtrlC, 0}},         {"F1", {0, ScanCode::F1}},
    {"F2", {0, ScanCode::F1 + 1}},          {"F3", {0, ScanCode::F1 + 2}},
    {"F4", {0, ScanCode::F1 + 3}},          {"F5", {0, ScanCode::F1 + 4}},
    {"F6", {0, ScanCode::F1 + 5}},          {"F7", {0, ScanCode::F1 + 6}},
    {"F8", {0, ScanCode::F1 + 7}},          {"F9", {0, ScanCode::F1 + 8}},
    {"F10", {0, ScanCode::F1 + 9}},         {"Home", {0, ScanCode::Home}},
    {"End", {0, ScanCode::End}},            {"PageUp", {0, ScanCode::PageUp}},
    {"PageDown", {0, ScanCode::PageDown}},  {"ArrowUp", {0, ScanCode::Up}},
    {"ArrowDown", {0, ScanCode::Down}},     {"ArrowLeft", {0, ScanCode::Left}},
    {"ArrowRight", {0, ScanCode::Right}},   {"Insert", {0, ScanCode::Insert}},
    {"Delete", {0, ScanCode::Delete}},
};

// The one character a name holds, if it is one character of UTF-8.
std::optional<char32_t> OnlyCharacter(std::string_view name) {
  Utf8Decoder decoder;
  std::optional<char32_t> character;
  for (size_t i = 0; i < name.size(); ++i) {
    character = decoder.Add(static_cast<uint8_t>(name[i]));
    if (character && i + 1 != name.size()) return std::nullopt;
  }
  return character;
}

}  // namespace

std::optional<DeviceKey> PcKeyOf(std::string_view name) {
  for (const NamedKey& key : NamedKeys)
    if (key.Name == name) return key.Key;
  // A space is a character; the page never names a control character.
  if (const std::optional<char32_t> c = OnlyCharacter(name))
    if (const std::optional<uint8_t> byte = Cp437FromUnicode(*c)) return DeviceKey{*byte, 0};
  return std::nullopt;
}
