#include <cmath>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/keys.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "screens/results/stage_defeat_controller.h"
#include "screens/revive/save_game_controller.h"
#include "screens/stage_info/stage_info_controller.h"
#include "tests/scenarios/run_player.h"

// A run's first frames, at every phase of the frame against the physics step: a 1/60 s frame against a
// 0.02 s step comes back to the same phase every six frames, and in one of the six a frame holds no step at
// all. Whatever stands in the maze when the climber first looks must stand where it belongs by then, not only
// after the first step has placed it.
namespace game {
namespace {

using test::RunPlayer;

constexpr int kPhases = 6;
// How long a player waits, once the swipes are read, before the first swipe: half a second.
constexpr int kPauseFrames = 30;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// Which of the six phases the next frame meets: 0 when it holds no physics step, then 1 to 5 as the time
// past the last step grows by 1/300 s.
int PhaseOfNextFrame() {
  const engine::Time& time = engine::Service<engine::Time>();
  const double sinceStep = time.time() - time.fixedTime();
  return static_cast<int>(std::lround(sinceStep * 300)) % kPhases;
}

int FirstStageWithLava() {
  int stage = 0;
  while (Data().StageInfo(stage).lavaSpeed <= 0) ++stage;
  return stage;
}

void Kill() {
  RunPlayer::player().DamageByObject(RunPlayer::player().transform(), PositionAlign::Player, nullptr);
}

SaveGameController* Dialog() {
  return engine::FindObjectOfType<SaveGameController>();
}

enum class Mode { Story, Arcade };
// How the run begins: from the hub, by the revive dialog's replay, or again after a revive.
enum class Begin { FromTheHub, Restart, Revive };

struct Case {
  Mode mode;
  Begin begin;
};

std::string Name(const testing::TestParamInfo<Case>& info) {
  const std::string mode = info.param.mode == Mode::Story ? "Story" : "Arcade";
  switch (info.param.begin) {
    case Begin::FromTheHub:
      return mode + "FromTheHub";
    case Begin::Restart:
      return mode + "Restart";
    case Begin::Revive:
      return mode + "Revive";
  }
  return mode;
}

class RunStartTest : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    engine::OnLog().Subscribe(this, &RunStartTest::Logged);
    test::LaunchPastIntro(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    Data().setPlayerType(PlayerType::Buyer);  // revives for coins, no video to wait for
    Keys::revivesCount.Set(1'000'000);
    Keys::revivesStoryCount.Set(1'000'000);
    Data().setEnergyCount(1000);
    stage_ = GetParam().mode == Mode::Story ? FirstStageWithLava() : -1;
    while (Data().lastUnlockedStage() < stage_) Data().StageCompleted(Data().lastUnlockedStage(), 0);
  }
  void TearDown() override { engine::OnLog().Unsubscribe(this, &RunStartTest::Logged); }

  // Steps single frames until the next one meets that phase.
  void StepToPhase(int phase) {
    for (int frame = 0; frame < kPhases && PhaseOfNextFrame() != phase; ++frame) simulation_.Step();
    ASSERT_EQ(PhaseOfNextFrame(), phase);
  }

  // Steps until a popup of that kind takes input; false when it does not come.
  template <class Popup>
  bool WaitFor() {
    const bool shown = simulation_.RunUntil(
        [] { return engine::FindObjectOfType<Popup>() && States().touchesEnabled(); }, 5);
    if (!shown) ADD_FAILURE() << "a popup did not come";
    return shown;
  }

  // One frame, noting the phase it meets.
  void Frame() {
    phaseOfThisFrame_ = PhaseOfNextFrame();
    simulation_.Step();
  }

  // Frame by frame until a run starts; answers the phase of the frame it started in.
  int StepUntilARunStarts() {
    startedIn_ = -1;
    for (int frame = 0; frame < 600 && startedIn_ < 0; ++frame) Frame();
    if (startedIn_ < 0) ADD_FAILURE() << "no run started";
    return startedIn_;
  }

  // Frame by frame until the revived climber is back; answers the phase of the frame it came back in.
  int StepUntilBack() {
    for (int frame = 0; frame < 600; ++frame) {
      Frame();
      if (!Dialog() && !RunPlayer::dead()) return phaseOfThisFrame_;
    }
    ADD_FAILURE() << "the climber never came back";
    return -1;
  }

  // Frame by frame through the intro until the swipes are read and on for a player's pause; false as soon as
  // the climber dies.
  bool StandsUntilTheFirstSwipe() {
    const auto dead = [] { return RunPlayer::dead(); };
    if (!simulation_.RunUntil([&] { return dead() || RunPlayer::driver()->touchesEnabled; }, 10))
      return false;
    for (int frame = 0; frame < kPauseFrames && !dead(); ++frame) simulation_.Step();
    return !dead();
  }

