#include "workbench/step_view.h"

#include <algorithm>

#include "console/console.h"
#include "console/key_codes.h"
#include "console/short_text.h"
#include "model/shared_state.h"
#include "screen/screen_helpers.h"
#include "workbench/listing.h"
#include "model/sort_methods.h"
#include "model/sort_steps.h"
#include "workbench/step_picture.h"

namespace {

constexpr ShortText Done = Cp437Text("Kész.");

// Esc: the sort is abandoned where it stands, from inside its loops.
struct ViewLeft {};

// Shows each step when its turn comes: at a key while paused, after the
// delay while running.
class StepView {
 public:
  explicit StepView(const ElementArray& a) : picture_(a) {
    picture_.DrawAll(a);
    ShowCounts(counts_);
    ShowKeys(delay_);
  }

  void operator()(const SortStep& step, const ElementArray& a) {
    WaitForTurn();
    if (step.Compared) ++counts_.Comparisons;
    if (step.Exchanged) ++counts_.Exchanges;
    for (int position : {lit_first_, lit_second_})
      if (position != 0 && position != step.First && position != step.Second) picture_.DrawBar(a, position, false);
    picture_.DrawBar(a, step.First, true);
    picture_.DrawBar(a, step.Second, true);
    lit_first_ = step.First;
    lit_second_ = step.Second;
    ShowCounts(counts_);
    ShowStatus(StepText(step));
  }

  // One more turn, so the last step can be read before the end shows.
  void ShowDone(const ElementArray& a) {
    WaitForTurn();
    for (int position : {lit_first_, lit_second_})
      if (position != 0) picture_.DrawBar(a, position, false);
    ShowStatus(Done.View());
    ClearKeys();
  }

 private:
  void WaitForTurn() {
    for (;;) {
      if (running_ && !KeyWithin(static_cast<uint16_t>(delay_))) return;
      switch (NextKey()) {
        case ' ':
          running_ = false;
          return;
        case KeyCode::Enter:
          if (running_) break;
          running_ = true;
          return;
        case '+':
          delay_ = std::max(ShortestDelay, delay_ / 2);
          ShowKeys(delay_);
          break;
        case '-':
          delay_ = std::min(LongestDelay, delay_ * 2);
          ShowKeys(delay_);
          break;
        case KeyCode::Esc:
          throw ViewLeft{};
        case KeyCode::Extended:
          // An arrow or function key is one key: its scan code must not
          // act as a second one.
          DiscardPendingSecondCode();
          running_ = false;
          break;
        default:
          running_ = false;
      }
    }
  }

  StepPicture picture_;
  SortCounts counts_;
  int delay_ = StartDelay;
  bool running_ = false;
  int lit_first_ = 0;  // the bright pair, 0 for none
  int lit_second_ = 0;
};

}  // namespace

template <int Method>
void StepEntry() {
  DrawFrame(1, 1, 24, 79);
  WriteHeading(MethodName(Method));
  ElementArray steps;
  std::copy_n(Pattern.All().begin(), StepElements, steps.All().begin());
  try {
    StepView view(steps);
    SteppingWatch watch(view, ExchangesComparedPairs(Method));
    SortWith(Method, steps, StepElements, watch);
    watch.Finish(steps);
    view.ShowDone(steps);
    WaitWithSpinner();
  } catch (const ViewLeft&) {
    SetWindow(1, 1, 80, 25);
    ClearWindow();
  }
}

template void StepEntry<1>();
template void StepEntry<2>();
template void StepEntry<3>();
template void StepEntry<4>();
template void StepEntry<5>();
