/*
 * Crosses a table of extreme stored values with five flows through the game, one test for each
 * pair. SetUp stores ordinary progress, writes the extreme entries over it, relaunches so that the
 * game loads them, and takes a snapshot of the progress as it then reads. The test plays its flow
 * by taps and swipes and compares a second snapshot with the first. Because the first is taken
 * after loading, an extreme that changes coins or masks by itself does not count as a loss. What a
 * flow may spend is bounded by the constants for the built-in prices.
 */
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "economy/energy/energy_refill_controller.h"
#include "economy/shop/block_mask_controller.h"
#include "economy/shop/shop_masks_controller.h"
#include "economy/shop/shop_panel_controller.h"
#include "economy/shop/shop_powerups_controller.h"
#include "economy/wheel/roulette_controller.h"
#include "engine/core/scene.h"
#include "screens/hub/game_over_controller.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/results/stage_results_controller.h"
#include "screens/revive/save_game_controller.h"
#include "screens/stage_info/stage_info_controller.h"
#include "tests/scenarios/run_player.h"
#include "tests/scenarios/way_to_exit.h"
#include "tests/support/log_capture.h"

// Values that another program, a damaged file or a careless tuning may leave in the saved game, played
// through every screen a player reaches. The sanitizer build stops at the first undefined operation; each
// flow must also end where a player expects and keep everything the player had earned.
namespace game {
namespace {

using engine::FindObjectOfType;
using test::RunPlayer;

constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// 2147483648, the first whole number that no longer fits a 32-bit int.
constexpr std::int64_t kTwoTo31 = std::int64_t{1} << 31;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// A stored value as the file holds it: an INTEGER, a REAL or a TEXT.
using Stored = std::variant<std::int64_t, double, std::string>;

struct Entry {
  const char* key;
  Stored value;
};

// One set of entries written together. The name becomes part of the test's name, so it must be
// unique and made of letters and digits only.
struct Extreme {
  const char* name;
  std::vector<Entry> entries;
};

// Counts and tuning that are integers, and the texts of lists that hold one number.
const char* const kCounts[] = {"zvrn.kcc",   "zvrn.kfs",   "zvrn.kpsh",   "zvrn.kbs",   "zvrn.kmtu",
                               "zvrn.krpct", "zvrn.kami",  "zvrn.kooec",  "zvrn.kmz",   "zvrn.kpsma",
                               "zvrn.ksci",  "zvrn.kscs",  "zvrn.kcach",  "zvrn.kfrch", "zvrn.kmgch",
                               "zvrn.ksbch", "zvrn.krvcn", "zvrn.krvscn", "zvrn.kspcd", "zvrn.kvr"};
// Kept apart from the counts because these are stored as texts: the extremes below pass them
// strings such as "-5", not integers.
const char* const kPrices[] = {"zvrn.kmuc", "zvrn.kpcac", "zvrn.kpfc",  "zvrn.kpmc",
                               "zvrn.kpbc", "zvrn.krvcs", "zvrn.krvscs"};
// These keys are also in kCounts; listed alone, they can be raised while the other counts stay as
// they are.
const char* const kPowerupChances[] = {"zvrn.kcach", "zvrn.kfrch", "zvrn.kmgch", "zvrn.ksbch"};
// The lava's speeds come last: a lava that rises the greatest float in a second stands so high that a revive
// lowers it for ages, though without any undefined step.
const char* const kFloats[] = {"zvrn.kpse",   "zvrn.kpscd",  "zvrn.kcnch",  "zvrn.kbcch", "zvrn.kpwcdi",
                               "zvrn.kpwcdv", "zvrn.kzbcdi", "zvrn.kzbcdv", "zvrn.klsi",  "zvrn.klsm"};
// How many keys at the end of kFloats are lava speeds. FloatsLargest takes the first 10 - 2 = 8
// keys, so a new key belongs before those two.
constexpr std::size_t kLavaSpeeds = 2;

// Gives all the keys the same value, each entry with its own copy.
std::vector<Entry> Each(std::span<const char* const> keys, const Stored& value) {
  std::vector<Entry> entries;
  for (const char* key : keys) entries.push_back({key, value});
  return entries;
}

// Values sit at the edge of a type or just past it. An entry's C++ type decides how it is stored,
// so the same number can be tried as an integer, a real or a text: 2 to the 63rd is written as a
// real because it does not fit std::int64_t.
const Extreme kExtremes[] = {
    {"CoinsAtIntMax", {{"zvrn.kcc", std::int64_t{INT_MAX}}}},
    {"SpinsAtIntMax", {{"zvrn.kfs", std::int64_t{INT_MAX}}}},
    {"ZoneSectionsAtIntMax", {{"zvrn.ksci", std::int64_t{INT_MAX}}, {"zvrn.kscs", std::int64_t{INT_MAX}}}},
    {"PowerupChancesAtIntMax", Each(kPowerupChances, std::int64_t{INT_MAX})},
    {"MaskAtIntMax", {{"zvrn.kami", std::int64_t{INT_MAX}}}},
    {"MaskAtIntMin", {{"zvrn.kami", std::int64_t{INT_MIN}}}},
    {"PricesAtIntMin", Each(kPrices, std::to_string(INT_MIN))},
    {"PricesPastInt", Each(kPrices, std::to_string(kTwoTo31))},
    {"PricesBelowZero",
     [] {
       std::vector<Entry> entries = Each(kPrices, std::string("-5"));
       // These two are stored as integers, so they cannot join the text prices above.
       for (const char* key : {"zvrn.kpsc", "zvrn.kerc"}) entries.push_back({key, std::int64_t{-5}});
       return entries;
     }()},
    {"CoinUnitAtIntMax", {{"zvrn.krmbv", std::int64_t{INT_MAX}}}},
    {"CoinUnitAtIntMin", {{"zvrn.krmbv", std::int64_t{INT_MIN}}}},
    {"CoinUnitAtBillion", {{"zvrn.krmbv", std::int64_t{1'000'000'000}}}},
    {"CoinUnitAt2To63", {{"zvrn.krmbv", 0x1p63}}},
    {"SectorsPastInt",
     {{"zvrn.krc",
       std::string("0:2147483647 0:9223372036854775808 0:-5 1:1 0:2147483648 0:1 0:1 3:2147483647")},
      {"zvrn.krmbn", std::int64_t{INT_MIN}},
      {"zvrn.krmbx", std::int64_t{INT_MAX}}}},
    {"ShieldEffectAtIntMax", {{"zvrn.kpse", std::int64_t{INT_MAX}}}},
    {"ShieldEffectInfinite", {{"zvrn.kpse", kInfinity}}},
    {"SpinCooldownAtIntMax", {{"zvrn.kspcd", std::int64_t{INT_MAX}}}},
    {"EnergyCooldownAtIntMax", {{"zvrn.kecd", std::int64_t{INT_MAX}}}},
    {"PlaysAtIntMax", {{"zvrn.krpct", std::int64_t{INT_MAX}}}},
    {"EnergyCapAndCooldownAtBillion", {{"zvrn.kenm", 1e9}, {"zvrn.kecd", 1e9}}},
    {"SpinCapAndCooldownAtBillion", {{"zvrn.kspmx", 1e9}, {"zvrn.kspcd", 1e9}}},
    {"LifetimeScoreAtLongMax", {{"zvrn.kas", std::to_string(INT64_MAX)}}},
    {"OfferEndingPastInt",
     {{"zvrn.ksots", std::int64_t{1'700'000'000}}, {"zvrn.ksotl", std::int64_t{INT_MAX}}}},
    {"CountsAtIntMax", Each(kCounts, std::int64_t{INT_MAX})},
    {"CountsAtIntMin", Each(kCounts, std::int64_t{INT_MIN})},
    {"CountsAsInfiniteReals", Each(kCounts, kInfinity)},
    {"FloatsInfinite", Each(kFloats, kInfinity)},
    {"FloatsMinusInfinite", Each(kFloats, -kInfinity)},
    {"FloatsLargest", Each(std::span(kFloats).first(std::size(kFloats) - kLavaSpeeds),
                           static_cast<double>(std::numeric_limits<float>::max()))},
    {"MaskPerksAtIntMax",
     {{"zvrn.kami", std::int64_t{2}},
      {"zvrn.kmf2",
       std::string("1:2147483647 2:2147483647 3:2147483647 4:2147483647 5:2147483647 6:2147483647")}}},
};

// gtest finds PrintTo through the argument's namespace and uses it when it prints a parameter;
// without it the raw bytes would be shown.
void PrintTo(const Extreme& extreme, std::ostream* out) {
  *out << extreme.name;
}

enum class Flow { Hub, Story, Arcade, Shop, Wheel };
// Indexed by the value of Flow, so the order must match the enum: Flow::Arcade is 2 and gives
// "Arcade". A new flow needs a name here, a case in the test's switch and a place in the
// instantiation.
constexpr const char* kFlows[] = {"Hub", "Story", "Arcade", "Shop", "Wheel"};

void PrintTo(Flow flow, std::ostream* out) {
  *out << kFlows[static_cast<int>(flow)];
}

// The player's progress before the extremes are written.
constexpr const char* kRecords = "3 2 0";
constexpr int kBestScore = 500;
constexpr std::int64_t kLifetimeScore = 1'000'000;  // every mask's level
constexpr int kCoins = 1000;
constexpr int kOwnedMask = 2;
constexpr int kBoughtMask = 1;  // at level 2, for 200 coins
// The most that each flow may spend at the built-in prices: a mask, an upgrade and a shield, or a revive.
constexpr std::int64_t kShopSpending = 200 + 200 + 150;
constexpr std::int64_t kReviveSpending = 200;
// An upper limit: the arcade run stops waiting earlier if the climber dies.
constexpr int kRunSeconds = 12;

// What the player has earned, as it reads after the extremes are written.
struct Progress {
  std::vector<int> stars;
  int bestScore;
  std::int64_t lifetimeScore;
  std::int64_t coins;
  int shields;
  std::vector<int> ownedMasks;

  // Reads through DataManager and not from the store, so the snapshot holds what the game makes of
  // the stored values.
  static Progress Now() {
    DataManager& data = Data();
    Progress now{data.stagesStars(), data.bestScore(),      data.allScore(),
                 data.coinsCount(),  data.pwShieldsCount(), {}};
    // Masks are visited by rising index, and the list is filled only with those the game reports
    // as purchased.
    for (int mask = 0; mask < DataManager::masksCount(); ++mask) {
      if (data.IsMaskPurchased(mask)) now.ownedMasks.push_back(mask);
    }
    return now;
  }
};

class StoredExtremesTest : public testing::TestWithParam<std::tuple<Extreme, Flow>> {
 protected:
  // The order matters: ordinary progress first, then the extremes, which may overwrite parts of
  // it, then the relaunch that loads both. A failed ASSERT here makes gtest skip the test's body.
  void SetUp() override {
    DataManager& data = Data();
    data.setTutorialStage(TutorialStage::Complete);
    data.setStoryStages(kRecords);
    data.setBestScore(kBestScore);
    data.setAllScore(kLifetimeScore);
    data.setCoinsCount(kCoins);
    data.setPwShieldsCount(2);
    data.PurchaseMask(kOwnedMask);
    data.setPlayerType(PlayerType::Buyer);  // the revive dialog asks for coins, not for a video
    for (const auto& [key, value] : std::get<Extreme>(GetParam()).entries) Store(key, value);
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
    ASSERT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
    // Taken before the tap that leads to the hub, so anything the hub itself changes is part of
    // the comparison.
    before_ = Progress::Now();
    simulation_.Tap(kMiddle);
    ASSERT_TRUE(simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, 3));
  }

  // A variant holds one alternative, so exactly one of the three calls is made. Reals are narrowed
  // to float; infinity, the largest float, 1e9 and 2 to the 63rd all come through unchanged.
  static void Store(const char* key, const Stored& value) {
    engine::Preferences& store = PreferenceStore();
    if (const auto* integer = std::get_if<std::int64_t>(&value)) store.SetInt(key, *integer);
    if (const auto* real = std::get_if<double>(&value)) store.SetFloat(key, static_cast<float>(*real));
    if (const auto* text = std::get_if<std::string>(&value)) store.SetString(key, *text);
  }

  static GameOverController& hub() { return *FindObjectOfType<GameOverController>(); }

  void TapWhenReady(const engine::GameObject& object) {
    ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }, 5));
    simulation_.Tap(object);
    simulation_.Step();
  }

  void BackToTheHub(double limitSeconds) {
    ASSERT_TRUE(
        simulation_.RunUntil([] { return States().gameState() == GameState::GameOver; }, limitSeconds));
    simulation_.Run(4);  // the count-up and whatever it opens
  }

  // Visits both play tabs and opens and closes the energy popup. Nothing is bought or played, so
  // the coins must not rise or fall.
  void LookAround() {
    TapWhenReady(*hub().btnStory);
    simulation_.Run(1);
    TapWhenReady(*hub().btnArcade);
    simulation_.Run(1);
    States().ShowEnergyRefill();
    // The popup is not there at once, so the flow waits for it to appear, and below for it to be
    // gone.
    ASSERT_TRUE(
        simulation_.RunUntil([] { return FindObjectOfType<EnergyRefillController>() != nullptr; }, 1));
    simulation_.Run(2);
    FindObjectOfType<EnergyRefillController>()->BtnClosePressed();
    ASSERT_TRUE(
        simulation_.RunUntil([] { return FindObjectOfType<EnergyRefillController>() == nullptr; }, 2));
  }

  void PlayAStoryStage() {
    // An extreme may leave no energy or a negative amount; one unit lets the flow reach the stage
    // in any case.
    if (Data().energyCount() <= 0) Data().setEnergyCount(1);
    TapWhenReady(*hub().btnStory);
    simulation_.Step();
    TapWhenReady(FindObjectOfType<ScrollLevelsController>()->Button(0).gameObject());
    ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<StageInfoController>() != nullptr; }, 2));
    // Lets the popup's opening finish, with a small margin, before its button is tapped.
    simulation_.Run(PopupController::kShowSeconds + 0.05);
    TapWhenReady(*FindObjectOfType<StageInfoController>()->btnPlay);
    ASSERT_TRUE(run_.WaitForSwipes(15));
    // The route is worked out from where the climber actually stands and must not be empty, or the
    // loop below would pass without a swipe.
    const std::vector<SDirection> way = test::WayToExitFrom(0, RunPlayer::player().position());
    ASSERT_FALSE(way.empty());
    // The climber may reach the exit before the last swipe, so finishing also ends the loop.
    for (std::size_t i = 0; i < way.size() && !RunPlayer::finished(); ++i) {
      ASSERT_TRUE(run_.SwipeAndLand(way[i])) << "swipe " << i;
      ASSERT_FALSE(RunPlayer::dead()) << "swipe " << i;
    }
    ASSERT_TRUE(
        simulation_.RunUntil([] { return FindObjectOfType<StageResultsController>() != nullptr; }, 5));
    simulation_.Run(4);  // the stars, the bar, the prize
    TapWhenReady(*FindObjectOfType<StageResultsController>()->btnExit);
    BackToTheHub(3);
  }

  static void Kill() {
    // The climber's own transform stands in as the source of the damage, so no hazard needs to be
    // near.
    RunPlayer::player().DamageByObject(RunPlayer::player().transform(), PositionAlign::Player, nullptr);
  }

  // The dialog asks once it takes input; its game-over screen closes by itself.
  SaveGameController* WaitForTheReviveDialog() {
    // Either state will do: the game-over screen closes by itself, so waiting only for touches
    // could miss it. EXPECT is used because a function that returns a value cannot use ASSERT; the
    // caller checks for null.
    EXPECT_TRUE(simulation_.RunUntil(
        [] {
          const auto* dialog = FindObjectOfType<SaveGameController>();
          return dialog &&
                 (States().touchesEnabled() || dialog->screenIndex() == SaveGameController::kScreenGameOver);
        },
        5));
    return FindObjectOfType<SaveGameController>();
  }

  // A few swipes, a while of climbing, a death, one revive bought when the coins allow, and a second death
  // that ends the run.
  void PlayAnArcadeRun() {
    TapWhenReady(*hub().btnArcade);
    TapWhenReady(hub().btnPlayArcadeTransform->gameObject());
    ASSERT_TRUE(run_.WaitForSwipes(15));
    for (const SDirection way : {SDirection::Up, SDirection::Left, SDirection::Up, SDirection::Right}) {
      // With extreme tuning the climber may die at any moment, and a death here is a valid start
      // for the revive dialog.
      if (RunPlayer::dead()) break;
      // The result is dropped on purpose: unlike the story route, these swipes are not planned, so
      // one that does not land is no failure.
      run_.SwipeAndLand(way, 3);
    }
    // Long enough for the first power-up to be placed, unless the lava is quicker.
    for (int second = 0; second < kRunSeconds && !RunPlayer::dead(); ++second) simulation_.Run(1);
    // Two passes at most. With 1000 coins and a price of 200 the first pass buys a revive and sets
    // revived; the second pass then leaves through the exit button.
    for (bool revived = false;; revived = true) {
      simulation_.Run(2);
      // The lava or a hazard may have been quicker; otherwise the run is ended here.
      if (!RunPlayer::dead()) Kill();
      SaveGameController* dialog = WaitForTheReviveDialog();
      ASSERT_NE(dialog, nullptr);
      if (dialog->screenIndex() == SaveGameController::kScreenGameOver) break;
      // The exit is taken after one revive, when the dialog does not ask for coins, or when the
      // balance is below the price. This keeps spending within kReviveSpending.
      if (revived || dialog->screenIndex() != SaveGameController::kScreenCoins ||
          Data().coinsCount() < Data().reviveCost()) {
        dialog->BtnExitPressed();
        break;
      }
      simulation_.Tap(*dialog->btnSaveCoinsTransform);
      // Only when the dialog is gone may the next pass look for one, or it would find the old one
      // again.
      ASSERT_TRUE(simulation_.RunUntil([] { return !FindObjectOfType<SaveGameController>(); }, 5));
    }
    BackToTheHub(5);
  }

  static engine::GameObject& Price(const ShopPowerupsController::Rect& group) {
    // The price is a child of the group at a fixed index, and it is the child that takes the tap.
    return group->transform().children()[ShopPowerupsController::kPriceChild]->gameObject();
  }

  // Tries one mask, one upgrade and one shield, then opens the coins tab. Whether a purchase
  // succeeds is not checked here, since an extreme price may rule it out; the test checks the
  // balance afterwards.
  void Shop() {
    TapWhenReady(*hub().btnShop);
    ShopPanelController& panel = *FindObjectOfType<ShopPanelController>();
    simulation_.Run(1);
    TapWhenReady(*FindObjectOfType<ShopMasksController>()->maskControllers[kBoughtMask]->button);
    simulation_.Run(1);
    TapWhenReady(*panel.btnPowerups);
    simulation_.Run(1);
    ShopPowerupsController& powerups = *FindObjectOfType<ShopPowerupsController>();
    TapWhenReady(Price(powerups.btnUpgradeFreezeTransform));
    simulation_.Run(1);
    TapWhenReady(Price(powerups.btnBuyShieldTransform));
    simulation_.Run(1);
    TapWhenReady(*panel.btnCoins);
    simulation_.Run(1);
  }

  void SpinTheWheel() {
    // As with the energy, an extreme may leave no spin, and the flow needs one.
    if (Data().freeSpins() <= 0) Data().setFreeSpins(1);
    TapWhenReady(hub().btnRouletteFullContent->gameObject());
    ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() != nullptr; }, 2));
    RouletteController& wheel = *FindObjectOfType<RouletteController>();
    TapWhenReady(*wheel.btnSpinTransform);
    // The same button serves twice: the first tap spins and ends with the wheel's content
    // replaced, the second brings the wheel back. Each wait needs both the right content and
    // enabled touches, so a tap never falls into the change.
    ASSERT_TRUE(
        simulation_.RunUntil([&] { return !wheel.activeContentIsWheel && States().touchesEnabled(); }, 15));
    TapWhenReady(*wheel.btnSpinTransform);
    ASSERT_TRUE(
        simulation_.RunUntil([&] { return wheel.activeContentIsWheel && States().touchesEnabled(); }, 3));
    simulation_.Run(1);
    TapWhenReady(*wheel.btnCloseTransform);
    // From here on the reference to the wheel must not be used, so the popup is looked up anew.
    ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<RouletteController>() == nullptr; }, 3));
  }

  test::Simulation simulation_;
  // Built on the simulation, so it must be declared after it.
  RunPlayer run_{simulation_};
  Progress before_{};
};