  // Begins a run in this test's way, the frame of the last tap or state change in that phase; answers the
  // phase of the frame that the run began in, or -1.
  int BeginAt(int phase) {
    GameController* previous = RunPlayer::driver();
    switch (GetParam().begin) {
      case Begin::FromTheHub:
        if (previous) {
          States().setGameState(GameState::GameOver);
          simulation_.Run(1);
        }
        Data().setActiveStage(stage_);
        StepToPhase(phase);
        States().setGameState(GameState::GameActive);
        return StepUntilARunStarts();
      case Begin::Restart:
        if (!previous) RunPlayer(simulation_).StartStage(stage_);
        if (stage_ < 0) {
          Kill();
          if (!WaitFor<SaveGameController>()) return -1;
          StepToPhase(phase);
          simulation_.Tap(*Dialog()->btnReplay);
        } else {
          // With no revive left a story death ends in the defeat, whose replay asks again through the
          // stage's card.
          Keys::revivesStoryCount.Set(0);
          Kill();
          if (!WaitFor<StageDefeatController>()) return -1;
          simulation_.Tap(*engine::FindObjectOfType<StageDefeatController>()->btnRestartTransform);
          if (!WaitFor<StageInfoController>()) return -1;
          StepToPhase(phase);
          simulation_.Tap(*engine::FindObjectOfType<StageInfoController>()->btnPlay);
        }
        return StepUntilARunStarts();
      case Begin::Revive:
        if (!previous) RunPlayer(simulation_).StartStage(stage_);
        // Risen lava, which the revive has to lower before the climber is back; risen from the same phase
        // each time, so that the revive takes as many frames each time.
        StepToPhase(0);
        RunPlayer::driver()->ActivateLava(true);
        simulation_.Run(2);
        Kill();
        // The segment may change as coins are spent; a buyer is offered the coins, never a video.
        Data().setPlayerType(PlayerType::Buyer);
        Data().setCoinsCount(1'000'000);
        if (!WaitFor<SaveGameController>()) return -1;
        if (Dialog()->screenIndex() != SaveGameController::kScreenCoins) {
          ADD_FAILURE() << "the dialog offers no revive for coins but screen " << Dialog()->screenIndex();
          return -1;
        }
        StepToPhase(phase);
        simulation_.Tap(*Dialog()->btnSaveCoinsTransform);
        return StepUntilBack();
    }
    return -1;
  }

  void Logged(engine::LogLevel, std::string_view line) {
    if (line == "StartGame") startedIn_ = phaseOfThisFrame_;
  }

  test::Simulation simulation_;
  int stage_ = -1;
  int phaseOfThisFrame_ = -1;
  int startedIn_ = -1;
};

// Begun at each phase of the frame before in turn until the runs have begun in all six; a revive takes longer
// as the arcade lava grows faster, so that one phase before may not lead to the same phase each time.
TEST_P(RunStartTest, NoClimberDiesBeforeTheFirstSwipeWhateverThePhaseOfItsFirstFrame) {
  constexpr int kAttempts = 4 * kPhases;
  std::set<int> phasesMet;
  for (int attempt = 0; attempt < kAttempts && static_cast<int>(phasesMet.size()) < kPhases; ++attempt) {
    const int met = BeginAt(attempt % kPhases);
    ASSERT_GE(met, 0);
    SCOPED_TRACE("a run begun in phase " + std::to_string(met));
    phasesMet.insert(met);
    ASSERT_TRUE(StandsUntilTheFirstSwipe()) << "the climber died before it moved";
    const engine::Transform& lava = *RunPlayer::player().lavaTransform;
    if (lava.gameObject().activeSelf()) {
      EXPECT_NEAR(lava.position().y,
                  RunPlayer::player().transform().position().y - 10.5f * DataManager::tileSize, 0.01f)
          << "the surface stands 10.5 tiles below the climber";
    }
  }
  EXPECT_EQ(static_cast<int>(phasesMet.size()), kPhases)
      << "every phase, the one whose first frame holds no step included";
}

INSTANTIATE_TEST_SUITE_P(, RunStartTest,
                         testing::Values(Case{Mode::Story, Begin::FromTheHub},
                                         Case{Mode::Story, Begin::Restart}, Case{Mode::Story, Begin::Revive},
                                         Case{Mode::Arcade, Begin::FromTheHub},
                                         Case{Mode::Arcade, Begin::Restart},
                                         Case{Mode::Arcade, Begin::Revive}),
                         Name);

}  // namespace
}  // namespace game
