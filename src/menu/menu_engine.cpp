#include "menu/menu_engine.h"

#include <source_location>

#include "console/byte_set.h"
#include "console/console.h"
#include "console/key_codes.h"
#include "console/number_io.h"
#include "console/range_check.h"
#include "console/upper_case.h"
#include "screen/screen_helpers.h"

namespace {

// Screen coordinates and item numbers are bytes; a value that does not fit
// one is a fault in a menu record.
uint8_t CheckedByte(int value, std::source_location where = std::source_location::current()) {
  return static_cast<uint8_t>(CheckRange(value, 0, 255, where));
}

const MenuItem& Item(const MenuRecord& menu, int number, std::source_location where = std::source_location::current()) {
  return menu.Items[CheckRange(number, 1, MenuCapacity, where) - 1];
}

uint8_t HotLetter(const MenuItem& item) { return item.Text.At(item.HotPos); }

// The item as the menu shows it at rest: dim, with its hot letter bright.
void ShowItemPlain(const MenuRecord& menu, int number) {
  const MenuItem& item = Item(menu, number);
  MoveCursor(2, CheckedByte(number + 1));
  PutText(item.Text.View());
  MoveCursor(CheckedByte(item.HotPos + 1), CheckedByte(number + 1));
  BrightText();
  PutChar(HotLetter(item));
  DimText();
}

void ShowItemHighlighted(const MenuRecord& menu, int number) {
  BrightText();
  MoveCursor(2, CheckedByte(number + 1));
  PutText(Item(menu, number).Text.View());
  DimText();
}

// Moves the highlight one item down (+1) or up (-1), round the ends.
void StepHighlight(const MenuRecord& menu, int16_t& current, int step) {
  ShowItemPlain(menu, current);
  current += step;
  if (current > menu.ItemCount) current = 1;
  if (current < 1) current = menu.ItemCount;
  ShowItemHighlighted(menu, current);
}

// The item whose hot letter the key is, in either case: the first such.
int16_t ItemWithHotLetter(const MenuRecord& menu, uint8_t key) {
  int16_t number = 1;
  while (UpperCaseChar(HotLetter(Item(menu, number))) != UpperCaseChar(key)) ++number;
  return number;
}

}  // namespace

void RunMenu(const MenuRecord& menu) {
  MenuRun run{menu};
  ClearWindow();
  do {
    DrawMenu(run);
    run.Chosen = SelectItem(run);
    Item(run.Menu, run.Chosen).Action();
  } while (run.Chosen != run.Menu.ItemCount);
}

uint8_t MenuWidth(const MenuRecord& menu) {
  uint8_t width = menu.Title.Length;
  for (int i = 1; i <= menu.ItemCount; ++i)
    if (Item(menu, i).Text.Length > width) width = Item(menu, i).Text.Length;
  return width;
}

void DrawMenu(MenuRun& run) {
  const MenuRecord& menu = run.Menu;
  run.InnerWidth = CheckedByte(MenuWidth(menu) + 1);
  DrawFrame(menu.BoxColumn, menu.BoxRow, CheckedByte(menu.ItemCount + 2), CheckedByte(run.InnerWidth + 2));
  MoveCursor(CheckedByte((run.InnerWidth - menu.Title.Length) / 2 + 2), 1);
  BrightText();
  PutText(menu.Title.View());
  DimText();
  for (int i = 1; i <= menu.ItemCount; ++i) ShowItemPlain(menu, i);
}

uint8_t SelectItem(MenuRun& run) {
  const MenuRecord& menu = run.Menu;
  ByteSet HotKeys;
  for (int i = 1; i <= menu.ItemCount; ++i) HotKeys.Add(UpperCaseChar(HotLetter(Item(menu, i))));

  int16_t current = 1;
  ShowItemHighlighted(menu, current);
  bool done = false;
  while (!done) {
    MoveCursor(1, 1);
    uint8_t key = NextKey();
    if (key == KeyCode::Extended) {
      // Any extended key goes on as its second code, so one whose code is
      // a hot letter chooses that item like the letter itself.
      key = NextKey();
      if (key == ScanCode::Down || key == ScanCode::Up) {
        StepHighlight(menu, current, key == ScanCode::Down ? +1 : -1);
        key = 0;
      } else if (key == ScanCode::F1) {
        ShowHelpNumber(run, Item(menu, current).HelpNumber, Item(menu, current).Help);
      }
    } else if (key == KeyCode::Enter) {
      done = true;
    } else if (key == KeyCode::Esc) {
      current = menu.ItemCount;
      done = true;
    }
    if (!done && HotKeys.Contains(UpperCaseChar(key))) {
      current = ItemWithHotLetter(menu, key);
      done = true;
    }
  }
  return CheckedByte(current);
}

void ShowHelpNumber(const MenuRun& run, uint16_t help, const HelpText* text) {
  const MenuRecord& menu = run.Menu;
  DrawFrame(30, 10, 14, 50);
  MoveCursor(5, 5);
  PutNumber(help, 0);
  // The text stands a blank row below the number, in the same column.
  if (text != nullptr) {
    for (int line = 1; line <= text->LineCount; ++line) {
      MoveCursor(5, 6 + line);
      PutText(text->Lines[line - 1].View());
    }
  }
  WaitWithSpinner();
  // The menu's window comes back, but not its box: that is drawn again
  // only after the next chosen action.
  SetWindow(menu.BoxColumn, menu.BoxRow, CheckedByte(menu.BoxColumn + run.InnerWidth + 2),
            CheckedByte(menu.BoxRow + menu.ItemCount + 2));
}
