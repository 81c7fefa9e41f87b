/*
 * Checks that a purchase or a reward reaches the disk as a unit. A table row gives the stored keys
 * an action changes, a step that brings the game to the moment before it, and the action itself.
 * The test runs the first step, notes the stored values, starts collecting copies of the store,
 * performs the action and then compares the copies with the values before and after. Rows and test
 * share nothing but the simulation and the game's singletons, so an action has to finish its
 * writes before it returns.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/data_manager.h"
#include "data/keys.h"
#include "data/time_manager.h"
#include "economy/energy/energy_refill_controller.h"
#include "economy/shop/block_mask_controller.h"
#include "economy/shop/shop_masks_controller.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_powerups_controller.h"
#include "economy/wheel/roulette_controller.h"
#include "engine/core/scene.h"
#include "engine/services/preferences.h"
#include "frontend/state/game_state_controller.h"
#include "screens/hub/game_over_controller.h"
#include "screens/missions/mission_node_controller.h"
#include "screens/missions/missions_controller.h"
#include "screens/stage_info/stage_info_controller.h"
#include "tests/scenarios/run_player.h"
#include "tests/support/crash_points.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

using engine::FindObjectOfType;
using Values = std::vector<std::string>;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// The show method comes in as a member pointer, so one helper serves popups of different types. It
// waits for touches as well as for the popup, since the popup's object may exist before the game
// takes input again.
template <class Popup>
Popup& OpenedPopup(test::Simulation& simulation, void (GameStateController::*show)()) {
  (States().*show)();
  EXPECT_TRUE(simulation.RunUntil([] { return FindObjectOfType<Popup>() && States().touchesEnabled(); }));
  return *FindObjectOfType<Popup>();
}

// The hub's shop tab at that page.
ShopPanelController& OpenShop(test::Simulation& simulation, int page) {
  // Stage -1 with the arcade flag means that no story stage is active; the arcade run further down
  // starts with the same -1.
  Data().setActiveStage(-1);
  Data().setArcadeActive(true);
  States().setGameState(GameState::GameOver);
  // The next line uses the controller at once, so the hub needs this second to come up first.
  simulation.Run(1);
  FindObjectOfType<GameOverController>()->BtnShopPressed();
  simulation.Step();
  ShopPanelController& panel = *FindObjectOfType<ShopPanelController>();
  panel.ActivateTab(page);
  simulation.Step();
  return panel;
}

ShopPowerupsController& PowerupsTab(test::Simulation& simulation) {
  OpenShop(simulation, ShopPanelController::kPowerupsTab);
  return *FindObjectOfType<ShopPowerupsController>();
}

// Runs from the hub's play button on, the tutorial done.
void StartStage(test::Simulation& simulation, int stage) {
  test::RunPlayer(simulation).StartStage(stage);
}

GameController& Driver() {
  return *test::RunPlayer::driver();
}

constexpr int kBoughtMask = 1;  // on sale from level 2 for 200 coins
constexpr int kCoinBonusStage = 1;
// Coins are among the keys of the spin, so the wheel has to stop on a prize that pays coins, or
// the check that the key changed would fail.
constexpr float kCooldownOfTheTenCoinSector = 1.66f;
constexpr int kCoinPack = 0;
constexpr int kSpecialOffer = 8;
// Lies 100 seconds before the simulated clock starts, so the offer is already running at launch.
constexpr UnixTime kOfferStart = test::Simulation::kStartUtcSeconds - 100;  // on for a day

// Something the player pays for or earns, with the stored values it changes.
struct Action {
  // Also ends the name of the generated test, so it must be unique in the table and hold no spaces
  // or punctuation.
  std::string name;
  // Preference keys; the test fails if one of them has the same value before and after the action.
  std::vector<std::string> keys;
  // What this step writes is part of the starting state, because the values are noted after it.
  std::function<void(test::Simulation&)> reach;  // to the moment before it
  // Must run the simulation until its last write is done, as the collecting of copies ends right
  // after it returns.
  std::function<void(test::Simulation&)> act;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Action& action, std::ostream* out) {
  *out << action.name;
}

std::string KeyName(const auto& key) {
  return std::string(key.name());
}

// The lambdas capture nothing and look their controllers up when they run, because the screens do
// not exist yet when the table is built.
const std::vector<Action> kActions = {
    {"AMaskBoughtOnItsCard",
     {KeyName(Keys::coinsCount), KeyName(Keys::maskStateValue[kBoughtMask]), KeyName(Keys::activeMaskIndex)},
     [](test::Simulation& simulation) { OpenShop(simulation, ShopPanelController::kMasksTab); },
     [](test::Simulation&) {
       FindObjectOfType<ShopMasksController>()->maskControllers[kBoughtMask]->BtnPressed();
     }},
    {"AMaskWonByAVideo",
     {KeyName(Keys::maskStateValue[kBoughtMask]), KeyName(Keys::activeMaskIndex)},
     [](test::Simulation& simulation) { OpenShop(simulation, ShopPanelController::kMasksTab); },
     [](test::Simulation& simulation) {
       FindObjectOfType<ShopMasksController>()->maskControllers[kBoughtMask]->BtnVd();
       // The reward comes with the plug-in's reply, some frames after the press, so the action
       // lasts until the mask is owned.
       EXPECT_TRUE(simulation.RunUntil([] { return Data().IsMaskPurchased(kBoughtMask); }, 5));
     }},
    {"APowerupUpgrade",
     {KeyName(Keys::coinsCount), KeyName(Keys::pwFreezeLevel)},
     [](test::Simulation& simulation) { PowerupsTab(simulation); },
     [](test::Simulation&) { FindObjectOfType<ShopPowerupsController>()->btnUpgradeFreeze(); }},
    {"AShieldBoughtInTheShop",
     {KeyName(Keys::coinsCount), KeyName(Keys::pwShieldsCount)},
     [](test::Simulation& simulation) { PowerupsTab(simulation); },
     [](test::Simulation&) { FindObjectOfType<ShopPowerupsController>()->btnBuyShield(); }},
    {"AShieldBoughtBeforeAStage",
     {KeyName(Keys::coinsCount), KeyName(Keys::pwShieldsCount)},
     [](test::Simulation& simulation) {
       Data().setActiveStage(0);
       OpenedPopup<StageInfoController>(simulation, &GameStateController::ShowStageInfo);
     },
     [](test::Simulation&) { FindObjectOfType<StageInfoController>()->BtnBuyShieldPressed(); }},
    {"AnEnergyRefill",
     {KeyName(Keys::coinsCount), KeyName(Keys::energyCount)},
     [](test::Simulation& simulation) {
       // Filled to the cap first, so that the next line is a step down from it and not a change
       // between two lower counts.
       Data().setEnergyCount(Data().energyMax());
       Data().setEnergyCount(1);  // leaving the cap starts the energy's clock
       OpenedPopup<EnergyRefillController>(simulation, &GameStateController::ShowEnergyRefill);
     },
     [](test::Simulation&) { FindObjectOfType<EnergyRefillController>()->BtnRefillEnergyPressed(); }},
    {"AMissionsRewardClaimed",
     {KeyName(Keys::coinsCount), KeyName(Keys::missionsInProgress), KeyName(Keys::missionsCompleted)},
     [](test::Simulation& simulation) {
       Keys::missionsInProgress.Set("1:0:999 0:0:0 2:0:0");  // the arcade runs are done
       OpenedPopup<MissionsController>(simulation, &GameStateController::ShowMissions);
     },
     [](test::Simulation&) {
       // Node 0 is pressed, so the finished mission has to be the first entry of the string set
       // above.
       FindObjectOfType<MissionsController>()->missionsNodes[0]->BtnClaimRewardPressed();
     }},
    {"ASpinOfTheWheel",
     {KeyName(Keys::freeSpins), KeyName(Keys::roulettePlaysCount), KeyName(Keys::missionsInProgress),
      KeyName(Keys::coinsCount)},
     [](test::Simulation& simulation) {
       Keys::missionsInProgress.Set("7:0:0 0:0:0 2:0:0");  // a mission of spins
       Data().setFreeSpins(1);
       OpenedPopup<RouletteController>(simulation, &GameStateController::ShowRoulette);
       EXPECT_TRUE(
           simulation.RunUntil([] { return FindObjectOfType<RouletteController>()->buttonsAreActive; }));
     },
     [](test::Simulation& simulation) {
       RouletteController& wheel = *FindObjectOfType<RouletteController>();
       wheel.BtnSpinPressed();
       // Set after the press and before another frame runs, so that a value picked by the press
       // cannot replace it.
       wheel.wheelSpeedCooldown = kCooldownOfTheTenCoinSector;
       // The spin is over when the prize has taken the wheel's place and the buttons work again;
       // ending sooner could miss the writes of the prize.
       EXPECT_TRUE(
           simulation.RunUntil([&] { return !wheel.activeContentIsWheel && wheel.buttonsAreActive; }));
     }},
    {"ACoinPackBoughtInTheStore",
     {KeyName(Keys::coinsCount), KeyName(Keys::playerType)},
     [](test::Simulation&) {},
     [](test::Simulation&) { Data().IapPurchased(kCoinPack, 0.99f, "EUR"); }},
    {"TheSpecialOfferBought",
     {KeyName(Keys::coinsCount), KeyName(Keys::freeSpins), KeyName(Keys::specialOfferPrefix[kOfferStart]),
      KeyName(Keys::playerType)},
     [](test::Simulation&) {
       Keys::specialOfferTimestamp.Set(kOfferStart);
       // A failed ASSERT leaves this lambda but not the test, which still goes on to the purchase.
       ASSERT_EQ(Data().specialOfferAvailable(), DataManager::kServerOffer);
     },
     [](test::Simulation&) { Data().IapPurchased(kSpecialOffer, 4.99f, "EUR"); }},
    {"AnArcadeRunsResults",
     {KeyName(Keys::bestScore), KeyName(Keys::allScore), KeyName(Keys::missionsInProgress)},
     [](test::Simulation& simulation) {
       Keys::missionsInProgress.Set("6:0:0 1:0:0 2:0:0");  // a mission of points in one run
       // Below the 500 points set further down, so that the run beats the record and the stored
       // best score changes.
       Data().setBestScore(10);
       StartStage(simulation, -1);
       // Set once the run has begun, so that its start cannot reset them.
       Data().setCurrentScore(500);
       Data().setStageDotsCollected(30);
     },
     [](test::Simulation&) { Driver().SaveGameResults(); }},
    {"AStagesResults",
     {KeyName(Keys::storyStages), KeyName(Keys::coinsCount), KeyName(Keys::energyCount),
      KeyName(Keys::allScore), KeyName(Keys::missionsInProgress)},
     [](test::Simulation& simulation) {
       Keys::missionsInProgress.Set("2:0:0 3:0:0 5:0:0");  // dots, stars and a stage with all its dots
       // Stage 0 is completed first because the run is on stage 1, which a finished stage 0 opens.
       Data().StageCompleted(0, 3);
       // The starting values are noted after the stage has begun, so energy paid for the start
       // does not count: completing the stage has to change the energy itself.
       Data().setEnergyCount(5);
       StartStage(simulation, kCoinBonusStage);
       Data().setStageDotsCollected(Data().stageDotsAll());
       Data().setStageStarsCollected(2);
       Data().setCurrentScore(100);
     },
     [](test::Simulation& simulation) {
       Driver().ProcessStageCompleted();
       // The results are worked through over several frames; the pause marks their end.
       EXPECT_TRUE(simulation.RunUntil([] { return Driver().gamePaused(); }, 3));
     }},
};

// A player who has finished the tutorial, has coins to spend and has reached every level, with a publisher's
// plug-in that shows the mask card's video to its end.
class CrashMidActionTest : public testing::TestWithParam<Action> {
 protected:
  CrashMidActionTest() {
    // State and reply are in place before the launch, so the game finds them whenever it asks.
    publisher_.states[kMaskVideo] = "1";
    publisher_.replies.insert({kMaskVideo, {PublisherMethod::SDKCallApp, kMaskVideo}});
    test::LaunchPastIntro(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    Data().setCoinsCount(5000);
    Data().setAllScore(1'000'000);
    // The clock becomes ready some time after the launch. EXPECT is used because ASSERT returns
    // from its function, which a constructor does not allow.
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  // The values come in the order of the keys, so two lists can be compared as a whole. A key not
  // stored yet reads as "absent", which makes its first write count as a change.
  static Values Live(const std::vector<std::string>& keys) {
    Values values;
    for (const std::string& key : keys)
      values.push_back(engine::Service<engine::Preferences>().GetString(key, "absent"));
    return values;
  }

  static constexpr const char* kMaskVideo = "60";

  // Members are built in this order: the simulation exists before the plug-in is installed, and
  // both before the constructor's body launches the game.
  test::Simulation simulation_;
  test::FakePublisherPlugin& publisher_ = test::FakePublisherPlugin::Install();
};

TEST_P(CrashMidActionTest, AKillAtAnyWriteStoresAllOfItOrNone) {
  const Action& action = GetParam();
  action.reach(simulation_);
  const Values before = Live(action.keys);
  // Created after the reach step and before the action, so that the copies cover the writes of the
  // action alone.
  test::CrashPoints points(simulation_.config().dataDir);
  action.act(simulation_);
  const std::vector<Values> copies = test::StoredValues(points.Finish(), action.keys);
  const Values after = Live(action.keys);

  for (std::size_t i = 0; i < action.keys.size(); ++i) {
    // A key that stays the same could not show a half-stored action, so the row would prove less
    // than it claims.
    EXPECT_NE(before[i], after[i]) << action.keys[i] << " is not changed by it";
  }
  // The first and last copies are the two end states; at least one more is needed for a look in
  // between.
  ASSERT_GT(copies.size(), 2u) << "no write was seen";
  EXPECT_EQ(copies.front(), before);
  EXPECT_EQ(copies.back(), after);
  // For the mask at 200 coins, before has 5000 coins and after has 4800 with the mask bought. A
  // copy with 4800 coins and the mask still unsold equals neither list and fails.
  for (std::size_t write = 0; write < copies.size(); ++write) {
    EXPECT_THAT(copies[write], testing::AnyOf(before, after)) << "killed before write " << write;
  }
}

INSTANTIATE_TEST_SUITE_P(PaidAndEarned, CrashMidActionTest, testing::ValuesIn(kActions),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.name; });

}  // namespace
}  // namespace game
