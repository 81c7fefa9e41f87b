/*
 * Runs the popup for a newly reached level, from its sound to the return to the game-over state.
 * Opening turns touches off, fills both labels from one level number and plays the sound.
 * ShowRoutine then leaves the burst alone on the dimmed screen before the panel and its text
 * blocks bounce into place. CloseAction resumes the game over and decides whether touches come
 * back.
 */
#include "screens/hub/new_level_controller.h"

#include <string>

#include "data/data_manager.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/tween/animator2d.h"
#include "frontend/visuals/stars_effect_controller.h"

namespace game {
namespace {

constexpr float kMaskAlpha = 0.6f;
constexpr float kMaskSeconds = 0.3f;
constexpr double kEagleSeconds = 0.8;  // in place of the usual 0.2 s before the panel shows
constexpr float kSettleSeconds = 0.06f;
constexpr float kSnapSeconds = 0.03f;
constexpr float kOvershootX = 6;

// Changes x alone and keeps the block's current y. The block must be set and carry an Animator2d,
// as neither is checked.
void MoveX(const PopupController::ObjectRef& block, float x, float seconds, Easing easing) {
  const engine::Vec2 at = engine::RectTransform::Of(*block).anchoredPosition();
  block->GetComponent<Animator2d>()->MoveTo({x, at.y}, seconds, easing);
}

}  // namespace

// Stops at the first mask whose unlock level matches; a level that unlocks none gets the plain
// multiplier text. Both results view string literals, so they outlive the call.
std::string_view NewLevelController::RewardKey(int level) {
  const DataManager& data = *DataManager::Instance();
  for (int i = 0; i < DataManager::masksCount(); ++i) {
    if (data.MaskUnlockLevel(i) == level) return "str.scoreMultXMask";
  }
  return "str.scoreMultX";
}

void NewLevelController::Opening() {
  GameStateController::instance->setTouchesEnabled(false);
  pLevel_ = DataManager::Instance()->playerPrevLevel();
  lblLevelValue->SetParams({std::to_string(pLevel_)});
  lblRewardValue->setTextKey(RewardKey(pLevel_));
  lblRewardValue->SetParams({std::to_string(pLevel_)});
  SoundController::instance->PlayAudioClip(newLevelAudio, 1, 1, false);
}

// The shared show, but the eagle has the stage for 0.8 s and the popup's own sound has played already.
engine::Routine NewLevelController::ShowRoutine() {
  FadeMask(kMaskAlpha, kMaskSeconds);
  co_await engine::WaitForSeconds(kEagleSeconds);
  eagleAnimation->SetActive(false);
  if (auto* stars = starsEffect ? starsEffect->GetComponent<StarsEffectController>() : nullptr)
    stars->ActivateEmitter();
  backgroundTransform->SetActive(true);
  co_await engine::WaitForSeconds(0.1);
  Animator2d& background = *backgroundTransform->GetComponent<Animator2d>();
  // The panel overshoots before it settles: a bgSize of 124 by 92 goes to 118 by 100 and back,
  // 0.06 s each way.
  background.ResizeTo({bgSize().width - 6, bgSize().height + 8}, kSettleSeconds, Easing::linear);
  co_await engine::WaitForSeconds(kSettleSeconds);
  background.ResizeTo(bgSize(), kSettleSeconds, Easing::linear);
  for (const ObjectRef& block : rightBlocks) MoveX(block, -kOvershootX, kSettleSeconds, Easing::linear);
  for (const ObjectRef& block : leftBlocks) MoveX(block, kOvershootX, kSettleSeconds, Easing::linear);
  co_await engine::WaitForSeconds(kSettleSeconds);
  // The blocks start back only after their 0.06 s overshoot has ended, as each wait equals the
  // tween before it.
  for (const ObjectRef& block : rightBlocks) MoveX(block, 0, kSnapSeconds, Easing::easeIn);
  for (const ObjectRef& block : leftBlocks) MoveX(block, 0, kSnapSeconds, Easing::easeIn);
  co_await engine::WaitForSeconds(kSnapSeconds);
}

void NewLevelController::CloseAction(int /*closeCode*/) {
  GameStateController& states = *GameStateController::instance;
  states.ResumeGameOver();
  // Read after ResumeGameOver, so a change made by that call counts. With any value but 0, touches
  // are not turned on here.
  if (DataManager::Instance()->animateNextStage() == 0) states.setTouchesEnabled(true);
}

}  // namespace game
