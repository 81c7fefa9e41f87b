/*
 * Drives the pause popup in a simulated game, frame by frame, and checks what its buttons, the
 * back key and the mute switches do to the run, the saved score and the sounds. A case starts a
 * run, opens the popup through the heads-up display, calls a button's handler and then steps the
 * simulation until the expected state is reached. Game state is reached through singletons and
 * scene lookups, so cases that loop relaunch the game in between. The second fixture leaves the
 * popup out and exercises the sound controller's pause, resume, mute and stop on their own.
 */
#include "screens/pause/pause_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/publisher/zizivir.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/popups/confirm_exit_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/screen_rect.h"

namespace game {
namespace {

using engine::AudioSource;
using engine::FindObjectOfType;

// Time advances in whole frames, so tolerances below are given as multiples of this one.
constexpr double kFrame = test::Simulation::kFrameSeconds;
// The heads-up display's 3-2-1, from ResumeGame to the run going on: 2.71 s of waits, each rounded up to
// whole frames.
constexpr double kCountdown = 2.8;

GameStateController& States() {
  return *GameStateController::instance;
}

// Null while no pause popup is in the scene; the tests use that as the sign that it has closed.
PauseController* Pause() {
  return FindObjectOfType<PauseController>();
}

// Dereferences the lookup at once, so it may be called only while a run with its display is in the
// scene.
GameHudController& Hud() {
  return *FindObjectOfType<GameHudController>();
}

class PauseTest : public test::RunFixture {
 protected:
  // A stage of -1 starts the endless run.
  void StartRun(bool story) {
    Start(story ? LavaStage() : -1);
    simulation_.Run(1.5);  // past the intro, input on
  }

  // A new launch, so that no popup of the case before stays open.
  void Relaunch() {
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
  }

  // Pauses from the heads-up display and waits until the popup takes input.
  PauseController& Open() {
    Hud().BtnPausePressed();
    // The popup is in the scene before it takes input, so waiting for its existence alone would
    // hand back one that is still coming in.
    EXPECT_TRUE(simulation_.RunUntil([] { return Pause() && States().touchesEnabled(); }, 1));
    return *Pause();
  }

  // Checks before stepping, so a condition that already holds gives 0, and one that turns true in
  // the third step gives 3 * kFrame. At the limit it returns about that limit, which makes the
  // caller's comparison fail instead of hanging the test.
  double SecondsUntil(const std::function<bool()>& condition, double limit = 6) {
    double t = 0;
    while (!condition() && t < limit) {
      simulation_.Step();
      t += kFrame;
    }
    return t;
  }

