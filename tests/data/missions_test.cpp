/*
 * Checks the three mission slots, from their stored text to progress, claims and refills. A slot
 * is stored as type:tier:progress, and the tests write that text straight into Keys to set up a
 * state, act through dm(), then compare the text or the MissionInfo fields. Claimed missions
 * collect under a second key in the same form, and refills are drawn against it.
 */
#include <set>

#include "tests/data/data_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::Pair;
using Type = MissionType;

class MissionsTest : public DataFixture {
 protected:
  static Text slots() { return Keys::missionsInProgress.Get(); }

  // Everything that a refill of the last slot comes up with.
  static std::set<std::string> Refills(Text active, Text claimed) {
    Keys::missionsCompleted.Set(claimed);
    std::set<std::string> drawn;
    for (int i = 0; i < 100; ++i) {
      Keys::missionsInProgress.Set(active);
      dm().RegenerateMission(2);
      drawn.insert(dm().MissionsInProgress()[2]);
    }
    return drawn;
  }
};

TEST_F(MissionsTest, TheFirstReadStoresTheFirstThree) {
  EXPECT_THAT(dm().ActiveMissionsInfo(), ElementsAre(FieldsAre(Type::CompleteStage, 0, 0, 2, 25, 2),
                                                     FieldsAre(Type::PlayArcade, 0, 0, 1, 25, 0),
                                                     FieldsAre(Type::CollectDots, 0, 0, 500, 25, 0)));
  EXPECT_EQ(slots(), "0:0:0 1:0:0 2:0:0");
}

TEST_F(MissionsTest, EachKindOfProgressGrowsAndResetsInItsOwnWay) {
  Keys::missionsInProgress.Set("0:0:0 6:0:0 2:0:480");
  // The stage mission has goal 2 and is met by stage 2 itself, not by stage 3. Dots add up across
  // runs: 480, 490, 520, 525, 530. Once the points mission is done its 250 stays, even after a run
  // of 900.
  const struct {
    int stage, points, dots;
    const char *afterRun, *afterReset;
    int done;
  } runs[] = {{1, 150, 10, "0:0:1 6:0:150 2:0:490", "0:0:0 6:0:0 2:0:490", 0},
              {3, 199, 30, "0:0:3 6:0:199 2:0:520", "0:0:0 6:0:0 2:0:520", 1},
              {2, 250, 5, "0:0:2 6:0:250 2:0:525", "0:0:2 6:0:250 2:0:525", 3},
              {2, 900, 5, "0:0:2 6:0:250 2:0:530", "0:0:2 6:0:250 2:0:530", 3}};
  for (const auto& run : runs) {
    dm().IncrementMissionProgress(Type::CompleteStage, run.stage);
    dm().IncrementMissionProgress(Type::GainPoints, run.points);
    dm().IncrementMissionProgress(Type::CollectDots, run.dots);
    // Must come before the count: completedMissionsCount also puts unfinished stage and points
    // missions back to 0, as the third comparison shows.
    EXPECT_EQ(slots(), run.afterRun);
    EXPECT_EQ(dm().completedMissionsCount(), run.done);
    EXPECT_EQ(slots(), run.afterReset);
  }
}

TEST_F(MissionsTest, ListenersHearOfClaimsAndOfSpinsThatAdvanceAMission) {
  const auto heard = Record(DataManager::OnMissionComplete);
  // No slot holds a roulette mission yet, so this raises nothing. Later a spin raises -1 and a
  // claim its slot index, while the arcade progress and the claim of slot 3, past the last one,
  // stay silent.
  dm().IncrementMissionProgress(Type::PlayRoulette, 1);
  Keys::missionsInProgress.Set("7:0:0 1:0:0 2:0:0");
  dm().IncrementMissionProgress(Type::PlayArcade, 1);
  dm().IncrementMissionProgress(Type::PlayRoulette, 1);
  dm().CompleteMissionWithIndex(1);
  dm().CompleteMissionWithIndex(3);
  EXPECT_THAT(*heard, ElementsAre(-1, 1));
  EXPECT_EQ(Keys::missionsCompleted.Get(), "1:0:1");
}

