#pragma once

#include "tools/levels/common/grid.h"

// What a tile means to a dash.
namespace tools {

// Nothing flies through it.
inline bool IsSolid(Tile tile) {
  return game::IsWallLike(tile) || game::IsCannon(tile) || game::IsRotor(tile) || game::IsPlatform(tile) ||
         tile == Tile::Fish || game::SnakeEnterNumber(tile) || game::SnakeExitNumber(tile);
}

inline bool IsDeadly(Tile tile) {
  return tile == Tile::Spikes || game::IsTeeth(tile) || game::LightBallPair(tile);
}

// The builder puts a coin on monkey and snake triggers, so they count for the all-dots prize too.
inline bool IsPickup(Tile tile) {
  return tile == Tile::Dot || tile == Tile::Coin || tile == Tile::Star || game::MonkeysCount(tile) ||
         game::SnakeTriggerNumber(tile);
}

// Open, and does nothing to what moves over it.
inline bool IsFloor(Tile tile) {
  return tile == Tile::None || tile == Tile::Enter || IsPickup(tile);
}

// Touching it ends the player's way through the level.
inline bool IsWayOut(Tile tile) {
  return tile == Tile::Exit || tile == Tile::ZoneExit || tile == Tile::BonusDoor;
}

}  // namespace tools
