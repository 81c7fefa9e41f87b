/*
 * Gives a coin pack for a watched video: a press starts the video, and its callback passes the
 * pack's index to the owning tab.
 */
#include "economy/shop/block_iap_controller.h"

#include "ads/publisher/my_game_ads_manager.h"
#include "economy/shop/shop_buttons.h"
#include "economy/shop/shop_resources_controller.h"
#include "frontend/state/game_state_controller.h"

namespace game {

void BlockIapController::BtnBuyPressed() {
  // The video may end after the shop has closed.
  const engine::Handle<BlockIapController> self = this;
  MyGameAdsManager::Instance().ShowAVideo(MyAdID::Video_62, [self] {
    if (!self || !self->rController()) return;
    ShowVideoRewardToast();
    self->rController()->btnBuyIAPPressed(self->btnIndex());
  });
}

void BlockIapController::BtnDownPressed() {
  GameStateController::instance->PlayButtonSound();
}

// The index isn't checked against the number of children, so pass one of the header's child
// constants.
engine::GameObject& BlockIapController::Child(int index) const {
  return transform().children()[index]->gameObject();
}

}  // namespace game