TEST_F(MissionsTest, AchievementsCountFeatsOnceAndEverythingElseInFull) {
  for (const auto& [type, value] : {std::pair{Type::CompleteStage, 50},
                                    {Type::CompleteStage, 49},
                                    {Type::CompleteStageNoRevive, 49},
                                    {Type::CompleteStageNoRevive, 45},
                                    {Type::GainPoints, 6999},
                                    {Type::GainPoints, 7000},
                                    {Type::CollectStars, 0},
                                    {Type::CollectDots, 300}}) {
    dm().IncrementMissionProgress(type, value);
  }
  EXPECT_THAT(platform->achievements, ElementsAre(Pair(1, 1), Pair(5, 1), Pair(7, 1), Pair(3, 300)));
}

TEST_F(MissionsTest, ARefillDrawsFromTheLowestOpenTierOfTheTypesNotOnScreen) {
  const Text active = "0:0:0 1:0:0 2:0:500";
  // Type 2 is left out although its own slot is being refilled. With only 6:0 unclaimed, tier 1
  // stays closed for the other types; once every tier 0 is claimed, the unclaimed tier 1 missions
  // come up.
  EXPECT_THAT(Refills(active, ""), ElementsAre("3:0:0", "4:0:0", "5:0:0", "6:0:0", "7:0:0"));
  EXPECT_THAT(Refills(active, "3:0:5 4:0:5 5:0:2 7:0:3"), ElementsAre("6:0:0"));
  EXPECT_THAT(Refills(active, "3:0:5 4:0:5 5:0:2 6:0:200 7:0:3 3:1:10 7:1:5"),
              ElementsAre("4:1:0", "5:1:0", "6:1:0"));
}

TEST_F(MissionsTest, ClaimingOnAndOnUsesEveryTierOnceAndThenRepeatsTheTopOnes) {
  // Six types have seven tiers, one has six and one has five: 53 in all. With 200 claims the later
  // ones must be repeats, and those are not stored twice.
  constexpr std::size_t kAllTiers = 6 * 7 + 6 + 5;
  for (int claim = 0; claim < 200; ++claim) {
    dm().CompleteMissionWithIndex(claim % 3);
    std::set<Type> types;
    for (const MissionInfo& mission : dm().ActiveMissionsInfo()) types.insert(mission.type);
    ASSERT_EQ(types.size(), 3u) << slots();
  }
  EXPECT_EQ(dm().CompletedMissions().size(), kAllTiers);
  const std::string claimed(Keys::missionsCompleted.Get());
  EXPECT_EQ(Split(claimed).size(), kAllTiers);
  EXPECT_THAT(Refills("1:6:0 2:6:0 6:6:0", claimed), ElementsAre("3:5:0", "5:4:0", "7:6:0"));
}

TEST_F(MissionsTest, ARefillWithNoCandidateLeavesTheSlot) {
  // Leaves types 0 to 2, all of them on screen.
  Keys::missionsTypesCount.Set(3);
  EXPECT_THAT(Refills("0:0:0 1:0:0 2:0:500", ""), ElementsAre("2:0:500"));
}

TEST_F(MissionsTest, DamagedSlotsStillGiveThreeMissionsAndNoFreeReward) {
  // Tier 40 lies past the last one but still yields a goal and a reward. Numbers missing after the
  // 7 read as 0, and the missing third slot gets the mission a first launch puts there.
  Keys::missionsInProgress.Set("5:40:1 7");
  EXPECT_THAT(dm().ActiveMissionsInfo(), ElementsAre(FieldsAre(Type::CollectAllDots, 40, 1, 15, 100, 0),
                                                     FieldsAre(Type::PlayRoulette, 0, 0, 3, 25, 0),
                                                     FieldsAre(Type::CollectDots, 0, 0, 500, 25, 0)));
}

}  // namespace
}  // namespace game
