/*
 * Checks what the data store derives from a few stored values: levels from the lifetime score,
 * stages from a text of records, and masks and zones from tuning lists. The tests work through
 * dm(), usually setting a value and reading back what follows from it. Story progress is one text
 * with a record per stage, separated by spaces: the stars, then ":1" once the stage's spin has
 * been gained. Where the number of stages matters, LoadLevels runs first.
 */
#include <set>

#include "tests/data/data_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;

using ProgressTest = DataFixture;

TEST_F(ProgressTest, TheLifetimeScoreGivesTheLevelAndTheBar) {
  // The pairs sit on both sides of a threshold: 999 is still level 1 and 1000 is level 2. Level 20
  // is the last, and the final score does not fit in 32 bits, so the total has to stay 64 bits
  // wide.
  for (const auto& [score, level] : {std::pair<std::int64_t, int>{-1, 1},
                                     {999, 1},
                                     {1000, 2},
                                     {7'645'578, 19},
                                     {7'645'579, 20},
                                     {5'000'000'000, 20}}) {
    dm().setAllScore(score);
    EXPECT_EQ(dm().allScore(), score);
    EXPECT_EQ(dm().playerLevel(), level) << score;
  }
  EXPECT_EQ(dm().NextLevelProgressOnLevel(2, 2300), 0.5f);
  // Level 2 starts at 1000, so 500 would give a negative share and is held at 0, as 9000 is held
  // at 1. The last level has no next one, and its bar is full even at score 0.
  EXPECT_EQ(dm().NextLevelProgressOnLevel(2, 500), 0);
  EXPECT_EQ(dm().NextLevelProgressOnLevel(2, 9000), 1);
  EXPECT_EQ(dm().NextLevelProgressOnLevel(20, 0), 1);
}

TEST_F(ProgressTest, OnlyTheFinalLevelOfARiseIsReportedButEveryZoneIs) {
  dm().setAllScore(999);
  // One rise from level 1 to level 6 gives a single event. The extra point after it changes no
  // level and gives none.
  dm().setAllScore(31'738);
  dm().setAllScore(31'739);
  dm().setMaxZone(12);
  EXPECT_THAT(platform->events, ElementsAre("reached_level 0006 0", "reached_zone 0012 0"));
}

TEST_F(ProgressTest, CompletingAStageKeepsTheBestStarsAndOpensTheNext) {
  LoadLevels(3);
  // In "2 0", finishing stage 1 with 3 stars replaces its record and appends a "0" for the stage
  // it opens. Fewer stars than before change nothing, and a stage without a record, such as 2 or
  // -1 there, is ignored. Stage 2 is the last of the three loaded, so finishing it appends no
  // record and sets the animation to 2.
  const struct {
    const char* before;
    int stage, stars;
    const char* after;
    int animation;
  } cases[] = {{"", 0, 0, "0 0", 1},        {"2 0", 1, 3, "2 3 0", 1},     {"2 0", 0, 1, "2 0", 0},
               {"1:1 0", 0, 3, "3:1 0", 0}, {"3 3 0", 2, 1, "3 3 1 0", 2}, {"2 0", 2, 3, "2 0", 0},
               {"2 0", -1, 3, "2 0", 0}};
  for (const auto& [before, stage, stars, after, animation] : cases) {
    dm().setStoryStages(before);
    dm().setAnimateNextStage(0);
    dm().StageCompleted(stage, stars);
    EXPECT_EQ(dm().storyStages(), after) << before << " at " << stage;
    EXPECT_EQ(dm().animateNextStage(), animation) << before << " at " << stage;
  }
}

TEST_F(ProgressTest, StageRecordsAnswerOnlyForTheirOwnStage) {
  dm().setStoryStages("3:1 junk 2");
  // Stage 0 already has its mark, and 3 and -1 have no record, so only stage 2 changes. The
  // unreadable record counts as 0 stars but keeps its text and its place, or later stages would
  // shift.
  for (const int stage : {0, 2, 3, -1}) dm().SetStageSpinGained(stage);
  EXPECT_EQ(dm().storyStages(), "3:1 junk 2:1");
  EXPECT_THAT(dm().stagesStars(), ElementsAre(3, 0, 2));
  EXPECT_EQ(dm().lastUnlockedStage(), 2);
  EXPECT_TRUE(dm().StageSpinGained(2));
  for (const int stage : {-1, 1, 3}) {
    EXPECT_EQ(dm().StageStars(stage), 0) << stage;
    EXPECT_FALSE(dm().StageSpinGained(stage)) << stage;
  }
}

TEST_F(ProgressTest, AMaskIsForSaleFromItsLevelUntilItIsBought) {
  dm().setAllScore(31'737);
  EXPECT_FALSE(dm().IsMaskUnlocked(3));
  dm().setAllScore(31'738);
  // IsMaskUnlocked means for sale: the level is reached and the mask is not yet bought, so the
  // purchase turns it false again.
  EXPECT_TRUE(dm().IsMaskUnlocked(3));
  dm().PurchaseMask(3);
  dm().UnlockMask(3);
  EXPECT_TRUE(dm().IsMaskPurchased(3));
  EXPECT_FALSE(dm().IsMaskUnlocked(3));

  dm().UnlockMask(4);
  EXPECT_FALSE(dm().IsMaskPurchased(4));
  EXPECT_TRUE(dm().IsMaskPurchased(0));
  EXPECT_FALSE(dm().IsMaskUnlocked(12));
  EXPECT_EQ(dm().MaskUnlockCost(12), 5000);
}

TEST_F(ProgressTest, ThePrizeBoxGivesEachPrizeMaskOnce) {
  std::multiset<int> won;
  // The multiset would show a mask that was drawn twice. Each draw is bought at once, which takes
  // it out of the next draw, and -1 answers when none is left.
  for (int i = 0; i < 5; ++i) dm().PurchaseMask(*won.insert(dm().maskLockedAny()));
  EXPECT_THAT(won, ElementsAre(10, 11, 12, 13, 14));
  EXPECT_EQ(dm().maskLockedAny(), -1);
}

TEST_F(ProgressTest, PerksAreReadWithOrWithoutAStrength) {
  using Type = MaskFeatureType;
  EXPECT_THAT(dm().MaskFeatures(3),
              ElementsAre(MaskFeature(Type::MoreCoins, 20), MaskFeature(Type::NoSnakes, 0)));
  EXPECT_THAT(dm().MaskFeatures(13), ElementsAre(MaskFeature(Type::MoreBoosters, 40)));
  // An unknown mask yields one None entry, not an empty list.
  EXPECT_THAT(dm().MaskFeatures(99), ElementsAre(MaskFeature(Type::None, 0)));
}

TEST_F(ProgressTest, TheActiveStageStopsAtTheLastLoadedOne) {
  LoadLevels(3);
  // Three stages have the indices 0 to 2, so 3 becomes 2, while -1 passes through unchanged.
  for (const auto& [asked, kept] : {std::pair{1, 1}, {3, 2}, {-1, -1}}) {
    dm().setActiveStage(asked);
    EXPECT_EQ(dm().activeStage(), kept);
  }
  dm().MoveSectionOfTypeBack(SectionType::Easy, 0);
  EXPECT_EQ(dm().SectionInfo({SectionType::Easy, 0}).size(), 26u);
}

TEST_F(ProgressTest, LateZonesReadTheLastTuningEntry) {
  EXPECT_EQ(dm().SectionsCountInZone(9), 28);
  EXPECT_EQ(dm().snakeCyclesMax(2), 2);
  EXPECT_EQ(dm().snakeCyclesMax(9), 3);
  EXPECT_EQ(dm().monkeyCooldown(9), 5.0f);
  EXPECT_TRUE(dm().IsBonusZoneEnabled(1));
  EXPECT_FALSE(dm().IsBonusZoneEnabled(2));
  EXPECT_EQ(dm().SectionsCountInBonusZone(2), 6);
}

TEST_F(ProgressTest, ZoneWeightsBecomeATableThatIsNeverEmpty) {
  // Each section index is repeated as often as its weight, so 0, 0, 1, 2 stands for the weights 2,
  // 1, 1.
  EXPECT_THAT(dm().zoneSectionChances(1), ElementsAre(0, 0, 1, 2));
  EXPECT_THAT(dm().zoneSectionChances(9),
              testing::AllOf(testing::SizeIs(100), testing::Contains(5).Times(30)));
  // The first two zones have five and seven weights and the third has only zeros, so all three
  // fall back to a table holding just 0. In the fourth, -5 adds nothing and the weight 2 at index
  // 4 gives 4, 4.
  Keys::zoneSectionChances.Set("0:1:1:1:1 0:1:1:1:1:1:1 0:0:0:0:0:0 -5:0:0:0:2:0");
  for (const int zone : {0, 1, 2}) EXPECT_THAT(dm().zoneSectionChances(zone), ElementsAre(0)) << zone;
  EXPECT_THAT(dm().zoneSectionChances(3), ElementsAre(4, 4));
}

}  // namespace
}  // namespace game
