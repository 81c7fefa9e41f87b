/*
 * Pins the tile code tables by running codes 0 to 255 through the family functions and comparing
 * whole results. Members turns one numbering function into a map from code to number, so a code
 * wrongly added to a family fails a test just as a missing one does. The mirroring and enemy
 * removal tests sweep the same range, while the rotor test looks only at the edge between two
 * portal pairs.
 */
#include "data/levels/tile_families.h"

#include <gmock/gmock.h>

#include <map>

namespace game {
namespace {

using enum LevelTileType;
using Numbers = std::map<int, int>;

// Every code that the family numbers, with its number.
Numbers Members(int (*numberOf)(LevelTileType)) {
  Numbers members;
  for (int code = 0; code < 256; ++code) {
    // Zero means that the code is outside the family, which is why numbering has to start at 1.
    if (const int number = numberOf(static_cast<LevelTileType>(code))) members[code] = number;
  }
  return members;
}

TEST(TileFamilies, NumberExactlyTheirOwnCodes) {
  EXPECT_EQ(Members(MonkeysCount), (Numbers{{13, 1}, {14, 2}, {15, 3}}));
  // Two codes 12 apart share each pair number: 49 and 61 are both pair 1, 55 and 67 both pair 7.
  EXPECT_EQ(Members(PortalPair), (Numbers{{49, 1},
                                          {50, 2},
                                          {51, 3},
                                          {52, 4},
                                          {53, 5},
                                          {54, 6},
                                          {55, 7},
                                          {61, 1},
                                          {62, 2},
                                          {63, 3},
                                          {64, 4},
                                          {65, 5},
                                          {66, 6},
                                          {67, 7}}));
  EXPECT_EQ(Members(LightBallTriggerPair), (Numbers{{23, 1}, {35, 2}, {47, 3}, {59, 4}, {71, 5}, {83, 6}}));
  EXPECT_EQ(Members(LightBallPair), (Numbers{{24, 1}, {36, 2}, {48, 3}, {60, 4}, {72, 5}, {84, 6}}));
  // Each snake takes three codes in a row, and the next snake starts 12 later: number 3 enters at
  // 104, exits at 105 and is triggered at 106.
  EXPECT_EQ(Members(SnakeEnterNumber), (Numbers{{80, 1}, {92, 2}, {104, 3}, {116, 4}, {128, 5}, {140, 6}}));
  EXPECT_EQ(Members(SnakeExitNumber), (Numbers{{81, 1}, {93, 2}, {105, 3}, {117, 4}, {129, 5}, {141, 6}}));
  EXPECT_EQ(Members(SnakeTriggerNumber), (Numbers{{82, 1}, {94, 2}, {106, 3}, {118, 4}, {130, 5}, {142, 6}}));
}

TEST(TileFamilies, MirroringTurnsEveryDirectionAndNothingElse) {
  for (int code = 0; code < 256; ++code) {
    const auto tile = static_cast<LevelTileType>(code);
    const TileStep direction = TileDirection(tile);
    EXPECT_EQ(TileDirection(Mirrored(tile)), (TileStep{-direction.x, direction.y})) << code;
    EXPECT_EQ(Mirrored(Mirrored(tile)), tile) << code;
    // A code may change only if its direction has a sideways part; one that points straight up or
    // down, or nowhere, must map to itself.
    EXPECT_EQ(Mirrored(tile) == tile, direction.x == 0) << code;
  }
}

TEST(TileFamilies, EnemyRemovalWallsUpHazardsAndClearsBats) {
  Numbers changed;
  for (int code = 0; code < 256; ++code) {
    const int after = static_cast<int>(WithoutEnemy(static_cast<LevelTileType>(code)));
    if (after != code) changed[code] = after;
  }
  // Only changed codes are collected, so one missing here must come back as it went in. That
  // includes the results 3 and 0, so removing enemies twice gives the same as once.
  EXPECT_EQ(changed, (Numbers{{8, 3},
                              {73, 3},
                              {74, 3},
                              {85, 3},
                              {97, 3},
                              {98, 3},
                              {102, 3},
                              {76, 0},
                              {77, 0},
                              {88, 0},
                              {89, 0}}));
}

TEST(TileFamilies, TheLastPortalPairNeverJoinsARotor) {
  EXPECT_TRUE(JoinsRotor(PortalV6));
  EXPECT_FALSE(JoinsRotor(PortalH7));
  EXPECT_FALSE(JoinsRotor(PortalV7));
}

}  // namespace
}  // namespace game