  // Installed while the fixture object is constructed, and so before SetUp and the test body run.
  test::FakePublisherPlugin& publisher_ = test::FakePublisherPlugin::Install();
};

TEST_F(PauseTest, AStoryPauseNamesTheStageAndHasNoReplay) {
  for (const bool story : {true, false}) {
    SCOPED_TRACE(story ? "story" : "endless");
    StartRun(story);
    PauseController& pause = Open();
    EXPECT_EQ(pause.lblHeader->textKey(), story ? "str.stageValue" : "str.pause.title");
    if (story) {
      // Stages are counted from 0 in the data and from 1 on screen: stage 0 must read 1.
      EXPECT_THAT(pause.lblHeader->text(), testing::HasSubstr(std::to_string(data().activeStage() + 1)));
    }
    EXPECT_EQ(pause.btnReplayTransform->activeSelf(), !story);
    const float exitX = engine::RectTransform::Of(*pause.btnExitTransform).anchoredPosition().x;
    const float resumeX = engine::RectTransform::Of(*pause.btnResumeTransform).anchoredPosition().x;
    // With the replay button hidden, the two that remain stand 18 to either side of their anchor.
    // The endless layout is not pinned here.
    if (story) {
      EXPECT_EQ(exitX, -18);
      EXPECT_EQ(resumeX, 18);
    }
    // The popup is still open at this point; without a new launch the next lookup could find this
    // one.
    Relaunch();
  }
}

// The 3-2-1 after a pause stands clear of the climber, on every shape of the screen: above it, or below it
// when the climber stands high.
TEST_F(PauseTest, TheCountdownLeavesTheClimberInView) {
  struct Case {
    bool story;
    float width;
  };
  // The endless run is tried at one width only; the story run goes through the whole list of
  // widths.
  std::vector<Case> cases{{false, 540}};
  for (const float width : test::kScreenWidths) cases.push_back({true, width});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.story ? "story, " : "endless, ") + std::to_string(c.width));
    // The screen gets its size before the run starts, so the run is set up for the shape under
    // test.
    engine::FitScreenTo({c.width, 960});
    StartRun(c.story);
    // The first height puts the climber level with the camera, the second 0.9 world units above
    // it, which should send the countdown below.
    for (const float climberAboveMiddle : {0.0f, 0.9f}) {
      SCOPED_TRACE(climberAboveMiddle);
      Open();
      const engine::Camera& camera = *engine::Camera::main();
      const engine::Vec2 at = player().transform().position();
      // Moved while the game is paused, and only vertically, so that the countdown has to place
      // itself by the new height.
      player().transform().setPosition({at.x, camera.transform().position().y + climberAboveMiddle});
      Pause()->BtnResumePressed();
      double shown = 0;
      // The popup takes 0.35 s to hide and the countdown about 2.8 s, 3.15 s together; the loop
      // lasts 3.3 s and so sees the whole of it.
      for (double t = 0; t < kCountdown + 0.5; t += kFrame) {
        simulation_.Step();
        const engine::GameObject& box = Hud().bgTimerTransform->gameObject();
        // The box is inactive while the popup hides and again after the countdown, and there is
        // nothing to compare then.
        if (!box.activeInHierarchy()) continue;
        shown += kFrame;
        const engine::Vec2 middle = player().transform().position();
        // The climber is taken as a square of one tile around its position. Its two opposite
        // corners are projected to the screen and span the rectangle that must stay free.
        const engine::Vec2 half{tile() / 2, tile() / 2};
        const engine::Vec2 low = camera.WorldToScreenPoint(middle - half);
        const engine::Vec2 high = camera.WorldToScreenPoint(middle + half);
        const engine::Rect climber{low.x, low.y, high.x - low.x, high.y - low.y};
        const engine::Rect countdown = test::ScreenRectOf(box);
        // An assertion rather than an expectation: the first bad frame ends the test instead of
        // repeating the same message for each frame that follows.
        ASSERT_FALSE(countdown.Overlaps(climber)) << t << " s after the resume";
        ASSERT_TRUE(test::Inside(countdown, engine::ScreenRect()));
        ASSERT_FALSE(countdown.Overlaps(test::ScreenRectOf(Hud().blockTopTransform->gameObject())));
      }
      // Without this, a countdown that stayed hidden would pass, since each frame would have been
      // skipped.
      EXPECT_GT(shown, 2) << "the countdown was seen";
    }
    Relaunch();
  }
}

