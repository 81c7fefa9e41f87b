/*
 * Opens the popups that end a story stage, the results and the defeat, with chosen stars, dots and
 * energy, and checks their animations by the clock and their buttons by where they lead. The
 * fixture launches the real game past its title and writes the stage's outcome into the shared
 * data before asking the state controller for a popup, so no stage has to be played. The opening
 * helpers return after one frame, which lets the cases time the stars, the bar and the prize from
 * the start. Button presses are then followed by short waits for the hide, after which the game
 * state, the active stage and the tutorial stage are compared.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/data_manager.h"
#include "data/keys.h"
#include "data/time_manager.h"
#include "economy/wheel/roulette_controller.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "screens/results/stage_defeat_controller.h"
#include "screens/results/stage_results_controller.h"
#include "screens/stage_info/stage_info_controller.h"
#include "tests/support/game_driver.h"
#include "tests/support/screen_rect.h"

namespace game {
namespace {

using engine::FindObjectOfType;

constexpr double kFrame = test::Simulation::kFrameSeconds;
// Seconds a popup takes to come in; the times of the stars and of the lost point are counted from
// its end.
constexpr double kShown = 0.45;
constexpr unsigned kWheelRed = 0xf0382b;  // of the prize wheel's picture

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// Null once the results have closed, which several cases wait for.
StageResultsController* Results() {
  return FindObjectOfType<StageResultsController>();
}

StageDefeatController* Defeat() {
  return FindObjectOfType<StageDefeatController>();
}

// Counts the flashes among the children of the first star's parent, adding 1 for each matching
// name. A star that lights leaves one there, so the number tells how many have lit so far. The
// results must have at least one star object, lit or not.
int Flashes(const StageResultsController& results) {
  int count = 0;
  for (const engine::Transform* child : results.stars.front()->transform().parent()->children()) {
    count += child->gameObject().name() == "star flash";
  }
  return count;
}

bool Pressable(const engine::Handle<engine::GameObject>& button) {
  return button->GetComponent<engine::Button>()->interactable;
}

// The real game past its title, with a finished stage to show.
class StageEndTest : public testing::Test {
 protected:
  StageEndTest() {
    test::LaunchPastIntro(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    // The energy of a new player comes with the clock.
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
    // Set only after the clock is ready, since the energy a new player receives at that moment
    // would replace a value written earlier.
    HoldEnergy(3);
  }

  // The timer of the next point starts now.
  static void HoldEnergy(int energy) {
    // Resetting the time stamp together with the count keeps a point from being refilled soon
    // after, which would change a test that relies on the exact number.
    Data().setEnergyCount(energy);
    TimeManager::Instance()->ResetTimeStampForKey(Keys::energyCount.name());
  }

  // Writes the outcome first and shows the popup afterwards, so that it opens on these values. The
  // caller gets it one frame in and still coming in, and has to wait before pressing anything. The
  // last argument says whether the dots prize is still to be won.
  StageResultsController& OpenResults(int stage, int stars, int collected, int all, bool firstPrize) {
    Data().setActiveStage(stage);
    Data().setStageStarsCollected(stars);
    Data().setStageDotsCollected(collected);
    Data().setStageDotsAll(all);
    Data().setAnimateDotsProgress(firstPrize);
    States().ShowStageResults();
    simulation_.Step();
    return *Results();
  }

  // The energy passed is what is left after the defeat: the popup opens showing one point more and
  // then counts down to it.
  StageDefeatController& OpenDefeat(int stage, int energyLeft) {
    Data().setActiveStage(stage);
    HoldEnergy(energyLeft);
    States().ShowStageDefeat();
    simulation_.Step();
    return *Defeat();
  }

  // Returns 0 when the condition holds from the start and about the limit when it fails to come
  // true, so a caller comparing times gets a failure and not an endless loop.
  double SecondsUntil(const std::function<bool()>& condition, double limit = 5) {
    double t = 0;
    while (!condition() && t < limit) {
      simulation_.Step();
      t += kFrame;
    }
    return t;
  }

  test::Simulation simulation_;
};

TEST_F(StageEndTest, TheStarsLightOneByOneAndThenTheBarFillsInOneSecond) {
  struct Case {
    const char* stage;
    int stars, collected, all;
    bool firstPrize;
    // With three stars the bar starts at 0.45 + 0.1 + 3 * 0.3 = 1.45 s; with no star it starts as
    // soon as the popup is in, at 0.45 s.
    double barStarts;  // from the opening; negative: no bar to fill
    // A full bar is 63 wide, so 30 of 40 dots fill 63 * 30 / 40 = 47.25. A stage without dots
    // counts as full, which also avoids dividing by zero.
    float fill;
    // The prize appears only when the bar fills up completely and the prize has not been won
    // before.
    bool reveal;
  };
  const Case cases[] = {
      {"30 of 40 dots, three stars", 3, 30, 40, true, kShown + 0.1 + 3 * 0.3, 47.25f, false},
      {"every dot, one star", 1, 25, 25, true, kShown + 0.1 + 0.3, 63, true},
      {"no dot at all reads full", 0, 0, 0, true, kShown, 63, true},
      {"a prize won before", 2, 10, 40, false, -1, 63, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    StageResultsController& results = OpenResults(0, c.stars, c.collected, c.all, c.firstPrize);
    // While a first prize is still open the wheel's button stays away, and it is back by the end
    // of the case.
    EXPECT_EQ(results.btnPlayRoulette->activeSelf(), !c.firstPrize);
    const double started =
        SecondsUntil([&] { return results.filling() || (c.barStarts < 0 && Flashes(results) == c.stars); });
    if (c.barStarts >= 0) {
      EXPECT_NEAR(started, c.barStarts, 2 * kFrame);
      EXPECT_EQ(Flashes(results), c.stars);
      // Half of the one second the bar needs: it should be about halfway, near 23.6 for a final
      // 47.25, and take another 0.5 s to finish.
      simulation_.Run(0.5);
      EXPECT_NEAR(results.dotsFill(), c.fill / 2, 1);
      const double filled = SecondsUntil([&] { return !results.filling(); });
      EXPECT_NEAR(filled, 0.5, 2 * kFrame);
    }
    EXPECT_FLOAT_EQ(results.dotsFill(), c.fill);
    // The wheel's button comes back once the bar and the prize are done.
    const bool prizeShown = results.prizeTransforms[results.prizeIndex()]->activeSelf();
    // Gives the reveal time to bring the prize in and to hand the input back.
    simulation_.Run(1);
    EXPECT_EQ(results.prizeTransforms[results.prizeIndex()]->activeSelf(), c.reveal);
    // A prize that is not earned must not show for a moment when the bar stops, even if it were
    // hidden again later.
    EXPECT_FALSE(prizeShown && !c.reveal);
    EXPECT_TRUE(results.btnPlayRoulette->activeSelf());
    EXPECT_TRUE(States().touchesEnabled());
    engine::Destroy(results.gameObject());
    simulation_.Step();
  }
}

// The row behind the bar shows only while the bar or the prize is on it: a prize paid before leaves no empty
// box where the row was.
TEST_F(StageEndTest, TheDotsRowShowsOnlyWithItsBarOrItsPrize) {
  struct Case {
    const char* stage;
    int collected, all;
    bool firstPrize;
  };
  const Case cases[] = {{"every dot for the first time", 20, 20, true},
                        {"some dots for the first time", 5, 20, true},
                        {"a prize paid before", 20, 20, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    StageResultsController& results = OpenResults(3, 2, c.collected, c.all, c.firstPrize);
    // The show, the stars, the bar and the reveal.
    for (double t = 0; t < 3.5; t += kFrame) {
      // The row should be active exactly when the bar or one of the prizes is, so this works out
      // the expected value anew each frame, starting with the first one after the opening.
      bool onTheRow = results.nodeDotsProgressTransform->activeSelf();
      for (const auto& view : results.prizeTransforms) onTheRow = onTheRow || view->activeSelf();
      ASSERT_EQ(results.lineDotsProgress->activeSelf(), onTheRow) << t << " s after the opening";
      simulation_.Step();
    }
    engine::Destroy(results.gameObject());
    simulation_.Step();
  }
}

TEST_F(StageEndTest, TheWheelButtonShowsTheWheelInItsColours) {
  Data().setFreeSpins(0);  // no badge over the icon
  Data().setTutorSpins(0);
  StageResultsController& results = OpenResults(1, 2, 5, 10, false);
  // The popup has come in by 0.45 s, so the button stands still in its final place when the
  // picture is taken.
  simulation_.Run(1);
  const engine::Rect button = test::ScreenRectOf(*results.btnPlayRoulette);
  const test::Screenshot shot = simulation_.Screenshot();
  int red = 0;
  for (float y = button.y; y < button.y + button.height; ++y) {
    // Counts the pixels of exactly the wheel's red inside the button. A tinted, dimmed or missing
    // wheel would leave none, which a check of the active flag could not tell.
    for (float x = button.x; x < button.x + button.width; ++x) red += shot.At({x, y}) == kWheelRed;
  }
  EXPECT_GT(red, 0);
}

TEST_F(StageEndTest, TheSparklesKeepOffTheTitle) {
  StageResultsController& results = OpenResults(0, 3, 20, 20, true);
  // The title's texts are found as the siblings of the stage label, so a text added to the header
  // later is covered as well.
  const engine::Transform& header = *results.lblStage->transform().parent();
  for (double t = 0; t < 2.5; t += kFrame) {
    for (const engine::Transform* star : results.starsEffect->transform().children()) {
      // Sparkles that are switched off are not drawn, so where they lie does not matter.
      if (!star->gameObject().activeSelf()) continue;
      const engine::Rect sparkle = test::ScreenRectOf(star->gameObject());
      for (const engine::Transform* label : header.children()) {
        // Only the texts have to stay readable; other parts of the header may be covered.
        if (!label->gameObject().GetComponent<TextFieldNew>()) continue;
        ASSERT_FALSE(sparkle.Overlaps(test::ScreenRectOf(label->gameObject())))
            << label->gameObject().name() << ", " << t << " s after the opening";
      }
    }
    simulation_.Step();
  }
}

TEST_F(StageEndTest, ThePrizeFollowsTheStagesPlaceInItsCycleOfFive) {
  // The place is the stage modulo five: stage 5 is back at place 0 with prize 0, and stage 8
  // stands at place 3 like stage 3, with prize 2.
  for (const auto& [stage, prize] : {std::pair{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 1}, {5, 0}, {8, 2}}) {
    EXPECT_EQ(StageResultsController::PrizeIndex(stage), prize) << stage;
  }
  StageResultsController& results = OpenResults(3, 3, 12, 12, true);
  EXPECT_THAT(results.prizeLabels[2]->text(), testing::HasSubstr("+1"));
}

TEST_F(StageEndTest, EachResultsButtonLeadsWhereItShould) {
  struct Case {
    const char* button;
    int stage;
    // With 0 the next stage opens through its info, with 1 the hub comes first to show the
    // unlocking. The exit turns a waiting 1 into 2.
    int animateNextStage;
    std::function<void(StageResultsController&)> press;
    bool stageInfo;  // else the hub
    int stageAfter;
    int animateAfter;
  };
  // Stages are counted from 0, so this is the highest index; going on from it must stay on it and
  // lead to the hub.
  const int last = Data().stagesCount() - 1;
  const Case cases[] = {
      {"next", 2, 0, [](StageResultsController& r) { r.BtnResumePressed(); }, true, 3, 0},
      {"next, unlocking", 2, 1, [](StageResultsController& r) { r.BtnResumePressed(); }, false, 3, 1},
      {"next after the last stage", last, 0, [](StageResultsController& r) { r.BtnResumePressed(); }, false,
       last, 0},
      {"exit", 2, 1, [](StageResultsController& r) { r.BtnExitPressed(); }, false, 2, 2},
      {"replay", 2, 0, [](StageResultsController& r) { r.BtnReplayPressed(); }, true, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // A case before may have ended in the hub, and the state compared below would then be right
    // without the button having done anything.
    States().setGameState(GameState::GameActive);
    simulation_.Step();
    StageResultsController& results = OpenResults(c.stage, 2, 5, 10, false);
    // Set after the opening and before the press, so the press finds exactly the value of its row.
    Data().setAnimateNextStage(c.animateNextStage);
    simulation_.Run(1);
    c.press(results);
    EXPECT_FALSE(States().touchesEnabled());
    EXPECT_NEAR(SecondsUntil([] { return !Results(); }), 0.35, 2 * kFrame);
    EXPECT_EQ(FindObjectOfType<StageInfoController>() != nullptr, c.stageInfo);
    // The hub is the GameOver state; when the stage info opens instead, the state is left as it
    // was.
    EXPECT_EQ(States().gameState(), c.stageInfo ? GameState::GameActive : GameState::GameOver);
    EXPECT_EQ(Data().activeStage(), c.stageAfter);
    EXPECT_EQ(Data().animateNextStage(), c.animateAfter);
    // Closed here because a leftover info popup would satisfy or spoil the lookup in the next
    // case.
    if (auto* info = FindObjectOfType<StageInfoController>()) engine::Destroy(info->gameObject());
    simulation_.Step();
  }
}

TEST_F(StageEndTest, WithoutEnergyOnlyTheExitCanBePressed) {
  HoldEnergy(0);
  StageResultsController& results = OpenResults(1, 2, 5, 10, false);
  // Both of these buttons lead to another play, which needs energy; the exit stays open so the
  // player is not caught in the popup.
  EXPECT_FALSE(Pressable(results.btnNextStage));
  EXPECT_FALSE(Pressable(results.btnReplay));
  EXPECT_TRUE(Pressable(results.btnExit));
}

TEST_F(StageEndTest, TheResultsTakeTheBackKeyAsTheExitOnlyAfterTheTutorial) {
  for (const bool complete : {false, true}) {
    SCOPED_TRACE(complete ? "after the tutorial" : "in the tutorial");
    Data().setTutorialStage(complete ? TutorialStage::Complete : TutorialStage::Shop);
    StageResultsController& results = OpenResults(2, 1, 5, 10, false);
    simulation_.Run(1);
    // Takes the input lock out of the question: if the key is still refused, it is the tutorial
    // that refuses it.
    if (!complete) States().setTouchesEnabled(true);  // even with input on
    simulation_.PressBackKey();
    simulation_.Run(0.5);
    EXPECT_EQ(Results() == nullptr, complete);
    // Only the refused case still has a popup to remove; in the other one it has closed, and the
    // reference must not be used any more.
    if (!complete) engine::Destroy(results.gameObject());
    simulation_.Step();
  }
}

TEST_F(StageEndTest, InTheTutorialTheHandPointsAtTheWheelAfterThePrizeAndItsPressMovesOn) {
  Data().setTutorialStage(TutorialStage::Roulette);
  StageResultsController& results = OpenResults(0, 3, 20, 20, true);
  // Three stars are done at 1.45 s and the bar at 2.45 s, so at 2.5 s the prize is only starting
  // to show and the hand must not be there yet.
  simulation_.Run(1.5 + 1);  // the stars, the bar
  EXPECT_FALSE(results.tutorialMask->gameObject().activeSelf());
  simulation_.Run(1.1);  // the reveal, and 0.2 s more
  ASSERT_TRUE(results.tutorialMask->gameObject().activeSelf());
  // The button the hand points at is moved under the mask's own transform for as long as it is the
  // one to press, and must be moved back afterwards.
  EXPECT_TRUE(results.btnPlayRoulette->transform().IsChildOf(results.tutorialMask->transform()));
  EXPECT_TRUE(States().touchesEnabled());
  results.BtnPlayRoulette();
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::Spin);
  EXPECT_FALSE(results.tutorialMask->imgHand->activeSelf()) << "the dimming fades, the hand goes at once";
  // Back under its old parent at once; left under the mask, the button would fade and vanish
  // together with it.
  EXPECT_FALSE(results.btnPlayRoulette->transform().IsChildOf(results.tutorialMask->transform()));

  // The wheel, played through its own steps, closes over the results: the hand goes to the exit, once.
  Data().setTutorialStage(TutorialStage::ExitStage1);
  // Raises the wheel's closing event by hand, so the results react as they would after a real spin
  // without the wheel being opened.
  RouletteController::OnClosed.Raise(0);
  EXPECT_TRUE(results.tutorialMask->gameObject().activeSelf());
  EXPECT_TRUE(results.btnExit->transform().IsChildOf(results.tutorialMask->transform()));
  results.BtnExitPressed();
  // The press on the exit moves the tutorial forward itself, before the popup has finished hiding.
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::Shop);
  EXPECT_FALSE(results.btnExit->transform().IsChildOf(results.tutorialMask->transform()));
  simulation_.Run(0.4);
  EXPECT_EQ(States().gameState(), GameState::GameOver);
}

TEST_F(StageEndTest, TheDefeatCountsTheLostPointDownAfterItHasSettled) {
  StageDefeatController& defeat = OpenDefeat(4, 2);
  // Two points are left, so the popup opens with the number from before the defeat, 2 + 1. The
  // stage is shown counted from 1, which makes stage 4 read 5.
  EXPECT_THAT(defeat.lblEnergyCount->text(), "3");
  EXPECT_THAT(defeat.lblStage->text(), testing::HasSubstr("5"));
  const double dropped = SecondsUntil([&] { return defeat.lblEnergyCount->text() == "2"; });
  // The point drops 0.3 s after the popup has come in, 0.75 s from the opening, so the player sees
  // the old number first.
  EXPECT_NEAR(dropped, kShown + 0.3, 2 * kFrame);
  EXPECT_TRUE(defeat.btnRestartTransform->activeSelf());

  defeat.BtnReplayPressed();
  simulation_.Run(0.4);
  EXPECT_EQ(Defeat(), nullptr);
  EXPECT_NE(FindObjectOfType<StageInfoController>(), nullptr) << "the stage is played again from its info";
}

TEST_F(StageEndTest, WithTheLastPointSpentOnlyTheCentredExitLeadsToTheHubAndItsRefill) {
  StageDefeatController& defeat = OpenDefeat(4, 0);
  EXPECT_FALSE(defeat.btnRestartTransform->activeSelf());
  // The exit is alone when the restart is hidden, and moves to the middle instead of keeping its
  // place beside the gap.
  EXPECT_EQ(engine::RectTransform::Of(*defeat.btnExitTransform).anchoredPosition().x, 0);
  // Read after the opening and before the exit, so the one added below has to come from leaving
  // and not from showing the defeat.
  const int outOfEnergy = Data().outOfEnergyCount();
  simulation_.Run(1);
  simulation_.PressBackKey();  // the exit
  simulation_.Run(0.4);
  EXPECT_EQ(Defeat(), nullptr);
  EXPECT_EQ(States().gameState(), GameState::GameOver);
  EXPECT_EQ(Data().outOfEnergyCount(), outOfEnergy + 1);
  // Compared with the game's own rule rather than with a fixed value, as the refill offer may be
  // allowed or not at this point.
  EXPECT_EQ(Data().showRefillPopup(), Data().canShowRefillPopup());
}

}  // namespace
}  // namespace game
