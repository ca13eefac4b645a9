#include "menus/menu_engine.h"

#include <array>
#include <optional>
#include <string>

#include "pages/page_frame.h"
#include "runtime/byte_set.h"
#include "runtime/range_check.h"
#include "runtime/source_place.h"
#include "runtime/upper_case.h"
#include "runtime/wrapped_text.h"
#include "text_screen/console.h"
#include "text_screen/key.h"
#include "text_screen/key_codes.h"
#include "text_screen/number_output.h"

namespace {

constexpr int LastNoteColumn = 78;  // inside the page frame's right edge

// Screen coordinates and item numbers are bytes; a value that does not fit
// one is a fault in a menu record.
uint8_t CheckedByte(int value, SourcePlace where = SourcePlace::Here()) {
  return static_cast<uint8_t>(CheckRange(value, 0, 255, where));
}

const MenuItem& Item(const MenuRecord& menu, int number, SourcePlace where = SourcePlace::Here()) {
  return menu.Items[CheckRange(number, 1, MenuCapacity, where) - 1];
}


// The item as the menu shows it at rest: dim, with its hot letter bright.
void ShowItemPlain(Console& console, const MenuRecord& menu, int number) {
  const MenuItem& item = Item(menu, number);
  console.MoveCursor(2, CheckedByte(number + 1));
  console.PutText(item.Text.View());
  console.MoveCursor(CheckedByte(item.HotPos + 1), CheckedByte(number + 1));
  console.BrightText();
  console.PutChar(HotLetter(item));
  console.DimText();
}

// The attribute with its foreground and background exchanged, the PC's
// reverse video: grey on black becomes black on grey.
uint8_t Reversed(uint8_t attribute) {
  return static_cast<uint8_t>((attribute & 0x88) | (attribute & 0x07) << 4 | (attribute & 0x70) >> 4);
}

// Bright, and in reverse video as well: where a terminal draws intensity as
// bold in the same colour (xterm on a light background), intensity alone,
// the old PC's only mark, left a class unable to tell the chosen item.
void ShowItemHighlighted(Console& console, const MenuRecord& menu, int number) {
  const uint8_t attribute = console.TextAttribute;
  console.TextAttribute = Reversed(attribute);
  console.BrightText();
  console.MoveCursor(2, CheckedByte(number + 1));
  console.PutText(Item(menu, number).Text.View());
  console.TextAttribute = attribute;
  console.DimText();
}

void MoveHighlight(Console& console, const MenuRecord& menu, int16_t& current, int16_t target) {
  ShowItemPlain(console, menu, current);
  current = target;
  ShowItemHighlighted(console, menu, current);
}

// The item one down (+1) or up (-1) from current, round the ends.
int16_t ItemBeside(const MenuRecord& menu, int16_t current, int step) {
  const int16_t next = static_cast<int16_t>(current + step);
  if (next > menu.ItemCount) return 1;
  if (next < 1) return menu.ItemCount;
  return next;
}

// The item whose hot letter the key is, in either case: the first such.
int16_t ItemWithHotLetter(const MenuRecord& menu, uint8_t key) {
  int16_t number = 1;
  while (UpperCaseChar(HotLetter(Item(menu, number))) != UpperCaseChar(key)) ++number;
  return number;
}

// Every key a menu acts on besides the hot letters.
enum class MenuMove { Down, Up, First, Last, Choose, Leave, Help };

struct MenuKey {
  Key Pressed;
  MenuMove Move;
};

constexpr std::array<MenuKey, 7> MenuKeys = {{
    {Key::Extended(ScanCode::Down), MenuMove::Down},
    {Key::Extended(ScanCode::Up), MenuMove::Up},
    {Key::Extended(ScanCode::Home), MenuMove::First},
    {Key::Extended(ScanCode::End), MenuMove::Last},
    {Key::Extended(ScanCode::F1), MenuMove::Help},
    {Key::Char(KeyCode::Enter), MenuMove::Choose},
    {Key::Char(KeyCode::Esc), MenuMove::Leave},
}};

std::optional<MenuMove> MoveOf(Key pressed) {
  for (const MenuKey& key : MenuKeys)
    if (key.Pressed == pressed) return key.Move;
  return std::nullopt;
}

// The note under the box, wrapped to the screen's right edge, in the look
// of the items; the attribute the box is drawn in stays as it was.
void WriteNote(Console& console, const MenuRecord& menu, const Workbench& bench) {
  const uint8_t attribute = console.TextAttribute;
  console.SetWindow(1, 1, 80, 25);
  console.NormalText();
  const int width = LastNoteColumn - menu.BoxColumn + 1;
  int row = menu.BoxRow + menu.ItemCount + 3;
  for (const std::string& line : WrappedAtBlanks(menu.Note(bench), width)) {
    console.MoveCursor(menu.BoxColumn, row++);
    console.PutText(line);
  }
  console.TextAttribute = attribute;
}

}  // namespace

