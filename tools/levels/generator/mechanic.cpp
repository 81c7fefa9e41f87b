/*
 * Sorts each tile of a grid under the mechanic it belongs to and gathers these into a set, which
 * keeps itself in story order.
 */
#include "tools/levels/generator/mechanic.h"

namespace tools {
namespace {

Mechanic MechanicOf(Tile tile) {
  if (tile == Tile::Spikes) return Mechanic::Spikes;
  if (tile == Tile::Ice) return Mechanic::Ice;
  if (game::IsTramplin(tile)) return Mechanic::Springboards;
  if (game::PortalPair(tile)) return Mechanic::Portals;
  if (game::IsBat(tile)) return Mechanic::Bats;
  if (game::IsCannon(tile)) return Mechanic::Cannons;
  if (tile == Tile::Fish) return Mechanic::Fish;
  if (tile == Tile::TimerWall) return Mechanic::TimerWalls;
  if (game::IsPlatform(tile)) return Mechanic::Platforms;
  if (game::IsRotor(tile)) return Mechanic::Rotors;
  if (tile == Tile::MSpikes) return Mechanic::PopUpSpikes;
  if (game::LightBallPair(tile)) return Mechanic::LightBalls;
  if (game::MonkeysCount(tile)) return Mechanic::Monkeys;
  if (game::SnakeTriggerNumber(tile)) return Mechanic::Snakes;
  return Mechanic::Plain;
}

}  // namespace

Mechanics MechanicsIn(const Grid& grid) {
  // Plain goes in first so that even a bare grid gives a set with something in it. Bats and spikes
  // together give Plain, Spikes, Bats, so the last entry is the newest.
  Mechanics mechanics{Mechanic::Plain};
  for (const Tile tile : grid.tiles()) mechanics.insert(MechanicOf(tile));
  return mechanics;
}

}  // namespace tools
