#include "pages/step_view.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "model/shuffled_values.h"
#include "model/sort_methods.h"
#include "model/step_record.h"
#include "model/workbench.h"
#include "pages/element_prompt.h"
#include "pages/page_frame.h"
#include "pages/step_keys_box.h"
#include "pages/step_picture.h"
#include "pages/step_prediction.h"
#include "runtime/random.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

namespace {

// Moves through a method's recorded run at the keys: forward, back,
// running on by itself, or from the start again with other elements.
class StepView {
 public:
  StepView(Console& console, Workbench& bench, StepRecord record)
      : console_(console), bench_(bench), record_(std::move(record)) {}

  void Run() {
    DrawAll();
    for (;;) {
      if (running_ && place_ == EndPlace(record_)) running_ = false;
      if (running_ && !console_.KeyWithin(static_cast<uint16_t>(delay_))) {
        GoTo(place_ + 1);
        continue;
      }
      const uint8_t key = console_.NextKey();
      if (key == KeyCode::Esc) return;
      // Enter and the delay keys leave a run going; every other key pauses.
      if (key != KeyCode::Enter && key != '+' && key != '-') running_ = false;
      if (key == KeyCode::Extended) {
        ActOnExtended(console_.NextKey());
        continue;
      }
      switch (key) {
        case ' ': GoTo(place_ + 1); break;
        case KeyCode::Backspace: GoTo(place_ - 1); break;
        case KeyCode::Enter:
          if (running_) break;
          running_ = true;
          GoTo(place_ + 1);
          break;
        case '+': SetDelay(std::max(ShortestDelay, delay_ / 2)); break;
        case '-': SetDelay(std::min(LongestDelay, delay_ * 2)); break;
        case 'A':
        case 'a': AskForOwnElements(); break;
        case 'K':
        case 'k': StartAgain(ShuffledValues(record_.Size, bench_.Random), record_.Size); break;
        case 'T':
        case 't':
          prediction_.Toggle(record_);
          Draw();
          break;
      }
    }
  }

 private:
  void ActOnExtended(uint8_t scan) {
    switch (scan) {
      case ScanCode::Right: GoTo(place_ + 1); break;
      case ScanCode::Left: GoTo(place_ - 1); break;
      case ScanCode::Home:
        prediction_.Restart(record_);
        GoTo(0);
        break;
      case ScanCode::End: GoTo(EndPlace(record_)); break;
      case ScanCode::F1:
        ShowStepKeys(console_);
        DrawAll();
        break;
    }
  }

  void GoTo(int place) {
    place = std::clamp(place, 0, EndPlace(record_));
    if (place == place_ + 1) prediction_.AskBefore(console_, record_, place, delay_);
    place_ = place;
    Draw();
  }

  void SetDelay(int delay) {
    delay_ = delay;
    Draw();
  }

  void Draw() {
    StepScene scene = SceneAt(record_, place_);
    prediction_.Annotate(scene, record_, place_);
    DrawScene(console_, scene, delay_);
  }

  void AskForOwnElements() {
    const std::optional<std::vector<int>> typed = AskForElements(console_);
    if (!typed) {
      DrawAll();
      return;
    }
    StepValues values{};
    std::copy(typed->begin(), typed->end(), values.begin());
    StartAgain(values, static_cast<int>(typed->size()));
  }

  // The new elements become the lesson's, for every method.
  void StartAgain(const StepValues& values, int n) {
    bench_.Lesson = {values, n};
    record_ = RecordSteps(record_.Method, values, n);
    prediction_.Restart(record_);
    place_ = 0;
    DrawAll();
  }

  // The frame too: after the keys box or the prompt.
  void DrawAll() {
    DrawFrame(console_, 1, 1, 24, 79);
    WriteHeading(console_, MethodName(record_.Method));
    Draw();
  }

  Console& console_;
  Workbench& bench_;
  StepRecord record_;
  StepPrediction prediction_;
  int place_ = 0;
  int delay_ = StartDelay;
  bool running_ = false;
};

}  // namespace

void StepEntry(Console& console, Workbench& bench, int method) {
  // The lesson's elements, which "A" and "K" change for every method.
  const LessonArray lesson = bench.LessonInUse();
  StepView(console, bench, RecordSteps(method, lesson.Values, lesson.Size)).Run();
  console.SetWindow(1, 1, 80, 25);
  console.ClearWindow();
}
