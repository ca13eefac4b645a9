#include "pages/menu_notes.h"

#include "model/lesson_array.h"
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
constexpr ShortText Example = Cp437Text("Elemek (példa, amíg a tömb nincs föltöltve): ");
constexpr ShortText InTheStepView = Cp437Text("Lépésenként: ");
constexpr ShortText ChosenElements = Cp437Text("a megadott elemek, ");
constexpr ShortText CommandLineElements = Cp437Text("a parancssorban megadott elemek, ");
constexpr ShortText KeptElements = Cp437Text("a múltkor megadott elemek, ");
constexpr ShortText KeptNotRead = Cp437Text("a múltkor megadott elemek nem olvashatók, kimaradtak.");
// The step menu's own "V" is "Vége": the note says what the letters do in
// the view, where a teacher would not look for them in the manual.
constexpr ShortText InTheView = Cp437Text(". A nézetben V: verseny (választható módszerekkel), P és egy módszer betűje: a kettő együtt.");

std::string FillNote(const Workbench& bench) {
  std::string note(ArrayStart.View());
  note += std::to_string(bench.ArraySize);
  note += SizeUnit.View();
  if (bench.NeverFilled()) return note + std::string(NotFilled.View());
  // A size grown since the fill leaves the positions past it as they were.
  if (bench.LastFill.Size < bench.ArraySize)
    note += std::string(FirstOnes.View()) + std::to_string(bench.LastFill.Size) + " ";
  note += bench.LastFill.Fill->Filled.View();
  note += Filled.View();
  return note;
}

// Where the step view's elements came from, once the teacher has some, or
// that those kept from the last run could not be read; none otherwise.
std::string LessonOriginNote(const Workbench& bench) {
  const auto named = [&](ShortText origin) {
    return std::string(InTheStepView.View()) + std::string(origin.View()) + LessonText(bench.Lesson) + ".";
  };
  switch (bench.LessonFrom) {
    case LessonOrigin::None: return "";
    case LessonOrigin::Chosen: return named(ChosenElements);
    case LessonOrigin::CommandLine: return named(CommandLineElements);
    case LessonOrigin::Kept: return named(KeptElements);
    case LessonOrigin::KeptUnreadable: return std::string(InTheStepView.View()) + std::string(KeptNotRead.View());
  }
  return "";
}

}  // namespace

std::string ArrayNote(const Workbench& bench) {
  const std::string lesson = LessonOriginNote(bench);
  return lesson.empty() ? FillNote(bench) : FillNote(bench) + "\n" + lesson;
}

std::string LessonNote(const Workbench& bench) {
  const ShortText label = bench.Lesson.Size != 0 ? OwnElements : bench.LessonIsExample() ? Example : FirstOfArray;
  return std::string(label.View()) + LessonText(bench.LessonInUse()) + std::string(InTheView.View());
}
