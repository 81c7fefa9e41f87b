/*
 * Shows the frames that belong to the character's state. UpdatePlayerState chooses a frame list
 * and shows its first picture, and UpdateFrames flips through that list at animationRate.
 */
#include "gameplay/player/player_skin.h"

#include "engine/graphics/sprite_renderer.h"

namespace game {

// Begins with the arrival only if no state was set before the start.
void PlayerSkin::Start() {
  if (pState_ == PlayerState::Undefined) UpdatePlayerState(PlayerState::Arrive);
}

engine::SpriteRenderer* PlayerSkin::sr() {
  if (!sr_) sr_ = GetComponent<engine::SpriteRenderer>();
  return sr_.get();
}

bool PlayerSkin::disabled() {
  return !sr() || !sr()->enabled();
}

void PlayerSkin::setDisabled(bool disabled) {
  if (sr()) sr()->setEnabled(!disabled);
}

const PlayerSkin::Frames* PlayerSkin::FramesOf(PlayerState s) const {
  switch (s) {
    case PlayerState::Arrive:
      return &spritesArrive;
    case PlayerState::Idle:
      return &spritesIdle;
    case PlayerState::Jump:
      return &spritesJump;
    case PlayerState::LongJump:
      return &spritesLongJump;
    case PlayerState::Run:
      return &spritesRun;
    // Undefined has no frames of its own, so the current list stays.
    case PlayerState::Undefined:
      break;
  }
  return sprites_;
}

void PlayerSkin::Show(int index) {
  if (!sprites_ || sprites_->empty() || !sr()) return;
  sr()->setSprite((*sprites_)[static_cast<std::size_t>(index) % sprites_->size()]);
}

void PlayerSkin::UpdatePlayerState(PlayerState s) {
  // Setting the same state again does not restart its animation.
  if (s == pState_) return;
  pState_ = s;
  sprites_ = FramesOf(s);
  spriteIndex_ = 0;
  Show(0);
  // At a rate of 10 a frame lasts 0.1 seconds. A changed rate takes effect with the next change of
  // state.
  spritesUpdateTimeInit_ = spritesUpdateTime_ = 1 / animationRate;
}

void PlayerSkin::UpdateFrames(float deltaTime) {
  spritesUpdateTime_ -= deltaTime;
  if (spritesUpdateTime_ > 0) return;
  // Added rather than reset, so lateness carries over: at -0.02 the next wait is 0.08.
  spritesUpdateTime_ += spritesUpdateTimeInit_;
  if (!sprites_ || sprites_->empty()) return;
  Show(spriteIndex_);
  spriteIndex_ = (spriteIndex_ + 1) % static_cast<int>(sprites_->size());
}

}  // namespace game
