#pragma once

#include "data/levels/level_tile_type.h"

// What tile codes have in common. Numbered families count from 1; 0 answers "not of this family".
namespace game {

inline constexpr int kPortalPairs = 7;
inline constexpr int kLightBallPairs = 6;
inline constexpr int kStorySnakes = 6;

// A step on the tile grid: x to the right, y up.
struct TileStep {
  int x = 0;
  int y = 0;

  bool operator==(const TileStep&) const = default;
};

// Whether the code is one of LevelTileType's; a level file holding any other code is damaged.
bool IsKnownTile(LevelTileType tile);

// The tiles that count as walls for neighbour flags and for the openings of a snake's line.
bool IsWallLike(LevelTileType tile);
bool IsBat(LevelTileType tile);
bool IsCannon(LevelTileType tile);
bool IsPlatform(LevelTileType tile);
bool IsTramplin(LevelTileType tile);
bool IsTeeth(LevelTileType tile);
bool IsRotor(LevelTileType tile);
// Whether a rotor takes the tile along when it touches the rotor or one of its tiles.
bool JoinsRotor(LevelTileType tile);

int MonkeysCount(LevelTileType tile);
int PortalPair(LevelTileType tile);
int LightBallPair(LevelTileType tile);
int LightBallTriggerPair(LevelTileType tile);
int SnakeEnterNumber(LevelTileType tile);
int SnakeExitNumber(LevelTileType tile);
int SnakeTriggerNumber(LevelTileType tile);

// Where a bat, cannon, platform, springboard or teeth tile points; (0, 0) for any other tile.
TileStep TileDirection(LevelTileType tile);

// The tile that takes this one's place in a section mirrored left to right.
LevelTileType Mirrored(LevelTileType tile);
// The tile that takes this one's place in a section played without enemies.
LevelTileType WithoutEnemy(LevelTileType tile);

}  // namespace game
