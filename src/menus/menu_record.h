#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "model/help_text.h"
#include "model/method_table.h"
#include "model/workbench.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

// What choosing an item does, on the console and the workbench: a page of
// its own, or a page for one of the methods or fills, which the action
// carries as its number.
class MenuAction {
 public:
  using Page = void (*)(Console&, Workbench&);
  using PageFor = void (*)(Console&, Workbench&, int);

  constexpr MenuAction() = default;
  constexpr MenuAction(Page page) : page_(page) {}
  constexpr MenuAction(PageFor pageFor, int which) : page_for_(pageFor), which_(which) {}

  void operator()(Console& console, Workbench& bench) const {
    page_ != nullptr ? page_(console, bench) : page_for_(console, bench, which_);
  }

 private:
  Page page_ = nullptr;
  PageFor page_for_ = nullptr;
  int which_ = 0;
};

// A line of code page 437 text about what the menu works on, shown under
// its box and worked out afresh at every drawing.
using MenuNote = std::string (*)(const Workbench&);

struct MenuItem {
  ShortText Text;
  uint8_t HotPos = 0;  // 1-based position of the hot letter in Text
  MenuAction Action;
  uint16_t HelpNumber = 0;
  const HelpText* Help = nullptr;  // shown under the number
};

// The item's hot letter as its text has it.
constexpr uint8_t HotLetter(const MenuItem& item) { return item.Text.At(item.HotPos); }

// The main menu's six items, or every method and "Vége".
constexpr int MenuCapacity = std::max(6, MethodCount + 1);

// Items 1..ItemCount are in use; the slots after them are never read.
struct MenuRecord {
  ShortText Title;
  uint8_t ItemCount = 0;
  std::array<MenuItem, MenuCapacity> Items{};
  uint8_t BoxColumn = 0;  // screen position of the box's top-left corner
  uint8_t BoxRow = 0;
  MenuNote Note = nullptr;  // none for a menu that says nothing under its box
};
