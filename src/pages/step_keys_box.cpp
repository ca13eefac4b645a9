#include "pages/step_keys_box.h"

#include <array>

#include "pages/page_frame.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

namespace {

constexpr std::array<ShortText, 14> Lines = {
    Cp437Text("Billentyűk a lépésenkénti nézetben:"),
    Cp437Text(""),
    Cp437Text("Szóköz, jobbra nyíl    egy lépés előre"),
    Cp437Text("Backspace, balra nyíl  egy lépés vissza"),
    Cp437Text("Home, End              az elejére, a végére"),
    Cp437Text("Enter                  futás, késleltetésenként egy lépés"),
    Cp437Text("+, -                   fele, kétszerese a késleltetés"),
    Cp437Text("más billentyű          megállítja a futást"),
    Cp437Text("A                      saját elemek: 2..25 egész szám"),
    Cp437Text("K                      az 1..K számok véletlen sorrendben"),
    Cp437Text("T                      tippelés: a lépés előtt kérdez, I/N"),
    Cp437Text("Esc                    vissza a menübe"),
    Cp437Text("Ctrl+C                 a program leállítása"),
    Cp437Text("F1                     ez a lap; bármely billentyű: vissza"),
};

constexpr uint8_t BoxColumn = 8;
constexpr uint8_t BoxRow = 4;

}  // namespace

void ShowStepKeys(Console& console) {
  DrawFrame(console, BoxColumn, BoxRow, Lines.size() + 4, 64);
  for (size_t line = 0; line < Lines.size(); ++line) {
    console.MoveCursor(4, static_cast<int>(line) + 3);
    console.PutText(Lines[line].View());
  }
  // An arrow or function key closes the box as one key: its second code
  // must not act as a letter in the view.
  if (console.NextKey() == KeyCode::Extended) console.DiscardPendingSecondCode();
  console.SetWindow(1, 1, 80, 25);
}
