/*
 * The close button and the back key both end in BtnClosePressed, which destroys the popup's own
 * object.
 */
#include "economy/shop/shop_controller.h"

#include "data/data_manager.h"
#include "engine/core/scene.h"

namespace game {

void ShopController::BtnClosePressed() {
  engine::Destroy(gameObject());
}

engine::Routine ShopController::ShowRoutine() {
  FadeMask(0.6f, 0.3f);
  co_return;
}

void ShopController::BackKeyPressed() {
  if (DataManager::Instance()->tutorialComplete()) BtnClosePressed();
}

}  // namespace game
