/*
 * Runs the missions popup inside a simulated game and checks how a mission's description, progress
 * row, icon and claim turn out. The description tests call a static function and need no game; the
 * others share a fixture that launches to the title, opens the popup and waits until it takes
 * touches. Tests that depend on particular missions write Keys::missionsInProgress before Open(),
 * while the row and icon tests hand a MissionInfo straight to a row. Claims and the tutorial are
 * driven by real taps, so those tests wait on game state between steps.
 */
#include "screens/missions/missions_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "data/data_manager.h"
#include "data/time_manager.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/state/game_state_controller.h"
#include "screens/missions/mission_node_controller.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

using engine::FindObjectOfType;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

constexpr float kSmallestIcon = 10;  // canvas units along its longer side

// ---- The description's number suffix ----

struct SuffixCase {
  MissionType type;
  int target;
  bool slavicTable;  // its ".3" text is empty
  std::string key;
};

class MissionDescriptionTest : public testing::TestWithParam<SuffixCase> {};

TEST_P(MissionDescriptionTest, PicksTheFormForTheTarget) {
  const SuffixCase& c = GetParam();
  // Answers only for keys ending in ".3": an empty text stands for the Slavic table, "runs" for
  // the other, and any other key has no text. The emptiness of ".3" is thus the only difference
  // between the two tables.
  const auto texts = [&c](const std::string& key) -> std::optional<std::string> {
    if (key.ends_with(".3")) return c.slavicTable ? "" : "runs";
    return std::nullopt;
  };
  EXPECT_EQ(MissionNodeController::DescriptionKey(c.type, c.target, texts), c.key);
}

// With the empty ".3" text the last digit alone does not decide: 22 takes form 2 but 12 takes form
// 1. With a filled one, 22 takes form 3. CollectDots and CompleteStage get no suffix, whatever the
// target.
INSTANTIATE_TEST_SUITE_P(
    Targets, MissionDescriptionTest,
    testing::Values(SuffixCase{MissionType::PlayArcade, 22, true, "str.mission.description.1.2"},
                    SuffixCase{MissionType::PlayArcade, 12, true, "str.mission.description.1.1"},
                    SuffixCase{MissionType::PlayArcade, 25, true, "str.mission.description.1.1"},
                    SuffixCase{MissionType::PlayRoulette, 3, true, "str.mission.description.7.2"},
                    SuffixCase{MissionType::PlayRoulette, 1, true, "str.mission.description.7.1"},
                    SuffixCase{MissionType::PlayArcade, 1, false, "str.mission.description.1.1"},
                    SuffixCase{MissionType::PlayArcade, 2, false, "str.mission.description.1.2"},
                    SuffixCase{MissionType::PlayRoulette, 22, false, "str.mission.description.7.3"},
                    SuffixCase{MissionType::CollectDots, 500, false, "str.mission.description.2"},
                    SuffixCase{MissionType::CompleteStage, 2, true, "str.mission.description.0"}));

// ---- The popup in the real main scene ----

