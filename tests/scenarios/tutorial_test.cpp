#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/shop/shop_powerups_controller.h"
#include "economy/wheel/roulette_controller.h"
#include "engine/core/scene.h"
#include "frontend/state/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/hud/game_hud_controller.h"
#include "screens/map/button_arcade_level_controller.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/missions/mission_node_controller.h"
#include "screens/missions/missions_controller.h"
#include "screens/results/stage_results_controller.h"
#include "screens/tutorial/tutorial_mask_controller.h"
#include "tests/scenarios/run_player.h"
#include "tests/scenarios/way_to_exit.h"

namespace game {
namespace {

using engine::FindObjectOfType;

constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

bool Pointing(const TutorialMaskController* mask) {
  return mask && mask->gameObject().activeInHierarchy() && mask->imgHand->activeSelf();
}

template <class Host>
Host* PointingHost() {
  Host* host = FindObjectOfType<Host>();
  return host && Pointing(host->tutorialMask.get()) ? host : nullptr;
}

// Where the pictures go when asked for: CINDER_SCREENSHOTS=docs.
std::optional<std::filesystem::path> ScreenshotFolder() {
  const char* folder = std::getenv("CINDER_SCREENSHOTS");
  if (!folder) return std::nullopt;
  return std::filesystem::path(folder);
}

class TutorialTest : public testing::Test {
 protected:
  // From the first swipe to the exit, by the surest way the level checker knows.
  void PlayToExit(int stageIndex) {
    ASSERT_TRUE(run_.WaitForSwipes());
    const std::vector<SDirection> way = test::WayToExitFrom(stageIndex, test::RunPlayer::player().position());
    ASSERT_FALSE(way.empty());
    for (std::size_t i = 0; i < way.size(); ++i) {
      ASSERT_TRUE(run_.SwipeAndLand(way[i])) << "swipe " << i;
      ASSERT_FALSE(test::RunPlayer::dead()) << "swipe " << i;
    }
    ASSERT_TRUE(test::RunPlayer::finished());
  }

  template <class Host>
  Host& WaitForHand() {
    EXPECT_TRUE(simulation_.RunUntil([] { return PointingHost<Host>() != nullptr; }, 20));
    Host* host = PointingHost<Host>();
    if (!host) throw std::runtime_error("no hand came");
    return *host;
  }

  // The player presses what the hand points at; the stage moves on by one.
  void Press(const engine::GameObject& control, TutorialStage next) {
    simulation_.Tap(control);
    EXPECT_EQ(Data().tutorialStage(), next);
  }

  void Snap(const char* name) {
    if (const auto folder = ScreenshotFolder()) simulation_.Screenshot().Save(*folder / name);
  }

  test::Simulation simulation_;
  test::RunPlayer run_{simulation_};
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughEveryStageFromTheFirstLaunch) {
  test::LaunchPastIntro(simulation_);
  ASSERT_EQ(Data().tutorialStage(), TutorialStage::Controls);
  const int storedShields = Data().pwShieldsCount();

  // Controls: the first run takes right, up, left and down.
  simulation_.Tap(kMiddle);
  ASSERT_TRUE(simulation_.RunUntil([] { return test::RunPlayer::driver() != nullptr; }, 3));
  for (const SDirection swipe : {SDirection::Right, SDirection::Up, SDirection::Left, SDirection::Down}) {
    ASSERT_TRUE(run_.WaitForSwipes());
    ASSERT_TRUE(run_.SwipeAndLand(swipe));
  }
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::Roulette);
  PlayToExit(0);
  simulation_.Run(1.5);
  EXPECT_EQ(Data().lastUnlockedStage(), 1);

  // Roulette: the stage's results, with its all-dots prize, a tutorial spin, then the hand on the wheel.
  StageResultsController& results = WaitForHand<StageResultsController>();
  EXPECT_EQ(Data().tutorSpins(), 1) << "the exit of this stage counts every dot";
  EXPECT_EQ(results.tutorialMask->handPosition(),
            engine::RectTransform::Of(*results.btnPlayRoulette).anchoredPosition() + engine::Vec2(0, 2));
  Press(*results.btnPlayRoulette, TutorialStage::Spin);

