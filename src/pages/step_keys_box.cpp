/*
 * Shows a framed box that lists the keys of a stepped view, then waits for one key before
 * returning. Both public entry points share ShowKeysBox. It sizes the box from the number of lines
 * it will hold and draws the frame. It then writes the heading, a blank line, the shared moving
 * keys, the view's own keys, an Esc line and the closing keys. After the key it sets the window
 * back to the whole screen, and the caller redraws its view.
 */
#include "pages/step_keys_box.h"

#include <algorithm>
#include <array>
#include <span>

#include "pages/page_frame.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

namespace {

constexpr ShortText Blank = Cp437Text("");
constexpr ShortText StepHeading = Cp437Text("Billentyűk a lépésenkénti nézetben:");

// The keys every stepped view shares, in the order the boxes list them.
constexpr std::array<ShortText, 6> Moving = {
    Cp437Text("Szóköz, jobbra nyíl    egy lépés előre"),
    Cp437Text("Backspace, balra nyíl  egy lépés vissza"),
    Cp437Text("Home, End              az elejére, a végére"),
    Cp437Text("Enter                  futás, késleltetésenként egy lépés"),
    Cp437Text("+, -                   fele, kétszerese a késleltetés"),
    Cp437Text("más billentyű          megállítja a futást"),
};

constexpr std::array<ShortText, 5> StepOwn = {
    Cp437Text("A                      saját elemek: 2..25 egész szám"),
    Cp437Text("K                      az 1..K számok véletlen sorrendben"),
    Cp437Text("T                      tippelés: a lépés előtt kérdez, I/N"),
    Cp437Text("V                      verseny: választott módszerek együtt"),
    Cp437Text("P, majd egy betű       két módszer együtt, lépésenként"),
};

// With prediction on, Esc leaves the prediction first.
constexpr ShortText EscToMenu = Cp437Text("Esc                    tipp vége, aztán vissza a menübe");
constexpr ShortText EscToSteps = Cp437Text("Esc                    vissza a lépésenkénti nézetbe");

constexpr std::array<ShortText, 2> Last = {
    Cp437Text("Ctrl+C                 a program leállítása"),
    Cp437Text("F1                     ez a lap; bármely billentyű: vissza"),
};

constexpr uint8_t BoxColumn = 8;
// The box's top row, unless it must stand higher to keep off the frame's bottom row.
constexpr int BoxRow = 4;
constexpr int LowestBoxBottom = 23;

void ShowKeysBox(Console& console, std::string_view heading, std::span<const ShortText> own, const ShortText& esc) {
  // The count covers the heading and blank line, the shared and own keys, the Esc line and the
  // last ones: for the step view 2 + 6 + 5 + 1 + 2 = 16 lines, for the race 11.
  const int lines = 2 + static_cast<int>(Moving.size() + own.size()) + 1 + static_cast<int>(Last.size());
  const int height = lines + 4;
  // The box is four rows taller than its text. For the step view, height 20 gives top min(4, 23 -
  // 20) = 3, while the race's height 15 keeps row 4.
  const int top = std::min(BoxRow, LowestBoxBottom - height);
  DrawFrame(console, BoxColumn, static_cast<uint8_t>(top), static_cast<uint8_t>(height), 64);
  int row = 3;
  const auto put = [&](std::string_view text) {
    console.MoveCursor(4, row++);
    console.PutText(text);
  };
  put(heading);
  put(Blank.View());
  for (const ShortText& line : Moving) put(line.View());
  for (const ShortText& line : own) put(line.View());
  put(esc.View());
  for (const ShortText& line : Last) put(line.View());
  // Any key closes the box, and the window is set back to the full 80 by 25 screen before the
  // caller redraws.
  console.NextKey();
  console.SetWindow(1, 1, 80, 25);
}

}  // namespace

void ShowStepKeys(Console& console) { ShowKeysBox(console, StepHeading.View(), StepOwn, EscToMenu); }

void ShowRaceKeys(Console& console, std::string_view heading) { ShowKeysBox(console, heading, {}, EscToSteps); }
