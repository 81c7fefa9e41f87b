/*
 * Keeps the climber's appearance: its skin, fades, colour blinks, trail and short effects.
 * CreateSkin picks the skin, and UpdateLook then advances frames, fade and blink once per call.
 * Fade and blink share one sprite colour: the fade writes only alpha, and the blink writes the
 * colour while keeping that alpha, so both can run together.
 */
#include "data/data_manager.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite_renderer.h"
#include "frontend/tween/animator2d.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_skin.h"
#include "gameplay/player/player_trail_controller.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/world_objects.h"

namespace game {

// Gives null when no template is set, so callers that need the object, such as SetShieldActive,
// have to provide for that.
engine::GameObject* PlayerController::AddEffect(const ObjectRef& effectTemplate, engine::Transform* parent,
                                                engine::Vec2 at) {
  if (!effectTemplate) return nullptr;
  return WorldObjects::Take(*effectTemplate, parent, at);
}

void PlayerController::CreateSkin() {
  activeMaskIndex_ = DataManager::Instance()->activeMaskIndex();
  if (playerSkinsTemplates.empty()) return;
  // Clamps the saved index to the list: with 15 skins, -1 gives the first and 20 gives the last.
  const std::size_t index =
      std::min(static_cast<std::size_t>(std::max(activeMaskIndex_, 0)), playerSkinsTemplates.size() - 1);
  if (!playerSkinsTemplates[index]) return;
  engine::GameObject& skin = engine::Instantiate(*playerSkinsTemplates[index], &transform());
  skin.transform().setLocalPosition({});
  skin.SetActive(true);
  pSkin_ = skin.GetComponent<PlayerSkin>();
  if (!pSkin_) return;
  pSkin_->animationRate = 10;
  if (pSkin_->sr()) pSkin_->sr()->setColor(mainColor);
}

// Counts as fully opaque while there is no skin or renderer.
float PlayerController::opacity() const {
  PlayerSkin* skin = pSkin_.get();
  return skin && skin->sr() ? skin->sr()->color().a : 1;
}

void PlayerController::UpdateOpacity(float a) {
  if (pSkin_ && pSkin_->sr()) pSkin_->sr()->setColor(pSkin_->sr()->color().WithAlpha(a));
}

// Starts from the current opacity, so a new fade can take over from an unfinished one without a
// jump. fadeTime_ always runs from 1 to 0; the factor scales it to the wanted duration.
void PlayerController::FadeTo(float opacityTarget, float time) {
  fadeTimeFactor_ = 1 / time;
  fadePrev_ = opacity();
  fadeDelta_ = opacityTarget - fadePrev_;
  fadeTime_ = 1;
}

void PlayerController::BlinkWithColor(engine::Color bColor) {
  pColorAnimationPhase_ = 0;
  pColorAnimationRestTime_ = pColorAnimationTime_[0];
  pColor_ = mainColor;
  pColorAnimationTargetColor_ = bColor;
  pColorAnimationDeltaColor_ = bColor - mainColor;
  blinkColor_ = true;
}

// Runs in two phases, towards the blink colour and back to the main one. Each colour is the target
// minus a shrinking share of the difference, so it starts at the old colour and ends on the
// target.
void PlayerController::UpdateBlink() {
  if (!blinkColor_) return;
  if (pColorAnimationRestTime_ <= 1e-5f) {
    if (pColorAnimationPhase_ == 0) {
      pColorAnimationPhase_ = 1;
      pColorAnimationRestTime_ = pColorAnimationTime_[1];
      pColorAnimationTargetColor_ = mainColor;
      // Measured from the colour actually reached, so the way back starts without a jump.
      pColorAnimationDeltaColor_ = mainColor - pColor_;
    } else {
      blinkColor_ = false;
      pColor_ = mainColor;
    }
  }
  if (blinkColor_ && pColorAnimationRestTime_ > 0) {
    pColorAnimationRestTime_ = std::max(pColorAnimationRestTime_ - deltaTime(), 0.0f);
    const float e = Animator2d::ProgressFactorWithTime(
        pColorAnimationRestTime_ / pColorAnimationTime_[static_cast<std::size_t>(pColorAnimationPhase_)],
        Easing::easeInOut);
    pColor_ = pColorAnimationTargetColor_ - pColorAnimationDeltaColor_ * e;
  }
  if (pSkin_ && pSkin_->sr()) pSkin_->sr()->setColor(pColor_.WithAlpha(pSkin_->sr()->color().a));
}

void PlayerController::UpdateLook() {
  if (pSkin_) pSkin_->UpdateFrames(deltaTime());
  if (fadeTime_ > 0) {
    fadeTime_ = std::max(fadeTime_ - deltaTime() * fadeTimeFactor_, 0.0f);
    // Squared, the change starts slowly: a fade from 1 to 0 is still at 0.75 halfway through.
    const float left = 1 - fadeTime_;
    UpdateOpacity(fadePrev_ + fadeDelta_ * left * left);
  }
  UpdateBlink();
}

// Holds at most one trail at a time, and notes where the climber stands as the point the trail
// starts from.
void PlayerController::AttachTrail() {
  if (trailController_ || !trailTemplate) return;
  engine::GameObject* trail = WorldObjects::Take(*trailTemplate, &transform(), {});
  if (!trail) return;
  trail->transform().setLocalRotation(0);
  trailController_ = trail->GetComponent<PlayerTrailController>();
  trailFrom_ = transform().position();
  trailFromLength_ = 0;
}

void PlayerController::DetachTrail() {
  if (!trailController_) return;
  // Moved to the climber's parent, the trail stays behind as the climber goes on. Dropping the
  // handle lets AttachTrail take a new one while the old one shrinks.
  trailController_->transform().SetParent(transform().parent(), true);
  trailController_->setDetached(true);
  trailController_ = nullptr;
}

void PlayerController::EnablePlayerSkin() {
  if (pSkin_) pSkin_->gameObject().SetActive(true);
}

}  // namespace game
