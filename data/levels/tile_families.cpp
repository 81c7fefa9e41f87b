/*
 * Answers which family a tile code belongs to, its number there, where it points and what replaces
 * it in a mirrored or enemy-free section. Each answer depends on the code alone; there is no
 * state, so calls may come in any order. The family numbers are worked out from the numeric values
 * of LevelTileType: monkey triggers and portals follow one another, while light balls and snakes
 * lie a tileset row apart. Renumbering that type therefore changes the results here.
 */
#include "data/levels/tile_families.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace game {
namespace {

using enum LevelTileType;

// Light balls and snakes take one row of the tileset per number.
constexpr int kTilesetRow = 12;
constexpr int kMaxMonkeys = 3;

// Every code of LevelTileType, in its order; keep the two in step.
constexpr LevelTileType kKnownTiles[] = {
    None, Enter, Exit, Wall, Star, WallEmpty, BonusDoor, Ice, Spikes, CloseBrick, MonkeysTrigger1,
    MonkeysTrigger2, MonkeysTrigger3, Coin, LightBallTrigger1, LightBall1, Dot, LightBallTrigger2, LightBall2,
    ZoneExit, LightBallTrigger3, LightBall3, PortalH1, PortalH2, PortalH3, PortalH4, PortalH5, PortalH6,
    PortalH7, TramplinDR, TramplinDL, LightBallTrigger4, LightBall4, PortalV1, PortalV2, PortalV3, PortalV4,
    PortalV5, PortalV6, PortalV7, TramplinUR, TramplinUL, LightBallTrigger5, LightBall5, CannonLeft,
    CannonRight, BatRight, BatLeft, PlatformRight, PlatformLeft, SnakeEnter1, SnakeExit1, SnakeTrigger1,
    LightBallTrigger6, LightBall6, CannonUp, BatUp, BatDown, PlatformUp, PlatformDown, SnakeEnter2,
    SnakeExit2, SnakeTrigger2, CannonDown, MSpikes, Fish, SnakeEnter3, SnakeExit3, SnakeTrigger3, RotationCW,
    RotationCCW, BonusTeethRight, BonusWall, BonusTeethLeft, SnakeEnter4, SnakeExit4, SnakeTrigger4,
    TimerWall, SnakeEnter5, SnakeExit5, SnakeTrigger5, SnakeEnter6, SnakeExit6, SnakeTrigger6,
    PowerupCoinAddict, PowerupFreeze, PowerupMagnet, PowerupScoreBoost, Player,
};

// Each pair is listed once and serves both directions. Tiles that point straight up or down need
// no partner, since swapping left and right leaves them as they are.
constexpr std::pair<LevelTileType, LevelTileType> kMirrorPartners[] = {
    {TramplinDR, TramplinDL}, {TramplinUR, TramplinUL},      {CannonLeft, CannonRight},
    {BatRight, BatLeft},      {PlatformRight, PlatformLeft}, {BonusTeethRight, BonusTeethLeft},
};

// Gives the 1-based number of `tile` among `count` codes spaced `stride` apart from `first`, or 0.
// With stride 12 and count 6, offset 24 gives 3, offset 13 is between members and gives 0, and
// offset 72 is past the end and gives 0. Negative offsets must be ruled out first: -24 also
// divides evenly and would give -1.
int NumberInFamily(LevelTileType tile, LevelTileType first, int stride, int count) {
  const int offset = static_cast<int>(tile) - static_cast<int>(first);
  return offset >= 0 && offset % stride == 0 && offset / stride < count ? offset / stride + 1 : 0;
}

}  // namespace

bool IsKnownTile(LevelTileType tile) {
  // Searches the list instead of comparing with a lowest and highest code, so gaps in the
  // numbering count as unknown.
  return std::find(std::begin(kKnownTiles), std::end(kKnownTiles), tile) != std::end(kKnownTiles);
}

bool IsWallLike(LevelTileType tile) {
  return tile == Wall || tile == WallEmpty || tile == Spikes || tile == MSpikes || tile == BonusWall;
}

bool IsBat(LevelTileType tile) {
  return tile == BatRight || tile == BatLeft || tile == BatUp || tile == BatDown;
}

