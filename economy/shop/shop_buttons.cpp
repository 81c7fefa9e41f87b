/*
 * Helpers for the shop's buttons and icons: they switch touches, set label texts, pulse an icon
 * and announce a video's reward.
 */
#include "economy/shop/shop_buttons.h"

#include "ads/publisher/dialog_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.1f;
constexpr std::string_view kVideoRewardToast = "视频广告播放成功!奖励已下发";

engine::Routine ShrinkBack(Animator2d& animator) {
  animator.ScaleTo(1.0f, kPulseSeconds, Easing::easeIn);
  co_return;
}

}  // namespace

// Button and image are switched together, and either may be absent.
void SetTakesTouches(engine::GameObject& button, bool takes) {
  if (auto* face = button.GetComponent<engine::Button>()) face->interactable = takes;
  if (auto* image = button.GetComponent<engine::Image>()) image->takesTouches = takes;
}

// The button must have a text field among its children, as the result is dereferenced unchecked.
TextFieldNew& ButtonLabel(engine::GameObject& button) {
  return *button.GetComponentInChildren<TextFieldNew>();
}

void SetButtonText(engine::GameObject& button, std::string_view key, std::vector<std::string> params) {
  TextFieldNew& label = ButtonLabel(button);
  label.setTextKey(key);
  label.SetParams(std::move(params));
}

void PulseIcon(engine::GameObject& icon) {
  auto* animator = icon.GetComponent<Animator2d>();
  if (!animator) return;
  // Ends a pulse still running, so quick repeats don't overlap. Both scales are absolute, so
  // repeats don't add up either: the icon grows to 1.1 and ShrinkBack returns it to 1.
  animator->StopAllAnimations();
  animator->ScaleTo(kPulseScale, kPulseSeconds, Easing::easeOut, ShrinkBack(*animator));
}

void ShowVideoRewardToast() {
  // Without a dialog manager the toast is skipped, and the caller carries on with the reward.
  if (DialogMgr::_Instance) DialogMgr::_Instance->ShowDialog(kVideoRewardToast);
}

}  // namespace game