class MissionsPopupTest : public testing::Test {
 protected:
  // A constructor cannot use the fatal ASSERT macros, so a failed wait is only recorded. The
  // tutorial is marked complete as the default; tests about it set their own stage later.
  MissionsPopupTest() {
    test::LaunchToTitle(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  // Waits for the popup to exist and for touches to be on, because callers tap its buttons as soon
  // as this returns.
  MissionsController& Open() {
    States().ShowMissions();
    EXPECT_TRUE(simulation_.RunUntil([] {
      auto* popup = FindObjectOfType<MissionsController>();
      return popup && States().touchesEnabled();
    }));
    return popup();
  }
  static MissionsController& popup() { return *FindObjectOfType<MissionsController>(); }
  // Looks the row up afresh on each call, so after a claim the same slot gives the replacement
  // row. Call it only while the popup exists, since popup() dereferences the lookup unchecked.
  static MissionNodeController& row(int slot) { return *popup().missionsNodes[slot]; }
  static engine::Vec2 RowPosition(int slot) {
    return engine::RectTransform::Of(row(slot).gameObject()).anchoredPosition();
  }

  test::Simulation simulation_;
};

struct RowCase {
  int subType, current, target;
  std::string progress;
  // The full bar is 54 wide and the rest is in proportion: 250 of 500 gives 27, and 1 of 4 gives
  // 13.5.
  float barWidth;
  bool claimable;
};

// The popup fixture already derives from testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class MissionRowTest : public MissionsPopupTest, public testing::WithParamInterface<RowCase> {};

TEST_P(MissionRowTest, ShowsProgressBarAndClaim) {
  const RowCase& c = GetParam();
  Open();
  MissionInfo mission(MissionType::CollectDots, 0);
  mission.subType = c.subType;
  mission.valueCurrent = c.current;
  mission.valueTarget = c.target;
  mission.reward = 75;
  row(0).setMissionInfo(mission);

  EXPECT_EQ(row(0).lblProgress->text(), c.progress);
  EXPECT_FLOAT_EQ(engine::RectTransform::Of(*row(0).imgProgress).sizeDelta().x, c.barWidth);
  EXPECT_EQ(row(0).lblBtnClaimHeader->textKey(), c.claimable ? "str.mission.claim" : "str.mission.reward");
  EXPECT_EQ(row(0).lblBtnClaimValue->text(), "75@");
  EXPECT_EQ(row(0).btnClaimReward->GetComponent<engine::Button>()->interactable, c.claimable);
  EXPECT_EQ(row(0).btnClaimReward->GetComponent<engine::Image>()->takesTouches, c.claimable);
}

// An exact mission is all or nothing: 2 of 3 still reads "0/1" with an empty bar. A cumulative one
// is capped at its target, so 700 of 500 reads "500/500".
INSTANTIATE_TEST_SUITE_P(Missions, MissionRowTest,
                         testing::Values(RowCase{MissionInfo::kExact, 0, 3, "0/1", 0, false},
                                         RowCase{MissionInfo::kExact, 2, 3, "0/1", 0, false},
                                         RowCase{MissionInfo::kExact, 3, 3, "1/1", 54, true},
                                         RowCase{MissionInfo::kCumulative, 700, 500, "500/500", 54, true},
                                         RowCase{MissionInfo::kCumulative, 250, 500, "250/500", 27, false},
                                         RowCase{MissionInfo::kOneRun, 1, 4, "1/4", 13.5f, false},
                                         // A target of 0 is met: a full bar, not a division by zero.
                                         RowCase{MissionInfo::kCumulative, 0, 0, "0/0", 54, true}));

// Every mission type has its picture, drawn in whole pixels and as large as the icon's place allows: none is
// a stretched mark.
TEST_F(MissionsPopupTest, EveryTypesIconIsAWholePixelPictureOfItsSize) {
  Open();
  // Relies on the types being numbered without gaps from 0 to PlayRoulette; one added after it is
  // not covered until this bound moves.
  for (int type = 0; type <= static_cast<int>(MissionType::PlayRoulette); ++type) {
    SCOPED_TRACE(type);
    row(0).setMissionInfo(MissionInfo(static_cast<MissionType>(type), 0));
    const engine::Image& icon = *row(0).imgIcon;
    ASSERT_TRUE(icon.sprite);
    const engine::Vec2 size = icon.rectTransform().rect().size();
    const engine::Vec2 native = icon.nativeSize();
    const float scale = size.x / native.x;
    EXPECT_FLOAT_EQ(scale, std::round(scale));
    EXPECT_FLOAT_EQ(size.y, native.y * scale) << "not squeezed";
    // Also catches an icon of zero size, which would pass the checks above with a scale of 0.
    EXPECT_GE(std::max(size.x, size.y), kSmallestIcon);
  }
}

TEST_F(MissionsPopupTest, RowsStandInTheirBlocks) {
  Open();
  for (int slot = 0; slot < MissionsController::kSlots; ++slot) {
    // Rows are 44 apart going down: slots 0, 1 and 2 stand at 34, -10 and -54.
    EXPECT_EQ(RowPosition(slot), (engine::Vec2{0, 34 - 44.0f * slot}));
    const engine::GameObject& block = slot % 2 == 1 ? *popup().blockRight : *popup().blockLeft;
    EXPECT_EQ(row(slot).transform().parent(), &block.transform());
    EXPECT_EQ(row(slot).missionIndex(), slot);
  }
  EXPECT_EQ(row(1).missionInfo().type, MissionType::PlayArcade);
}

struct ClaimCase {
  bool tutorial;
  int coins, tutorCoins;
};

class MissionClaimTest : public MissionsPopupTest, public testing::WithParamInterface<ClaimCase> {};

TEST_P(MissionClaimTest, ClaimPaysAndSlidesTheNextMissionIn) {
  Keys::missionsInProgress.Set("0:0:0 1:0:1 2:0:0");  // the endless run of slot 1 is done
  Data().setCoinsCount(10);
  Data().setTutorCoins(0);
  Open();
  // Set after Open(), so the popup opens in its ordinary state and only the claim meets the
  // tutorial stage.
  if (GetParam().tutorial) Data().setTutorialStage(TutorialStage::Story);
  // A handle rather than a reference, because the old row is destroyed during the test and the
  // handle then tests false.
  engine::Handle<MissionNodeController> old = &row(1);
  simulation_.Tap(*row(1).btnClaimReward);

  EXPECT_EQ(Data().coinsCount(), 10 + GetParam().coins);
  EXPECT_EQ(Data().tutorCoins(), GetParam().tutorCoins);
  // Right after the tap both rows exist: the new one already holds the slot, 200 units to the
  // left, while the old one can still be read.
  EXPECT_NE(&row(1), old.get());
  EXPECT_NE(row(1).missionInfo(), old->missionInfo());
  EXPECT_FLOAT_EQ(RowPosition(1).x, -200);
  // Touches come back once the slide is over; by then the old row is gone and the new one rests in
  // its place.
  EXPECT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }));
  EXPECT_FALSE(old);
  EXPECT_EQ(RowPosition(1), (engine::Vec2{0, -10}));
  EXPECT_EQ(Data().CompletedMissions().size(), 1U);
}

