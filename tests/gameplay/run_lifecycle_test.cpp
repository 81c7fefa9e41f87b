/*
 * Follows whole runs from the intro through pause, death and revive to the saved results, checking
 * times, energy, score, lava, colours and recording. The tests drive the real game through its
 * state controller, HUD and run driver, and read the outcome from the saved data, the popups on
 * the canvas and a plugin manager that records the calls made to it. Many checks come in pairs
 * just before and just after an expected moment, so the order and length of the waits matter.
 * Cases sharing one test end their run or relaunch before the next begins.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "frontend/audio/sound_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/pause/pause_controller.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_plugin_manager.h"

namespace {

using game::GameStateController;

GameStateController& states() {
  return *GameStateController::instance;
}

// Looks the HUD up on each call, so that no test holds a pointer across a relaunch or a new run.
// It must only be called while a HUD exists, as the result is dereferenced.
game::GameHudController& hud() {
  return *engine::FindObjectOfType<game::GameHudController>();
}

// An open popup is a child of the main canvas with exactly this name; a misspelt name would make a
// check for a closed popup pass.
bool PopupOpen(std::string_view name) {
  return states().mainCanvas->FindChild(name) != nullptr;
}

// Damages the climber with its own transform as the source, so a test needs no hazard in reach.
void Kill() {
  test::RunPlayer::player().DamageByObject(test::RunPlayer::player().transform(), game::PositionAlign::Player,
                                           nullptr);
}

class RunLifecycleTest : public test::RunFixture {};

TEST_F(RunLifecycleTest, TheIntroKeepsItsTimes) {
  data().setTutorialStage(game::TutorialStage::Complete);
  data().setActiveStage(LavaStage());
  // Enters the run without Start(), which steps frames until the stage is built; here the clock
  // has to count from the state change.
  states().setGameState(game::GameState::GameActive);
  // -1 means not seen yet. Each time is set once, and an event that never comes fails its check
  // below.
  double gatesShown = -1, swipesRead = -1, inputOn = -1;
  for (double t = 0; t < 3; t += test::Simulation::kFrameSeconds) {
    simulation_.Step();
    if (gatesShown < 0 && hud().gates->activeSelf()) gatesShown = t;
    if (swipesRead < 0 && driver().touchesEnabled) swipesRead = t;
    if (inputOn < 0 && states().touchesEnabled()) inputOn = t;
  }
  // Two and a half frames at 60 a second, about 0.042 s, to allow for events seen only at frame
  // ends.
  constexpr double kFrames = 2.5 / 60;
  EXPECT_NEAR(gatesShown, 0.3, kFrames);
  EXPECT_NEAR(swipesRead, 1.1, kFrames);
  EXPECT_NEAR(inputOn, 2.1, kFrames);
  EXPECT_TRUE(hud().headerShown());
}

TEST_F(RunLifecycleTest, AStoryRunSpendsOneEnergyPointAndGivesBackOnlyWhatItSpent) {
  struct Case {
    const char* run;
    bool replayOfTheTutorial;
    bool dies;
    // Energy starts at 5. A run left early goes 5, 4, 5; once the lava's clock has started the
    // point stays spent, 5, 4, 4; a tutorial replay spends nothing, so saving must not raise it to
    // 6.
    int afterStart;
    int afterSave;
  };
  for (const Case c : {Case{"left before the first jump", false, false, 4, 5},
                       Case{"died standing, which starts the lava's clock", false, true, 4, 4},
                       Case{"a replay of the tutorial", true, false, 5, 5}}) {
    data().setEnergyCount(5);
    data().setShowTutorial(c.replayOfTheTutorial);
    Start();
    EXPECT_EQ(data().energyCount(), c.afterStart) << c.run;
    if (c.dies) Kill();
    driver().SaveGameResults();
    EXPECT_EQ(data().energyCount(), c.afterSave) << c.run;
    // A new launch gives the next case a fresh run, since results are saved only once per run.
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
  }
}

TEST_F(RunLifecycleTest, ARunIsSavedOnceAndLeavingItCancelsItsPendingDialog) {
  Start();
  data().setCurrentScore(40);
  const auto before = data().allScore();
  Kill();
  // The pause popup's exit during the death's wait saves and leaves.
  driver().SaveGameResults();
  // Leaving has to cancel the dialog the death has scheduled; the 3 s that follow outlast the
  // death's wait of about 2 s.
  states().PrepareToExit();
  simulation_.Run(3);
  driver().SaveGameResults();
  // Two saves were asked for, yet the 40 points count once, not as 80.
  EXPECT_EQ(data().allScore(), before + 40);
  EXPECT_FALSE(PopupOpen("stage defeat")) << "the run was left";
}

TEST_F(RunLifecycleTest, AStoryDeathWithNoReviveLeftSavesAtOnceAndOpensTheDefeat) {
  Start();
  data().setCurrentScore(7);
  // An index equal to the count means every story revive is used up.
  data().setReviveIndex(data().revivesStoryCount());
  const auto before = data().allScore();
  Kill();
  // Checked before any frame has run: the save happens within the kill itself, not when the dialog
  // opens.
  EXPECT_EQ(data().allScore(), before + 7);
  // 1.9 s and then 0.2 s more bracket the dialog's opening at about 2 s.
  simulation_.Run(1.9);
  EXPECT_FALSE(PopupOpen("stage defeat"));
  simulation_.Run(0.2);
  EXPECT_TRUE(PopupOpen("stage defeat"));
  EXPECT_TRUE(driver().gamePaused());
  // Opening the defeat dialog must not add the score a second time.
  EXPECT_EQ(data().allScore(), before + 7);
}

TEST_F(RunLifecycleTest, TheBackKeyPausesOnlyWhileInputIsOn) {
  data().setTutorialStage(game::TutorialStage::Complete);
  data().setActiveStage(LavaStage());
  states().setGameState(game::GameState::GameActive);
  // Input comes on 2.1 s into the run, so 0.5 s is still in the intro and the 2 s added below are
  // past it.
  simulation_.Run(0.5);
  simulation_.PressBackKey();
  EXPECT_FALSE(driver().gamePaused()) << "during the intro";

  simulation_.Run(2);
  simulation_.PressBackKey();
  EXPECT_TRUE(driver().gamePaused());
  simulation_.Run(0.5);  // the pause popup comes in; its resume counts the run back in
  engine::FindObjectOfType<game::PauseController>()->BtnResumePressed();
  // Longer than the countdown of about 2.7 s.
  simulation_.Run(3.5);
  EXPECT_FALSE(driver().gamePaused());

  Kill();
  simulation_.PressBackKey();
  EXPECT_FALSE(driver().gamePaused()) << "during the death's wait";
}

TEST_F(RunLifecycleTest, TheCountdownTicksAtRisingPitchesAndAPauseRestartsIt) {
  Start();
  simulation_.Run(2.5);
  const engine::AudioClip* tick = hud().timerSound;
  // Steps frame by frame and looks through the sound controller's sources for one playing the
  // tick. A pitch is noted only when it differs from the last one noted, so a tick heard over
  // several frames counts once.
  auto tickPitches = [&](double seconds) {
    std::vector<float> pitches;
    for (double t = 0; t < seconds; t += test::Simulation::kFrameSeconds) {
      simulation_.Step();
      for (const auto& component : game::SoundController::instance->gameObject().components()) {
        const auto* source = dynamic_cast<const engine::AudioSource*>(component.get());
        if (!source || !source->isPlaying() || source->clip() != tick) continue;
        if (pitches.empty() || pitches.back() != source->pitch()) pitches.push_back(source->pitch());
      }
    }
    return pitches;
  };

  hud().BtnPausePressed();
  ASSERT_TRUE(driver().gamePaused());
  hud().ShowTimerAndResumeGame();
  simulation_.Run(1);
  hud().BtnPausePressed();  // during the countdown: it stops, the run stays paused
  EXPECT_FALSE(hud().countdownRunning());
  // Longer than a whole countdown, so one still running would have resumed the run by now.
  simulation_.Run(3);
  EXPECT_TRUE(driver().gamePaused());

  hud().ShowTimerAndResumeGame();
  // Starting at 1.8 again shows that the countdown began anew after the interruption.
  EXPECT_THAT(tickPitches(2.6),
              testing::ElementsAre(testing::FloatEq(1.8f), testing::FloatEq(2.0f), testing::FloatEq(2.2f)));
  EXPECT_TRUE(driver().gamePaused()) << "about 2.7 s in all";
  // 2.6 s was still paused and 2.8 s is not, which brackets the end of the countdown.
  simulation_.Run(0.2);
  EXPECT_FALSE(driver().gamePaused());
}

TEST_F(RunLifecycleTest, AReviveLowersTheLavaAndBringsTheClimberBackAtTheCheckpoint) {
  Start();
  driver().ActivateLava(true);
  const engine::Vec2 checkpoint = player().position();
  simulation_.Run(1);
  Kill();
  simulation_.Run(0.5);
  // SaveGame is the revive; the results are saved by SaveGameResults. At 0.5 s the death's wait is
  // still running.
  driver().SaveGame();
  simulation_.Run(1);
  EXPECT_FALSE(test::RunPlayer::dead());
  EXPECT_EQ(player().position(), checkpoint);
  EXPECT_NEAR(driver().lavaOffesetY(), -10.5f * tile(), 1e-5) << "the target never lies above -10.5 tiles";
  EXPECT_TRUE(driver().touchesEnabled);
  EXPECT_TRUE(driver().usedRevive());
}

// Killed at the end of a long dash up, with the lava risen past the landing it left: the climber comes back
// at that landing, so the lava goes down to 10.5 tiles below the landing, not below the place of the death.
TEST_F(RunLifecycleTest, AReviveAfterADeathHighAboveTheLastLandingLowersTheLavaBelowTheLanding) {
  Start();
  const float landing = player().position().y;
  // Moves the body without a landing, so the checkpoint stays at the old height.
  PlaceClimber(landing + 12 * tile());
  driver().ActivateLava(true);
  ASSERT_TRUE(simulation_.RunUntil([&] { return driver().lavaOffesetY() > landing; }, 20));
  Kill();
  simulation_.Run(0.5);
  driver().SaveGame();
  simulation_.Run(1);
  EXPECT_FALSE(test::RunPlayer::dead()) << "not revived into the lava";
  EXPECT_NEAR(player().position().y, landing, 1e-4);
  // Measured from the place of death the lava would stop at landing + 12 - 10.5, that is 1.5 tiles
  // above the landing, and would cover the revived climber.
  EXPECT_NEAR(driver().lavaOffesetY(), landing - 10.5f * tile(), 1e-4);
  // The drawn lava is cut to hundredths towards zero: -1.264 becomes -126.4, then -126, then
  // -1.26.
  EXPECT_NEAR(player().lavaTransform->localPosition().y, std::trunc((landing - 10.5f * tile()) * 100) * 0.01f,
              1e-5);
}

// At their start, arcade runs show the walls in the first colour set at once, while the dots, the enemies and
// the lava glide there from transparent black over their first phase; a story run starts in its stage's set.
TEST_F(RunLifecycleTest, TheRunsColoursStartFromTransparentBlackInArcadeAndFromTheStagesSetInStory) {
  using engine::Color;
  for (const int stage : {-1, 12}) {
    SCOPED_TRACE(stage < 0 ? "arcade" : "story");
    // A new capture for each pass, so that lines logged by the pass before cannot end the wait
    // below early.
    const test::LogCapture log;
    data().setTutorialStage(game::TutorialStage::Complete);
    data().setActiveStage(stage);
    states().setGameState(game::GameState::GameActive);
    // The first logged line marks the run's start. The colours are read on that very frame,
    // because the glide is over within 0.2 s.
    ASSERT_TRUE(simulation_.RunUntil([&] { return !log.lines().empty(); }, 2));
    const game::RunContext& run = *driver().context();
    const Color first = run.mainColors[stage < 0 ? 0 : 2];
    const Color start = stage < 0 ? Color::Clear() : first;
    EXPECT_EQ(run.activeColor(), first);
    EXPECT_EQ(run.wallColor(), first) << "the walls jump";
    for (const Color colour : {run.dotColor(), run.mSpikesColor(), run.lavaColor()}) EXPECT_EQ(colour, start);
    // Part of the way through the arcade glide, so alpha lies between its ends; the next 0.1 s
    // completes it. A story run has nothing to glide and keeps its colour.
    simulation_.Run(0.1);
    if (stage < 0) {
      for (const Color colour : {run.dotColor(), run.mSpikesColor(), run.lavaColor()}) {
        EXPECT_GT(colour.a, 0.2f) << "on the way";
        EXPECT_LT(colour.a, 0.8f) << "on the way";
      }
    }
    simulation_.Run(0.1);
    for (const Color colour : {run.dotColor(), run.mSpikesColor(), run.lavaColor()}) {
      EXPECT_NEAR(colour.r, first.r, 1e-3f);
      EXPECT_NEAR(colour.g, first.g, 1e-3f);
      EXPECT_NEAR(colour.b, first.b, 1e-3f);
      EXPECT_NEAR(colour.a, first.a, 1e-3f);
    }
    states().setGameState(game::GameState::GameOver);
    simulation_.Run(1);
  }
}

// A story stage's walls take the style of its ten: (stage / 10) mod 5.
TEST_F(RunLifecycleTest, AStoryRunsWallStyleIsItsStagesTenModFive) {
  // For example 70 / 10 = 7, and 7 mod 5 = 2; 149 / 10 = 14, and 14 mod 5 = 4. The last two stages
  // show the styles wrapping round.
  for (const auto& [stage, style] :
       {std::pair{0, 0}, std::pair{12, 1}, std::pair{70, 2}, std::pair{149, 4}}) {
    Start(stage);
    EXPECT_EQ(driver().wallActiveIndex(), style) << "stage " << stage;
    states().setGameState(game::GameState::GameOver);
    simulation_.Run(1);
  }
}

// The run's video recording and its score go to the platform services, in the order of the run.
class RunRecordingTest : public test::RunFixture {
 protected:
  void SetUp() override {
    // Installed before the base set-up launches the game, so that the launch already finds this
    // plugin manager.
    platform_ = &test::RecordingPluginManager::Install();
    RunFixture::SetUp();
    data().setTutorialStage(game::TutorialStage::Complete);
  }

  // Returned by reference, so that tests can clear the calls made so far as well as read them.
  std::vector<std::string>& recording() { return platform_->recording; }

  test::RecordingPluginManager* platform_ = nullptr;
};

TEST_F(RunRecordingTest, OnlyAnArcadeRunWithRecordingSwitchedOnStartsARecording) {
  struct Case {
    int stage;
    bool deactivateRec;
    bool starts;
  };
  for (const Case c : {Case{-1, false, true}, Case{-1, true, false}, Case{LavaStage(), false, false}}) {
    data().setDeactivateRec(c.deactivateRec);
    // Drops what the launch or the previous case recorded, so that the comparison sees this start
    // alone.
    recording().clear();
    run_.StartStage(c.stage);
    EXPECT_EQ(recording(), c.starts ? std::vector<std::string>{"start"} : std::vector<std::string>{})
        << "stage " << c.stage << ", recording switched off: " << c.deactivateRec;
    states().setGameState(game::GameState::GameOver);
    simulation_.Run(1);
  }
}

TEST_F(RunRecordingTest, AnArcadeRunPausesItsRecordingForThePauseAndTheReviveAndStopsItWithItsResults) {
  data().setDeactivateRec(false);
  // Makes the platform report a finished video, which the last check expects to find in the data.
  platform_->videoToShare = true;
  run_.StartStage(-1);
  // The pause below is pressed only once input is on, after the intro.
  ASSERT_TRUE(simulation_.RunUntil([] { return states().touchesEnabled(); }, 3));
  hud().BtnPausePressed();
  hud().ShowTimerAndResumeGame();
  ASSERT_TRUE(simulation_.RunUntil([] { return !driver().gamePaused(); }, 4));
  EXPECT_THAT(recording(), testing::ElementsAre("start", "pause", "resume"));

  Kill();
  // 1.9 s is just short of the revive dialog and 0.2 s more is just past it, so the recording's
  // pause is tied to the dialog and not to the death.
  simulation_.Run(1.9);
  EXPECT_EQ(recording().size(), 3u) << "the death's wait records on";
  simulation_.Run(0.2);
  EXPECT_EQ(recording().back(), "pause") << "under the revive dialog";
  driver().SaveGame();
  ASSERT_TRUE(simulation_.RunUntil([] { return !test::RunPlayer::dead(); }, 2));
  EXPECT_EQ(recording().back(), "resume") << "with the climber back";

  // Above the best score, so that there is a score to report.
  data().setCurrentScore(data().bestScore() + 50);
  const int best = data().currentScore();
  driver().SaveGameResults();
  // The second call must add nothing: the list below holds one stop and one score.
  driver().SaveGameResults();
  EXPECT_THAT(recording(), testing::ElementsAre("start", "pause", "resume", "pause", "resume", "stop",
                                                "score " + std::to_string(best)));
  EXPECT_TRUE(data().hasVideoToShare());
}

TEST_F(RunRecordingTest, AStoryStagesEndPausesTheRecordingAndStopsItAndReportsNoScore) {
  data().setDeactivateRec(false);
  Start();
  // Only the calls made by the stage's end are of interest here.
  recording().clear();
  // Even a score that beats the best is not reported from a story stage.
  data().setCurrentScore(data().bestScore() + 50);
  driver().ProcessStageCompleted();
  simulation_.Run(1.1);
  EXPECT_THAT(recording(), testing::ElementsAre("pause", "stop"));
  EXPECT_FALSE(data().hasVideoToShare());
}

}  // namespace
