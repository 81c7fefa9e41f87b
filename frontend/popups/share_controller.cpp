/*
 * Hands a localized message about the last score to the sharing plugin and arranges the buttons
 * for what can be shared. Opening runs before the popup comes in, so the layout is settled by the
 * time the panel shows. ShowRoutine replaces only the entrance; the hide and the return of the
 * input stay with PopupController.
 */
#include "frontend/popups/share_controller.h"

#include "ads/plugin_manager.h"
#include "data/data_manager.h"
#include "data/text_format.h"
#include "engine/services/localization.h"
#include "engine/ui/rect_transform.h"
#include "frontend/state/game_state_controller.h"

namespace game {
namespace {

void SetX(const PopupController::ObjectRef& object, float x) {
  if (!object) return;
  auto& rect = engine::RectTransform::Of(*object);
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

}  // namespace

void ShareController::btnTwitterPressed() {
  PluginManager::Instance()->ShareWithTwitter(ShareMessage());
}

void ShareController::btnFacebookPressed() {
  PluginManager::Instance()->ShareWithFacebook(ShareMessage());
}

void ShareController::btnEveryplayPressed() {
  PluginManager::Instance()->ShareWithEveryplay(ShareMessage());
}

std::string ShareController::ShareMessage() {
  const DataManager& data = *DataManager::Instance();
  const engine::Localization& texts = engine::Service<engine::Localization>();
  const int score = data.currentScore();
  // The key depends on the score, so the counted word can take the form that the number needs.
  const std::string& word = texts.Text(data.GetKeyWithPrefixForNumber("str.share.points", score));
  return Format(texts.Text("str.share.message"), score, word);
}

void ShareController::Opening() {
  if (DataManager::Instance()->hasVideoToShare()) return;
  // Without a video two buttons remain, and they move to x = -21 and x = 21.
  if (btnEveryplayTransform) btnEveryplayTransform->SetActive(false);
  SetX(btnTwitterTransform, -kTwoButtonsX);
  SetX(btnFacebookTransform, kTwoButtonsX);
}

// As the shared one, but the panel keeps its overshoot while the blocks do theirs.
engine::Routine ShareController::ShowRoutine() {
  FadeMask(0.6f, 0.3f);
  co_await engine::WaitForSeconds(0.2);
  if (backgroundTransform) backgroundTransform->SetActive(true);
  co_await engine::WaitForSeconds(0.1);
  GameStateController::instance->PlayPopupSound(1);
  ResizeBackground(bgSize() + Size{-6, 8}, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  MoveBlocks(-6, 0.06f, Easing::linear);
  co_await engine::WaitForSeconds(0.06);
  // At 0.42 s panel and blocks settle together in 0.03 s, which keeps the total at kShowSeconds.
  ResizeBackground(bgSize(), 0.03f, Easing::linear);
  MoveBlocks(0, 0.03f, Easing::easeIn);
  co_await engine::WaitForSeconds(0.03);
}

}  // namespace game