void RunMenu(Console& console, const MenuRecord& menu, Workbench& bench) {
  MenuRun run{menu};
  console.ClearWindow();
  do {
    DrawMenu(console, run, bench);
    run.Chosen = SelectItem(console, run, bench);
    Item(run.Menu, run.Chosen).Action(console, bench);
  } while (run.Chosen != run.Menu.ItemCount);
}

uint8_t MenuWidth(const MenuRecord& menu) {
  uint8_t width = menu.Title.Length;
  for (int i = 1; i <= menu.ItemCount; ++i)
    if (Item(menu, i).Text.Length > width) width = Item(menu, i).Text.Length;
  return width;
}

void DrawMenu(Console& console, MenuRun& run, const Workbench& bench) {
  const MenuRecord& menu = run.Menu;
  run.FrameAttribute = console.TextAttribute;
  if (menu.Note != nullptr) WriteNote(console, menu, bench);
  run.InnerWidth = CheckedByte(MenuWidth(menu) + 1);
  DrawFrame(console, menu.BoxColumn, menu.BoxRow, CheckedByte(menu.ItemCount + 2), CheckedByte(run.InnerWidth + 2));
  console.MoveCursor(CheckedByte((run.InnerWidth - menu.Title.Length) / 2 + 2), 1);
  console.BrightText();
  console.PutText(menu.Title.View());
  console.DimText();
  for (int i = 1; i <= menu.ItemCount; ++i) ShowItemPlain(console, menu, i);
}

uint8_t SelectItem(Console& console, MenuRun& run, const Workbench& bench) {
  const MenuRecord& menu = run.Menu;
  ByteSet HotKeys;
  for (int i = 1; i <= menu.ItemCount; ++i) HotKeys.Add(UpperCaseChar(HotLetter(Item(menu, i))));

  int16_t current = 1;
  ShowItemHighlighted(console, menu, current);
  for (;;) {
    console.MoveCursor(1, 1);
    const Key pressed = console.NextKey();
    const std::optional<MenuMove> move = MoveOf(pressed);
    if (!move) {
      const uint8_t letter = pressed.Character;
      if (HotKeys.Contains(UpperCaseChar(letter))) return CheckedByte(ItemWithHotLetter(menu, letter));
      continue;
    }
    switch (*move) {
      case MenuMove::Down: MoveHighlight(console, menu, current, ItemBeside(menu, current, +1)); break;
      case MenuMove::Up: MoveHighlight(console, menu, current, ItemBeside(menu, current, -1)); break;
      case MenuMove::First: MoveHighlight(console, menu, current, 1); break;
      case MenuMove::Last: MoveHighlight(console, menu, current, menu.ItemCount); break;
      case MenuMove::Choose: return CheckedByte(current);
      case MenuMove::Leave: return CheckedByte(menu.ItemCount);
      case MenuMove::Help:
        ShowHelpNumber(console, Item(menu, current).HelpNumber, Item(menu, current).Help);
        // The menu comes back as it was, in the look the box had.
        console.TextAttribute = run.FrameAttribute;
        DrawMenu(console, run, bench);
        ShowItemHighlighted(console, menu, current);
        break;
    }
  }
}

void ShowHelpNumber(Console& console, uint16_t help, const HelpText* text) {
  DrawFrame(console, 30, 10, 14, 50);
  console.MoveCursor(5, 5);
  PutNumber(console, help, 0);
  // The text stands a blank row below the number, in the same column.
  if (text != nullptr) {
    for (int line = 1; line <= text->LineCount; ++line) {
      console.MoveCursor(5, 6 + line);
      console.PutText(text->Lines[line - 1].View());
    }
  }
  WaitWithSpinner(console);
}
