/*
 * Declares the skin component, whose public frame lists are filled when the template is built and
 * then chosen by state.
 */
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "gameplay/player/player_state.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

// The worn mask's picture on the player, flipping through the frames of the character's state.
class PlayerSkin : public engine::Component {
 public:
  using Frames = std::vector<engine::Sprite>;

  void UpdatePlayerState(PlayerState s);
  void UpdateFrames(float deltaTime);
  PlayerState pState() const { return pState_; }
  int spriteIndex() const { return spriteIndex_; }
  // Looks the renderer up on first use and keeps it; null if the object has none.
  engine::SpriteRenderer* sr();
  bool disabled();
  void setDisabled(bool disabled);

  Frames spritesArrive;
  Frames spritesIdle;
  Frames spritesJump;
  Frames spritesLongJump;
  Frames spritesRun;
  // Frames per second; has to be above zero, as it is used as a divisor.
  float animationRate = 10;

 private:
  void Start() override;
  const Frames* FramesOf(PlayerState s) const;
  void Show(int index);

  PlayerState pState_ = PlayerState::Undefined;
  // Points into one of this component's own lists and is null until a state is set.
  const Frames* sprites_ = nullptr;
  int spriteIndex_ = 0;
  float spritesUpdateTime_ = 0;
  float spritesUpdateTimeInit_ = 0.1f;
  engine::Handle<engine::SpriteRenderer> sr_;
};

}  // namespace game
