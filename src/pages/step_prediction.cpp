#include "pages/step_prediction.h"

#include <string>

#include "model/algorithm_texts.h"
#include "model/method_table.h"
#include "runtime/short_text.h"
#include "runtime/upper_case.h"
#include "text_screen/key_codes.h"

namespace {

constexpr ShortText ExchangeQuestion = Cp437Text("Csere lesz? (I/N)");
// Code page 437 has no capital Ú, so the question does not start with "Új".
constexpr ShortText MinimumQuestion = Cp437Text("Lesz új minimum? (I/N)");
constexpr ShortText MoveQuestion = Cp437Text("Jobbra lép az elem? (I/N)");
constexpr ShortText StaysQuestion = Cp437Text("Marad az elem a helyén? (I/N)");
constexpr ShortText RightFirstQuestion = Cp437Text("A jobb fél eleme kerül B-be? (I/N)");
constexpr ShortText Yes = Cp437Text("Igen: ");
constexpr ShortText No = Cp437Text("Nem: ");
constexpr ShortText Right = Cp437Text(" Jó tipp!");
constexpr ShortText Wrong = Cp437Text(" Nem talált.");
constexpr ShortText Score = Cp437Text("Tipp: ");
constexpr ShortText Correct = Cp437Text(" helyes");
constexpr ShortText Summary = Cp437Text("Kész. A tippek közül ");
constexpr ShortText ThenExchange = Cp437Text(" Majd csere: ");
constexpr ShortText AnswerKeys = Cp437Text("I: igen  N: nem  Esc: tippelés vége");

std::string_view QuestionText(Question question) {
  switch (question) {
    case Question::Exchange: return ExchangeQuestion.View();
    case Question::NewMinimum: return MinimumQuestion.View();
    case Question::Move: return MoveQuestion.View();
    case Question::Stays: return StaysQuestion.View();
    case Question::RightFirst: return RightFirstQuestion.View();
  }
  return {};
}

std::string ScoreText(const PredictionScore& score) {
  return std::string(Score.View()) + std::to_string(score.Right()) + " / " + std::to_string(score.Asked()) +
         std::string(Correct.View());
}

// The step as it stands when asked: the pair compared, nothing exchanged
// yet, the variables as the comparison found them.
SortStep AskedStep(const SortStep& step) {
  SortStep asked = step;
  asked.Exchange = {};
  asked.Moves.resize(static_cast<size_t>(step.MovesBefore));
  asked.Variables = step.Asked;
  return asked;
}

// The answer with the values that decided it. Where the question was
// not whether to exchange, an exchange that came with the step is named
// after it, by its positions: its values are on the bars.
std::string VerdictText(MethodId method, const SortStep& step, bool right) {
  std::string text = std::string(AnswerOf(step) ? Yes.View() : No.View()) + ComparisonText(step) + "." +
                     std::string(right ? Right.View() : Wrong.View());
  if (MethodOf(method).Asks != Question::NewMinimum || !step.Exchanged()) return text;
  return text + std::string(ThenExchange.View()) + ExchangeText(step.Exchange, false) + ".";
}

}  // namespace

void StepPrediction::Toggle(const StepRecord& record) {
  on_ = !on_;
  Restart(record);
}

void StepPrediction::Restart(const StepRecord& record) {
  score_ = PredictionScore(record.Steps.size());
  verdict_.reset();
}

bool StepPrediction::AskBefore(Console& console, const StepRecord& record, int place, int delayMilliseconds) {
  if (!on_ || place < 1 || place > static_cast<int>(record.Steps.size())) return true;
  const size_t index = static_cast<size_t>(place - 1);
  const SortStep& step = record.Steps[index].Step;
  if (score_.Answered(index)) return true;

  const SortStep asked = AskedStep(step);
  StepScene scene = SceneAt(record, place - 1);
  scene.Step = &asked;
  scene.InOrder = InOrderPart(AlgorithmTextOf(record.Method), asked.Variables.I, asked.Part, record.Size);
  scene.Note = QuestionText(MethodOf(record.Method).Asks);
  scene.Score = ScoreText(score_);
  scene.Keys = AnswerKeys.View();
  DrawScene(console, scene, delayMilliseconds);
  for (;;) {
    const Key key = console.NextKey();
    if (key.Character == KeyCode::Esc) {
      on_ = false;
      return false;
    }
    // An arrow or function key is no answer, though PgUp's scan code is "I".
    const uint8_t answer = UpperCaseChar(key.Character);
    if (answer == 'I' || answer == 'N') {
      verdict_ = Verdict{index, score_.Answer(index, answer == 'I', AnswerOf(step))};
      return false;
    }
  }
}

void StepPrediction::Annotate(StepScene& scene, const StepRecord& record, int place) const {
  if (!on_) return;
  scene.Score = ScoreText(score_);
  if (scene.Done && score_.Asked() > 0) {
    scene.Note = std::string(Summary.View()) + std::to_string(score_.Right()) + " / " +
                 std::to_string(score_.Asked()) + std::string(Correct.View()) + ".";
  } else if (verdict_ && static_cast<int>(verdict_->Step) + 1 == place) {
    scene.Note = VerdictText(record.Method, record.Steps[verdict_->Step].Step, verdict_->Right);
  }
}