// The reward is 25 either way and only the wallet differs: coins go from 10 to 35, or stay at 10
// while the tutor coins go from 0 to 25.
INSTANTIATE_TEST_SUITE_P(Wallets, MissionClaimTest,
                         testing::Values(ClaimCase{false, 25, 0}, ClaimCase{true, 0, 25}));

TEST_F(MissionsPopupTest, ASpinOfTheWheelChangesNoRow) {
  Keys::missionsInProgress.Set("7:0:0 1:0:0 2:0:0");
  Open();
  // Remembers which row objects are shown, so a row rebuilt with equal contents would still be
  // noticed. The list is written out by hand and must cover kSlots entries.
  const engine::Handle<MissionNodeController> before[] = {&row(0), &row(1), &row(2)};
  Data().IncrementMissionProgress(MissionType::PlayRoulette, 1);
  simulation_.Run(1);
  for (int slot = 0; slot < MissionsController::kSlots; ++slot) EXPECT_EQ(&row(slot), before[slot].get());
  EXPECT_TRUE(States().touchesEnabled());
}

TEST_F(MissionsPopupTest, TheTutorialClaimsThenCloses) {
  Keys::missionsInProgress.Set("1:0:1 0:0:0 2:0:0");
  Data().setTutorialStage(TutorialStage::ClaimReward);
  Data().setTutorCoins(0);
  int closed = 0;
  // OnClosed belongs to the class, not to one popup, so it can be subscribed to before Open()
  // creates the popup.
  const auto token = MissionsController::OnClosed.Subscribe([&closed](int) { ++closed; });
  Open();
  EXPECT_TRUE(simulation_.RunUntil([] { return popup().tutorialMask->gameObject().activeSelf(); }));
  // The row to claim is moved out of its block and under the mask.
  EXPECT_EQ(row(0).transform().parent(), &popup().tutorialMask->transform());

  // The back key waits for the tutorial's end.
  simulation_.PressBackKey();
  // Gives a wrongly accepted back key time to close the popup before the check.
  simulation_.Run(0.5);
  ASSERT_NE(FindObjectOfType<MissionsController>(), nullptr);

  simulation_.Tap(*row(0).btnClaimReward);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::CloseMissions);
  EXPECT_EQ(Data().tutorCoins(), 25);
  // The close button is moved under the mask some time after the claim, so the test waits for that
  // before tapping it.
  EXPECT_TRUE(simulation_.RunUntil(
      [] { return popup().btnCloseTransform->transform().parent() == &popup().tutorialMask->transform(); }));
  simulation_.Tap(*popup().btnCloseTransform);
  EXPECT_EQ(Data().tutorialStage(), TutorialStage::Complete);
  // The stage changes with the tap itself, but the popup may take further frames to go.
  EXPECT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<MissionsController>() == nullptr; }));
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(States().touchesEnabled());
  MissionsController::OnClosed.Unsubscribe(token);
}

}  // namespace
}  // namespace game
