#pragma once

#include <array>

#include "gameplay/game_super_object.h"

namespace game {

class PlatformController;

// One brick of a moving platform; the platform moves, colours and animates it.
class PlatformBrickController : public GameSuperObject {
 public:
  engine::Handle<PlatformController> pController;

  void setNeighbours(const std::array<bool, 4>& value) { neighbours_ = value; }
  bool hasNeighbourTop() const { return neighbours_[0]; }
  bool hasNeighbourLeft() const { return neighbours_[1]; }
  bool hasNeighbourRight() const { return neighbours_[2]; }
  bool hasNeighbourBottom() const { return neighbours_[3]; }

 private:
  std::array<bool, 4> neighbours_{};  // top, left, right, bottom
};

void BuildPlatformBrickTemplate(engine::GameObject& root);

}  // namespace game