TEST_P(StoredExtremesTest, TheFlowEndsInTheHubAndKeepsWhatWasEarned) {
  const Flow flow = std::get<Flow>(GetParam());
  // Lives to the end of the test, so the lines logged by the flow and by the checks are captured;
  // what SetUp logs comes earlier.
  const test::LogCapture log;  // the extremes are reported; the output stays readable
  switch (flow) {
    case Flow::Hub:
      LookAround();
      break;
    case Flow::Story:
      PlayAStoryStage();
      break;
    case Flow::Arcade:
      PlayAnArcadeRun();
      break;
    case Flow::Shop:
      Shop();
      break;
    case Flow::Wheel:
      SpinTheWheel();
      break;
  }
  // An ASSERT that fails in a flow returns from that function only, so the test has to stop here
  // itself; the comparisons would mean little after half a flow.
  if (HasFatalFailure()) return;
  EXPECT_EQ(States().gameState(), GameState::GameOver);

  const Progress after = Progress::Now();
  EXPECT_TRUE(Data().tutorialComplete());
  // Checked first and fatally, because the loop indexes the new list by the old one's size.
  ASSERT_GE(after.stars.size(), before_.stars.size());
  for (std::size_t stage = 0; stage < before_.stars.size(); ++stage) {
    EXPECT_GE(after.stars[stage], before_.stars[stage]) << "stage " << stage;
  }
  EXPECT_GE(after.bestScore, before_.bestScore);
  EXPECT_GE(after.lifetimeScore, before_.lifetimeScore);
  EXPECT_GE(after.shields, before_.shields);
  EXPECT_THAT(after.ownedMasks, testing::IsSupersetOf(before_.ownedMasks));
  // With 1000 coins before, the shop may leave no less than 1000 - 550 = 450, the arcade 800 and
  // the other flows the full 1000.
  const std::int64_t spending = flow == Flow::Shop     ? kShopSpending
                                : flow == Flow::Arcade ? kReviveSpending
                                                       : 0;
  // Both balances are 64-bit, so the subtraction itself cannot wrap, while a balance that wrapped
  // to a negative number falls far below the limit.
  EXPECT_GE(after.coins, before_.coins - spending) << "a balance neither wraps nor costs more than it buys";
  // The other flows can pay out coins, so this upper limit is kept to the two that cannot. It
  // catches a negative price that adds to the balance.
  if (flow == Flow::Hub || flow == Flow::Shop) {
    EXPECT_LE(after.coins, before_.coins) << "nothing here earns coins, and no price pays them";
  }
  // An extreme can make the balance negative from the start; a balance that was not negative must
  // not become so.
  if (before_.coins >= 0) {
    EXPECT_GE(after.coins, 0);
  }
}

// Joins the two names, as in CoinsAtIntMax_Hub, so that a single pair can be picked with a test
// filter.
std::string CaseName(const testing::TestParamInfo<std::tuple<Extreme, Flow>>& info) {
  return std::string(std::get<Extreme>(info.param).name) + "_" +
         kFlows[static_cast<int>(std::get<Flow>(info.param))];
}

// Combine makes every pair of extreme and flow, so one more entry in kExtremes adds five tests.
INSTANTIATE_TEST_SUITE_P(Extremes, StoredExtremesTest,
                         testing::Combine(testing::ValuesIn(kExtremes),
                                          testing::Values(Flow::Hub, Flow::Story, Flow::Arcade, Flow::Shop,
                                                          Flow::Wheel)),
                         CaseName);

}  // namespace
}  // namespace game
