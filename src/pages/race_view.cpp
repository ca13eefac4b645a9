/*
 * Runs the race view and the pair view. Both start a Race from the lesson's elements and hand it
 * to a RaceView. RaceView fills in StepNavigation's end place, drawing and keys help, and
 * StepNavigation's Run drives the keys. The two views differ only in their heading, their keys
 * heading and their picture: DrawRace draws every lane, DrawPair draws two.
 */
#include "pages/race_view.h"

#include <array>
#include <string>
#include <utility>

#include "model/method_table.h"
#include "model/race.h"
#include "pages/page_frame.h"
#include "pages/pair_picture.h"
#include "pages/race_picture.h"
#include "pages/step_keys_box.h"
#include "pages/step_navigation.h"
#include "runtime/short_text.h"
#include "text_screen/console.h"

namespace {

constexpr ShortText RaceHeading = Cp437Text("Verseny");
constexpr ShortText RaceKeys = Cp437Text("Billentyűk a versenyben:");
constexpr ShortText PairKeys = Cp437Text("Billentyűk a két módszer együttes nézetében:");

using RacePicture = void (*)(Console&, const Race&, int, int);

// Moves through a race at the keys, drawn as all of them or as a pair.
class RaceView : public StepNavigation {
 public:
  RaceView(Console& console, Race race, int delay, std::string heading, std::string_view keysHeading,
           RacePicture picture)
      : StepNavigation(console, delay),
        race_(std::move(race)),
        heading_(std::move(heading)),
        keys_heading_(keysHeading),
        picture_(picture) {}

 private:
  int EndPlace() const override { return RaceEnd(race_); }
  // Redraws only the place; the frame and heading are left as DrawAll drew them.
  void DrawPlace() override { picture_(console_, race_, place_, delay_); }
  // The frame clears the screen first, so the heading and the place go over a blank page.
  void DrawAll() override {
    DrawFrame(console_, 1, 1, 24, 79);
    WriteHeading(console_, heading_);
    DrawPlace();
  }
  void ShowKeys() override { ShowRaceKeys(console_, keys_heading_); }

  Race race_;
  std::string heading_;
  std::string_view keys_heading_;
  RacePicture picture_;
};

}  // namespace

void ShowRace(Console& console, const LessonArray& lesson, std::span<const MethodId> methods, int delay) {
  RaceView(console, StartRace(methods, lesson.Values, lesson.Size), delay, std::string(RaceHeading.View()),
           RaceKeys.View(), DrawRace)
      .Run();
}

void ShowPair(Console& console, const LessonArray& lesson, MethodId first, MethodId second, int delay) {
  // StartRace takes a span, and the two-element array gives it one.
  const std::array<MethodId, 2> pair = {first, second};
  // For example "Buborék és Beillesztéses", the same joiner that lists use between their last two
  // names.
  const std::string heading =
      std::string(MethodName(first)) + std::string(AndBetweenNames.View()) + std::string(MethodName(second));
  RaceView(console, StartRace(pair, lesson.Values, lesson.Size), delay, heading, PairKeys.View(), DrawPair).Run();
}
