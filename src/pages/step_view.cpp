#include "pages/step_view.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/method_table.h"
#include "model/shuffled_values.h"
#include "model/step_record.h"
#include "model/workbench.h"
#include "pages/element_prompt.h"
#include "pages/page_frame.h"
#include "pages/race_choice.h"
#include "pages/race_view.h"
#include "pages/step_keys_box.h"
#include "pages/step_navigation.h"
#include "pages/step_picture.h"
#include "pages/step_prediction.h"
#include "runtime/random.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"
#include "text_screen/key_codes.h"

namespace {

constexpr ShortText PairQuestion = Cp437Text("Két módszer együtt. A másik betűje: ");
constexpr ShortText PairKeys = Cp437Text(": a másik módszer  Esc: mégse");
// Said over the example, which stands in for an unfilled array's zeros.
constexpr ShortText ExampleMark = Cp437Text(" (példa, a tömb még nincs föltöltve)");

// Moves through a method's recorded run at the keys: forward, back,
// running on by itself, or from the start again with other elements.
class StepView : public StepNavigation {
 public:
  StepView(Console& console, Workbench& bench, StepRecord record)
      : StepNavigation(console), bench_(bench), record_(std::move(record)) {}

 private:
  int EndPlace() const override { return ::EndPlace(record_); }
  void ShowKeys() override { ShowStepKeys(console_); }

  void DrawPlace() override {
    StepScene scene = SceneAt(record_, place_);
    prediction_.Annotate(scene, record_, place_);
    DrawScene(console_, scene, delay_);
  }

  // A step forward is where prediction asks before it shows.
  bool BeforeMove(int place) override {
    return place != place_ + 1 || prediction_.AskBefore(console_, record_, place, delay_);
  }

  void StartingOver() override { prediction_.Restart(record_); }

  bool EscapeInside() override {
    if (!prediction_.On()) return false;
    prediction_.Toggle(record_);
    DrawPlace();
    return true;
  }

  void OtherKey(uint8_t key) override {
    switch (key) {
      case 'A':
      case 'a': AskForOwnElements(); break;
      case 'K':
      case 'k': StartAgain(ShuffledValues(record_.Size, bench_.Random), record_.Size); break;
      case 'T':
      case 't':
        prediction_.Toggle(record_);
        DrawPlace();
        break;
      case 'V':
      case 'v': Race(); break;
      case 'P':
      case 'p': StepWithAnother(); break;
    }
  }

  // The race of the methods the teacher marks, offered again next time.
  void Race() {
    if (const std::optional<std::vector<MethodId>> racers = ChooseRacers(console_, bench_.Racers)) {
      bench_.Racers = *racers;
      ShowRace(console_, Lesson(), bench_.Racers, delay_);
    }
    DrawAll();
  }

  // The elements the record was made of, which are the lesson's.
  LessonArray Lesson() const { return {record_.Start, record_.Size}; }

  // Asks for the other method by its hot letter; Esc takes the question
  // back, and any other key does so too and then acts as it would have.
  void StepWithAnother() {
    std::string letters;
    for (MethodId method : AllMethods) {
      if (method == record_.Method) continue;
      if (!letters.empty()) letters += ", ";
      letters += static_cast<char>(HotLetterOf(method));
    }
    StepScene scene = SceneAt(record_, place_);
    scene.Note = std::string(PairQuestion.View()) + letters;
    scene.Keys = letters + std::string(PairKeys.View());
    DrawScene(console_, scene, delay_);
    const Key key = console_.NextKey();
    const std::optional<MethodId> other = MethodOfHotLetter(key.Character);
    if (other && *other != record_.Method) {
      ShowPair(console_, Lesson(), record_.Method, *other, delay_);
      DrawAll();
      return;
    }
    DrawPlace();
    if (key.Character != KeyCode::Esc) Act(key);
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
    bench_.LessonFrom = LessonOrigin::Chosen;
    if (bench_.KeepChosenLesson) bench_.KeepChosenLesson(bench_.Lesson);
    record_ = RecordSteps(record_.Method, values, n);
    prediction_.Restart(record_);
    place_ = 0;
    DrawAll();
  }

  // The frame too: after the keys box, the prompt, the race or the pair.
  void DrawAll() override {
    DrawFrame(console_, 1, 1, 24, 79);
    std::string heading(MethodName(record_.Method));
    if (bench_.LessonIsExample()) heading += ExampleMark.View();
    WriteHeading(console_, heading);
    DrawPlace();
  }

  Workbench& bench_;
  StepRecord record_;
  StepPrediction prediction_;
};

}  // namespace

void ShowStepView(Console& console, Workbench& bench, MethodId method) {
  // The lesson's elements, which "A" and "K" change for every method.
  const LessonArray lesson = bench.LessonInUse();
  StepView(console, bench, RecordSteps(method, lesson.Values, lesson.Size)).Run();
  console.SetWindow(1, 1, 80, 25);
  console.ClearWindow();
}
