#pragma once

#include <vector>

#include "gameplay/game_super_object.h"

namespace game {

// A block that turns a quarter turn with every rotor tick, carrying the tiles around it. Placed inert for
// now.
class RotorController : public GameSuperObject {
 public:
  // Told before it is placed.
  void UpdateWithDirection(int turn) { direction = turn; }
  void AddTile(GameSuperObject& tile) { tiles.emplace_back(tile); }

  int direction = 1;                                   // +1 clockwise, -1 the other way
  std::vector<engine::Handle<GameSuperObject>> tiles;  // the tiles it carries

 protected:
  void OnRemove(bool /*addEffect*/) override { tiles.clear(); }
};

void BuildRotorTemplate(engine::GameObject& root);

}  // namespace game
