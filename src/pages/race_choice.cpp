/*
 * Shows a framed box in which the user marks the methods that will race, and returns the marked
 * methods, or nothing on Esc. ChooseRacers builds a RacerChoice from the methods marked last time
 * and runs its key loop. Each pass of that loop redraws the method rows and the problem row, then
 * reads and handles one key. Toggle refuses to mark past MostRaceLanes, and Enter refuses to
 * finish below LeastRacers. Each refusal only sets problem_, which the next pass shows. Both ways
 * out set the window back to the whole screen.
 */
#include "pages/race_choice.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/page_frame.h"
#include "pages/race_picture.h"
#include "pages/step_picture.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

namespace {

constexpr ShortText Question = Cp437Text("Mely módszerek versenyezzenek?");
constexpr ShortText Marked = Cp437Text("[x] ");
constexpr ShortText Unmarked = Cp437Text("[ ] ");
constexpr ShortText Keys = Cp437Text("Szóköz: ki/be  Enter: indul  Esc: vissza");
constexpr ShortText TooMany = Cp437Text("Legfeljebb ");
constexpr ShortText TooManyEnd = Cp437Text(" fér el egyszerre.");
constexpr ShortText TooFew = Cp437Text("Legalább kettő kell a versenyhez.");

constexpr int LeastRacers = 2;
constexpr int BoxColumn = 18;
constexpr int BoxRow = 5;
constexpr int BoxWidth = 46;
constexpr int TextColumn = 3;  // in the box
constexpr int FirstMethodRow = 4;

// The box's rows: the question, a blank, the methods, a blank, the keys
// and the row of what a key could not do.
constexpr int KeysRow = FirstMethodRow + MethodCount + 1;
constexpr int ProblemRow = KeysRow + 1;
// The frame's bottom edge is drawn at row BoxHeight, so one blank row is left between the problem
// row and the edge.
constexpr int BoxHeight = ProblemRow + 2;

class RacerChoice {
 public:
  // A method listed twice is simply marked once; every other row starts unmarked.
  RacerChoice(Console& console, const std::vector<MethodId>& marked) : console_(console) {
    for (MethodId method : marked) marked_[IndexOf(method)] = true;
  }

  std::optional<std::vector<MethodId>> Run() {
    // The frame, question and keys are drawn once; the loop redraws only the method rows and the
    // problem row.
    DrawFrame(console_, BoxColumn, BoxRow, BoxHeight, BoxWidth);
    Put(2, Question.View());
    Put(KeysRow, Keys.View());
    for (;;) {
      DrawMethods();
      const Key key = console_.NextKey();
      // Clearing here, before the key is handled, means a refusal message stays only until the
      // next key.
      problem_.clear();
      if (key.Character == KeyCode::Esc) return Done(std::nullopt);
      if (key.Character == KeyCode::Enter) {
        if (MarkedCount() >= LeastRacers) return Done(MarkedMethods());
        problem_ = TooFew.View();
      } else if (key.Scan == ScanCode::Up) {
        // Adding MethodCount - 1 instead of subtracting 1 keeps the left side non-negative. With 5
        // methods and the bar on row 0, (0 + 4) % 5 gives 4, the last row.
        bar_ = (bar_ + MethodCount - 1) % MethodCount;
      } else if (key.Scan == ScanCode::Down) {
        bar_ = (bar_ + 1) % MethodCount;
      } else if (key.Character == ' ') {
        Toggle(bar_);
      } else if (const std::optional<MethodId> hot = MethodOfHotLetter(key.Character)) {
        // One key both moves the bar to the method and toggles it, so the bar shows which row
        // changed.
        bar_ = static_cast<int>(IndexOf(*hot));
        Toggle(bar_);
      }
    }
  }

 private:
  std::optional<std::vector<MethodId>> Done(std::optional<std::vector<MethodId>> racers) {
    // DrawFrame narrowed the window to the box, so the caller gets the whole screen back.
    console_.SetWindow(1, 1, 80, 25);
    return racers;
  }

  void Toggle(int row) {
    // Only marking is refused at the limit; unmarking is always allowed.
    if (!marked_[row] && MarkedCount() == MostRaceLanes) {
      problem_ = std::string(TooMany.View()) + std::to_string(MostRaceLanes) + std::string(TooManyEnd.View());
      return;
    }
    marked_[row] = !marked_[row];
  }

  int MarkedCount() const { return static_cast<int>(std::count(marked_.begin(), marked_.end(), true)); }

  std::vector<MethodId> MarkedMethods() const {
    std::vector<MethodId> racers;
    for (int row = 0; row < MethodCount; ++row)
      if (marked_[row]) racers.push_back(Methods[row].Id);
    return racers;
  }

  void DrawMethods() {
    for (int row = 0; row < MethodCount; ++row) {
      console_.MoveCursor(TextColumn, FirstMethodRow + row);
      console_.PutText(marked_[row] ? Marked.View() : Unmarked.View());
      if (row == bar_) console_.TextAttribute = ReverseVideo;
      PutName(Methods[row]);
      console_.NormalText();
    }
    Put(ProblemRow, problem_);
  }

  // The method's name with its hot letter bright, as the step menu shows it.
  void PutName(const MethodEntry& entry) {
    const std::string_view name = entry.MenuText.View();
    // HotPos counts from 1, so it is turned into an index into the name.
    const size_t hot = entry.HotPos - 1u;
    console_.PutText(name.substr(0, hot));
    console_.BrightText();
    console_.PutChar(static_cast<uint8_t>(name[hot]));
    console_.DimText();
    console_.PutText(name.substr(hot + 1));
  }

  // The text from the box's text column, the rest of the row blanked.
  void Put(int row, std::string_view text) {
    console_.MoveCursor(TextColumn, row);
    console_.PutText(text);
    // Blanking up to BoxWidth - 2 wipes out a longer earlier text, such as a cleared problem. It
    // also stops short of the frame's right edge at column BoxWidth.
    for (int column = TextColumn + static_cast<int>(text.size()); column < BoxWidth - 1; ++column)
      console_.PutChar(' ');
  }

  Console& console_;
  // Indexed by row, in the order of Methods.
  std::array<bool, MethodCount> marked_{};
  int bar_ = 0;
  std::string problem_;
};

}  // namespace

std::optional<std::vector<MethodId>> ChooseRacers(Console& console, const std::vector<MethodId>& marked) {
  return RacerChoice(console, marked).Run();
}
