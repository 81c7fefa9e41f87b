/*
 * Builds the row of mask cards in Awake and, on each enabling, scrolls it to the card that
 * matters. Awake must run first, as it fills the card list and sets the content width that
 * UpdateContent reads. The count of masks to unlock in DataManager decides whether the last
 * unlocked mask or the active one is centred, and it is cleared once used.
 */
#include "economy/shop/shop_masks_controller.h"

#include <algorithm>

#include "data/data_manager.h"
#include "economy/shop/block_mask_controller.h"
#include "engine/core/scene.h"

namespace game {

float ShopMasksController::ScrollFor(int target, float viewportWidth, float contentWidth) {
  const float middle = viewportWidth > 0 ? viewportWidth * 0.5f : kViewportWithoutSize * 0.5f;
  // With a viewport of 160, card 2 gives 80 - 242.5 - 6 = -168.5; card 0 would give 25.5 and is
  // held at 0.
  float x = std::min(middle - (target + 0.5f) * kCardStep - kCardsLeft, 0.0f);
  // Five cards make the content 499 wide, so x stops at 160 - 499 = -339, where card 4 would ask
  // for -362.5.
  if (x < viewportWidth - contentWidth) x = viewportWidth - contentWidth;
  return x;
}

void ShopMasksController::Awake() {
  dm_ = DataManager::Instance();
  masksCount = DataManager::masksCount();
  maskControllers.clear();
  maskControllers.reserve(masksCount);
  for (int i = 0; i < masksCount; ++i) {
    engine::GameObject& card = engine::Instantiate(*blockMaskTemplate, &contentTransform->transform());
    card.transform().setLocalScale({1, 1});
    engine::RectTransform::Of(card).setAnchoredPosition({kCardStep * i + kCardsLeft, 0});
    auto& controller = *card.GetComponent<BlockMaskController>();
    maskControllers.emplace_back(controller);
    controller.setMaskIndex(i);
    controller.SetBadgeActive(false);
  }
  const float width = kCardStep * masksCount;
  if (closeLineTransform) closeLineTransform->setAnchoredPosition({width + kCardsLeft, 0});
  contentTransform->setSizeDelta({width + kContentMargin, contentTransform->sizeDelta().y});
}

void ShopMasksController::OnEnable() {
  UpdateContent();
}

void ShopMasksController::UpdateContent() {
  if (masksCount == 0) return;
  int target = dm_->activeMaskIndex();
  if (dm_->masksToUnlock() > 0) {
    // From the end, so the first unlocked mask met is the one with the highest index.
    for (int i = masksCount - 1; i >= 0; --i) {
      BlockMaskController* card = maskControllers[i].get();
      if (dm_->IsMaskUnlocked(i)) {
        if (card) card->SetBadgeActive(true);
        target = i;
        break;
      }
      if (card) card->SetBadgeActive(false);
    }
    dm_->setMasksToUnlock(0);
  }
  const auto* viewport = contentTransform->transform().parent();
  const float viewportWidth = viewport ? engine::RectTransform::Of(viewport->gameObject()).rect().width : 0;
  const float contentWidth = contentTransform->sizeDelta().x;  // its rectangle waits for the layout pass
  contentTransform->setAnchoredPosition({ScrollFor(target, viewportWidth, contentWidth), 0});
}

}  // namespace game