  // Spin, PrizeGain, RouletteClose: the tutorial spin is the only one needed.
  RouletteController& wheel = WaitForHand<RouletteController>();
  Snap("tutorial_wheel.png");
  const int freeSpins = Data().freeSpins();
  Press(*wheel.btnSpinTransform, TutorialStage::PrizeGain);
  RouletteController& prizeView = WaitForHand<RouletteController>();
  EXPECT_EQ(Data().tutorSpins(), 0) << "spent when the wheel stopped and paid";
  EXPECT_EQ(Data().freeSpins(), freeSpins);
  Press(*prizeView.btnSpinTransform, TutorialStage::RouletteClose);
  Press(*WaitForHand<RouletteController>().btnCloseTransform, TutorialStage::ExitStage1);
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() == nullptr; }));

  // ExitStage1: the wheel closes over the results, whose exit leads to the hub.
  Press(*WaitForHand<StageResultsController>().btnExit, TutorialStage::Shop);

  // Shop, BuyShield, Story, SecondStage: the hub's steps.
  GameOverController& hub = WaitForHand<GameOverController>();
  Snap("tutorial_shop.png");
  Press(*hub.btnShop, TutorialStage::BuyShield);
  WaitForHand<GameOverController>();
  Press(FindObjectOfType<ShopPowerupsController>()->btnBuyShieldTransform->gameObject(),
        TutorialStage::Story);
  EXPECT_EQ(Data().tutorShields(), 1);
  EXPECT_EQ(Data().pwShieldsCount(), storedShields) << "held for the tutorial";
  Press(*WaitForHand<GameOverController>().btnStory, TutorialStage::SecondStage);
  WaitForHand<GameOverController>();
  const int energy = Data().energyCount();
  ButtonArcadeLevelController& second =
      *hub.scrollStoryController->GetComponent<ScrollLevelsController>()->buttonControllerToUnlock();
  Press(second.gameObject(), TutorialStage::UseShield);
  EXPECT_EQ(Data().activeStage(), 1);

  // UseShield: the second run, played at once, asks for the shield.
  ASSERT_TRUE(simulation_.RunUntil([] { return test::RunPlayer::driver() != nullptr; }, 3));
  ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameActive; }, 3));
  ASSERT_TRUE(run_.WaitForSwipes());
  EXPECT_GT(test::RunPlayer::driver()->tutorPart(), 0);
  simulation_.Run(0.5);
  simulation_.Tap(kMiddle);
  simulation_.Tap(kMiddle);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::ExitStage2);
  EXPECT_EQ(Data().tutorShields(), 0) << "the shield came from the tutorial's";
  EXPECT_EQ(Data().pwShieldsCount(), storedShields);
  PlayToExit(1);
  simulation_.Run(1.5);
  EXPECT_EQ(Data().energyCount(), energy) << "the exit gives the energy back";

  // ExitStage2: the results of the second stage point at their exit.
  ASSERT_EQ(Data().tutorialStage(), TutorialStage::ExitStage2);
  Press(*WaitForHand<StageResultsController>().btnExit, TutorialStage::Missions);

  // Missions, ClaimReward, CloseMissions. (Coins picked up in the runs went straight to the stored balance.)
  const int storedCoins = Data().coinsCount();
  Press(*WaitForHand<GameOverController>().btnMissions, TutorialStage::ClaimReward);
  MissionsController& missions = WaitForHand<MissionsController>();
  Press(*missions.missionsNodes[0]->btnClaimReward, TutorialStage::CloseMissions);
  const int tutorCoins = Data().tutorCoins();
  const int tutorShields = Data().tutorShields();
  EXPECT_GT(tutorCoins, 0) << "the mission's reward at least";
  EXPECT_EQ(Data().coinsCount(), storedCoins) << "tutorial coins stay apart until the end";
  Press(*WaitForHand<MissionsController>().btnCloseTransform, TutorialStage::Complete);

  // Complete: what the tutorial handed out is the player's now.
  EXPECT_TRUE(Data().tutorialComplete());
  EXPECT_EQ(Data().coinsCount(), storedCoins + tutorCoins);
  EXPECT_EQ(Data().pwShieldsCount(), storedShields + tutorShields);
  EXPECT_EQ(Data().tutorCoins(), 0);
  EXPECT_EQ(Data().tutorShields(), 0);
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<MissionsController>() == nullptr; }));
  EXPECT_FALSE(FindObjectOfType<GameOverController>()->tutorialMask->gameObject().activeSelf())
      << "the hub after the second run";

  // The next launch opens the hub, with both stages kept.
  simulation_.Relaunch();
  test::LaunchPastIntro(simulation_);
  EXPECT_EQ(Data().coinsCount(), storedCoins + tutorCoins);
  EXPECT_EQ(Data().lastUnlockedStage(), 2);
  simulation_.Tap(kMiddle);
  EXPECT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));
}

// Leaving before the end: the next launch starts the tutorial again, with only the first stage open.
TEST_F(TutorialTest, ARelaunchInTheMiddleStartsTheTutorialAgain) {
  test::LaunchPastIntro(simulation_);
  for (const TutorialStage left : {TutorialStage::Roulette, TutorialStage::BuyShield,
                                   TutorialStage::UseShield, TutorialStage::CloseMissions}) {
    SCOPED_TRACE(static_cast<int>(left));
    Data().StageCompleted(0, 2);
    if (left >= TutorialStage::UseShield) Data().StageCompleted(1, 1);
    Data().setTutorialStage(left);
    Data().setTutorCoins(40);
    Data().setTutorShields(1);
    const int coins = Data().coinsCount();
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
    EXPECT_EQ(Data().tutorialStage(), TutorialStage::Controls);
    EXPECT_EQ(Data().lastUnlockedStage(), 0);
    EXPECT_EQ(Data().coinsCount(), coins) << "nothing of the tutorial's is paid out";
    simulation_.Tap(kMiddle);
    ASSERT_TRUE(simulation_.RunUntil([] { return test::RunPlayer::driver() != nullptr; }, 3));
    EXPECT_EQ(Data().activeStage(), 0);
    ASSERT_TRUE(run_.WaitForSwipes());
    EXPECT_EQ(test::RunPlayer::driver()->tutorStage(), TutorialStage::Controls);
  }
}

}  // namespace
}  // namespace game