TEST_F(PauseTest, EachButtonClosesWithItsCodeAndSavesOnlyWhatItShould) {
  struct Case {
    const char* button;
    bool story;
    std::function<void(PauseController&)> press;
    std::function<bool()> result;
    // Includes the popup's hide of 0.35 s; going back to the run adds the countdown, 0.35 + 2.8 =
    // 3.15 s.
    double seconds;  // from the press
    // True where the endless run is given up at once. The story buttons only open a confirmation,
    // so nothing is saved yet.
    bool saves;
  };
  const auto running = [] { return !test::RunPlayer::driver()->gamePaused(); };
  const auto inHub = [] { return States().gameState() == GameState::GameOver; };
  const auto confirming = [] { return FindObjectOfType<ConfirmExitController>() != nullptr; };
  // A fresh run is told from the paused one by its driver not taking input yet, as during the
  // intro.
  const auto newRun = [] { return !Pause() && !test::RunPlayer::driver()->touchesEnabled; };
  const Case cases[] = {
      {"resume", false, [](PauseController& p) { p.BtnResumePressed(); }, running, 0.35 + kCountdown, false},
      {"close", true, [](PauseController& p) { p.BtnClosePressed(); }, running, 0.35 + kCountdown, false},
      {"exit, endless", false, [](PauseController& p) { p.BtnExitPressed(); }, inHub, 0.35, true},
      {"replay, endless", false, [](PauseController& p) { p.BtnReplayPressed(); }, newRun, 0.35, true},
      {"exit, story", true, [](PauseController& p) { p.BtnExitPressed(); }, confirming, 0.35, false},
      {"replay, story", true, [](PauseController& p) { p.BtnReplayPressed(); }, confirming, 0.35, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    StartRun(c.story);
    data().setCurrentScore(9);
    // Read before the press, so that the check below measures what this one press adds: 9 when the
    // run is given up, 0 otherwise.
    const std::int64_t before = data().allScore();
    PauseController& pause = Open();
    c.press(pause);
    // No step lies between the press and this check: the press itself must switch the input off,
    // so that a second one finds nothing to act on while the popup hides.
    EXPECT_FALSE(States().touchesEnabled());
    const double took = SecondsUntil(c.result);
    // Each wait is rounded up to whole frames, and several follow one another, hence the allowance
    // of three frames.
    EXPECT_NEAR(took, c.seconds, 3 * kFrame) << took;
    EXPECT_EQ(data().allScore(), before + (c.saves ? 9 : 0));
    Relaunch();
  }
}

TEST_F(PauseTest, ResumeShowsTheRunOverlayAndCloseLeavesItHidden) {
  for (const bool resume : {true, false}) {
    StartRun(false);
    PauseController& pause = Open();
    EXPECT_FALSE(Zizivir::instance->obj->activeSelf()) << "hidden while the popup is open";
    resume ? pause.BtnResumePressed() : pause.BtnClosePressed();
    // Checked without a step in between, so the overlay has to change in the press and not after
    // the hide.
    EXPECT_EQ(Zizivir::instance->obj->activeSelf(), resume);
    Relaunch();
  }
}

TEST_F(PauseTest, TheBackKeyIsTheExitOnlyOnceInputIsOnAndTheTutorialIsDone) {
  struct Case {
    const char* when;
    double afterOpening;
    TutorialStage tutorial;
    bool exits;
  };
  // The popup is still coming in at 0.2 s and open at 0.6 s. The middle row differs from the last
  // only in the tutorial stage, so it shows that the tutorial alone is enough to refuse the key.
  for (const Case c : {Case{"coming in", 0.2, TutorialStage::Complete, false},
                       Case{"in the tutorial", 0.6, TutorialStage::UseShield, false},
                       Case{"open", 0.6, TutorialStage::Complete, true}}) {
    SCOPED_TRACE(c.when);
    StartRun(true);
    // Presses the button directly, because Open would wait for the input and the first case needs
    // the time before that.
    Hud().BtnPausePressed();
    data().setTutorialStage(c.tutorial);
    simulation_.Run(c.afterOpening);
    simulation_.PressBackKey();
    // Longer than the 0.35 s hide, so an accepted key has closed the popup by now.
    simulation_.Run(0.5);
    EXPECT_EQ(FindObjectOfType<ConfirmExitController>() != nullptr, c.exits);
    EXPECT_EQ(Pause() == nullptr, c.exits);
    Relaunch();
  }
}

TEST_F(PauseTest, TheSwitchesStoreTheMutesAndShowThem) {
  StartRun(false);
  PauseController& pause = Open();
  // The button's first child holds two icons: the first is shown while the sound is on, the second
  // while it is muted. Exactly one of them should be active.
  const auto shown = [](const engine::Handle<engine::GameObject>& button) {
    const auto icons = button->transform().children()[0]->children();
    return std::pair(icons[0]->gameObject().activeSelf(), icons[1]->gameObject().activeSelf());
  };
  EXPECT_EQ(shown(pause.btnSoundTransform), std::pair(true, false));
  pause.BtnSoundPressed();
  pause.BtnMusicPressed();
  EXPECT_TRUE(data().muteSound());
  EXPECT_TRUE(data().muteMusic());
  EXPECT_EQ(shown(pause.btnSoundTransform), std::pair(false, true));
  EXPECT_EQ(shown(pause.btnMusicTransform), std::pair(false, true));
  // The same press works both ways, so a second one takes the mute off again.
  pause.BtnSoundPressed();
  EXPECT_FALSE(data().muteSound());
}

TEST_F(PauseTest, EachOpeningAsksForItsInterstitialAfterTwoSeconds) {
  publisher_.states = {{"165", "1"}};
  StartRun(false);
  for (int opening = 1; opening <= 2; ++opening) {
    Open().BtnResumePressed();
    simulation_.Run(2.5);
    // The count has to equal the number of openings, 1 and then 2, so an opening that asks twice
    // fails just as one that does not ask.
    EXPECT_EQ(publisher_.Count("165"), opening);
    // After 2.5 s the 3.15 s of hide and countdown are not over yet; this lets the run go on
    // before the next pause.
    simulation_.Run(3);
  }
}

// What the pause does to the sound effects of the run.
TEST_F(PauseTest, EffectsHeldByThePauseAreStoppedByItsHideAndNotBroughtBack) {
  StartRun(false);
  const engine::AudioClip* clip = engine::LoadAudioClip("Audio/jingle_0");
  // Played as a loop, so it cannot end by itself during the wait of more than 3 s and pass for one
  // that was stopped.
  AudioSource* effect = SoundController::instance->PlayAudioClip(clip, 1, 1, true);
  PauseController& pause = Open();
  EXPECT_TRUE(effect->isPaused());
  pause.BtnResumePressed();
  simulation_.Run(0.35 + kCountdown + 0.1);
  EXPECT_FALSE(effect->isPlaying());
  // Neither playing nor paused means stopped; a merely paused effect could still be resumed later.
  EXPECT_FALSE(effect->isPaused());
}

class PausedSoundTest : public testing::Test {
 protected:
  PausedSoundTest() {
    // Members are constructed before this body runs, so the simulation already exists when the
    // object is added.
    engine::NewObject("sound").AddComponent<SoundController>();
    clip_ = engine::LoadAudioClip("Audio/jingle_0");
  }
  static SoundController& sound() { return *SoundController::instance; }

  test::Simulation simulation_;
  const engine::AudioClip* clip_ = nullptr;
};

TEST_F(PausedSoundTest, APausedEffectKeepsTheRestOfItsSoundForTheResume) {
  AudioSource* effect = sound().PlayAudioClip(clip_, 1, 1, false);
  simulation_.Run(0.2);
  sound().PauseAllSounds();
  simulation_.Run(clip_->length() + 1);  // longer than the clip, while paused
  sound().ResumeAllSounds();
  // Asked for at volume 1, the effect plays at 0.8.
  EXPECT_FLOAT_EQ(effect->volume(), 0.8f) << "not silent on resuming";
  // Of the clip 0.2 s was heard before the pause, so length - 0.2 is left. This stops 0.1 s short
  // of that end, where the effect must still be audible; the last 0.1 s below reaches it.
  simulation_.Run(clip_->length() - 0.2 - 0.1);
  EXPECT_FLOAT_EQ(effect->volume(), 0.8f);
  simulation_.Run(0.1);
  EXPECT_EQ(effect->volume(), 0) << "silenced at its end as ever";
}

TEST_F(PausedSoundTest, UnmutingDuringThePauseBringsBackNothingThePauseHolds) {
  AudioSource* effect = sound().PlayAudioClip(clip_, 1, 1, true);
  sound().PauseAllSounds();
  // Turning the mute on and off inside the pause must not restart the loop: unmuting lifts the
  // mute, while the pause goes on holding the effect.
  DataManager::Instance()->setMuteSound(true);
  DataManager::Instance()->setMuteSound(false);
  EXPECT_TRUE(effect->isPaused()) << "still held by the pause";
  sound().ResumeAllSounds();
  EXPECT_TRUE(effect->isPlaying());

  // Muted before the pause, unmuted in it: the loop waits for the end of the pause too.
  DataManager::Instance()->setMuteSound(true);
  sound().PauseAllSounds();
  DataManager::Instance()->setMuteSound(false);
  EXPECT_TRUE(effect->isPaused());
  // Stopping ends the pause's hold as well, so the effect does not remain paused, waiting for a
  // resume.
  sound().StopAllSounds();
  EXPECT_FALSE(effect->isPlaying());
  EXPECT_FALSE(effect->isPaused());
}

}  // namespace
}  // namespace game
