#include "pages/menu_notes.h"

#include "model/workbench.h"
#include "runtime/short_text.h"

namespace {

constexpr ShortText ArrayStart = Cp437Text("A tömb: ");
constexpr ShortText SizeUnit = Cp437Text(" elem, ");
constexpr ShortText NotFilled = Cp437Text("még nincs föltöltve.");
constexpr ShortText FirstOnes = Cp437Text("az első ");
constexpr ShortText Filled = Cp437Text(" föltöltve.");
constexpr ShortText OwnElements = Cp437Text("Elemek: ");
constexpr ShortText FirstOfArray = Cp437Text("Elemek (a tömb első 25 eleme): ");
// The step menu's own "V" is "Vége": the note says what the letters do in
// the view, where a teacher would not look for them in the manual.
constexpr ShortText InTheView = Cp437Text(". A nézetben V: verseny mind az öttel, P és egy módszer betűje: a kettő együtt.");

}  // namespace

std::string ArrayNote(const Workbench& bench) {
  std::string note(ArrayStart.View());
  note += std::to_string(bench.ArraySize);
  note += SizeUnit.View();
  if (bench.LastFill.Fill == nullptr) return note + std::string(NotFilled.View());
  // A size grown since the fill leaves the positions past it as they were.
  if (bench.LastFill.Size < bench.ArraySize)
    note += std::string(FirstOnes.View()) + std::to_string(bench.LastFill.Size) + " ";
  note += bench.LastFill.Fill->Filled.View();
  note += Filled.View();
  return note;
}

std::string LessonNote(const Workbench& bench) {
  const LessonArray lesson = bench.LessonInUse();
  std::string note(bench.Lesson.Size != 0 ? OwnElements.View() : FirstOfArray.View());
  for (int position = 1; position <= lesson.Size; ++position)
    note += (position == 1 ? "" : " ") + std::to_string(lesson.Values[position - 1]);
  return note + std::string(InTheView.View());
}