bool IsCannon(LevelTileType tile) {
  return tile == CannonRight || tile == CannonLeft || tile == CannonUp || tile == CannonDown;
}

bool IsPlatform(LevelTileType tile) {
  return tile == PlatformRight || tile == PlatformLeft || tile == PlatformUp || tile == PlatformDown;
}

bool IsTramplin(LevelTileType tile) {
  return tile == TramplinDR || tile == TramplinDL || tile == TramplinUR || tile == TramplinUL;
}

bool IsTeeth(LevelTileType tile) {
  return tile == BonusTeethRight || tile == BonusTeethLeft;
}

bool IsRotor(LevelTileType tile) {
  return tile == RotationCW || tile == RotationCCW;
}

bool JoinsRotor(LevelTileType tile) {
  // The last portal pair stays put, so that a portal can stand right beside a rotor.
  const int pair = PortalPair(tile);
  // Portal pairs 1 to 6 join and pair 7 does not. The test for more than 0 is needed because 0,
  // the answer for a tile that is no portal, is also below kPortalPairs.
  return tile == Wall || tile == Spikes || IsTramplin(tile) || IsCannon(tile) ||
         (pair > 0 && pair < kPortalPairs);
}

int MonkeysCount(LevelTileType tile) {
  // The number in the family is itself the count: MonkeysTrigger3 answers 3.
  return NumberInFamily(tile, MonkeysTrigger1, 1, kMaxMonkeys);
}

int PortalPair(LevelTileType tile) {
  // The H and V portals form two separate runs, so the start is chosen by which side of PortalV1
  // the code is on. PortalH3 and PortalV3 both answer 3.
  return NumberInFamily(tile, tile < PortalV1 ? PortalH1 : PortalV1, 1, kPortalPairs);
}

int LightBallPair(LevelTileType tile) {
  // Balls and triggers are numbered alike, so LightBall2 and LightBallTrigger2 both answer 2 and
  // can be matched by number.
  return NumberInFamily(tile, LightBall1, kTilesetRow, kLightBallPairs);
}

int LightBallTriggerPair(LevelTileType tile) {
  return NumberInFamily(tile, LightBallTrigger1, kTilesetRow, kLightBallPairs);
}

int SnakeEnterNumber(LevelTileType tile) {
  // Enter, exit and trigger tiles of one snake answer the same number, each counted from its own
  // first code.
  return NumberInFamily(tile, SnakeEnter1, kTilesetRow, kStorySnakes);
}

int SnakeExitNumber(LevelTileType tile) {
  return NumberInFamily(tile, SnakeExit1, kTilesetRow, kStorySnakes);
}

int SnakeTriggerNumber(LevelTileType tile) {
  return NumberInFamily(tile, SnakeTrigger1, kTilesetRow, kStorySnakes);
}

TileStep TileDirection(LevelTileType tile) {
  switch (tile) {
    case BatRight:
    case CannonRight:
    case PlatformRight:
      return {1, 0};
    case BatLeft:
    case CannonLeft:
    case PlatformLeft:
      return {-1, 0};
    case BatUp:
    case CannonUp:
    case PlatformUp:
      return {0, 1};
    case BatDown:
    case CannonDown:
    case PlatformDown:
      return {0, -1};
    // Springboards and teeth point diagonally, one step on both axes; teeth have only the two
    // upward directions.
    case TramplinUR:
    case BonusTeethRight:
      return {1, 1};
    case TramplinUL:
    case BonusTeethLeft:
      return {-1, 1};
    case TramplinDR:
      return {1, -1};
    case TramplinDL:
      return {-1, -1};
    default:
      return {};
  }
}

LevelTileType Mirrored(LevelTileType tile) {
  // No tile is in two pairs, so the first match is the only one, and mirroring twice gives back
  // the original tile.
  for (const auto& [one, other] : kMirrorPartners) {
    if (tile == one) return other;
    if (tile == other) return one;
  }
  return tile;
}

LevelTileType WithoutEnemy(LevelTileType tile) {
  // Bats leave an empty tile, while the other hazards turn into solid wall. Platforms,
  // springboards and teeth are not replaced.
  if (IsBat(tile)) return None;
  return tile == Spikes || tile == MSpikes || tile == Fish || IsCannon(tile) ? Wall : tile;
}

}  // namespace game
