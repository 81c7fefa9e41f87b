/*
 * Offers the store's first product as a coin pack block and shows on that block when a purchase is
 * delivered. Awake builds the block, fills its texts from DataManager and gives its
 * BlockIapController this controller and the product index. Coins are added in btnBuyIAPPressed,
 * while IapPurchaseFinished only plays the effects and closes a product that is bought once.
 */
#include "economy/shop/shop_resources_controller.h"

#include <string>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "economy/shop/block_iap_controller.h"
#include "economy/shop/shop_buttons.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/visuals/stars_effect_controller.h"

namespace game {
namespace {

constexpr engine::Vec2 kContentSize{160, 132};
constexpr engine::Vec2 kCloseLinePosition{153, 0};
constexpr engine::Vec2 kFirstBlockPosition{6, 0};

// The place in this list is the pack's index, so a moved key would change what a pack shows and
// gives.
constexpr std::array kPackValues = {Keys::rcPackOfCoinsValue0, Keys::rcPackOfCoinsValue1,
                                    Keys::rcPackOfCoinsValue2, Keys::rcPackOfCoinsValue3,
                                    Keys::rcPackOfCoinsValue4, Keys::rcPackOfCoinsValue5};

TextFieldNew& LabelOf(engine::GameObject& object) {
  return *object.GetComponentInChildren<TextFieldNew>();
}

}  // namespace

// Indexes 0 to 5 read their stored value; -1 or 6 gives 0 without touching the array.
int ShopResourcesController::PackCoins(int btnIndex) {
  return btnIndex >= 0 && btnIndex < std::ssize(kPackValues) ? kPackValues[btnIndex].Get() : 0;
}

void ShopResourcesController::Awake() {
  dm_ = DataManager::Instance();
  contentTransform->setSizeDelta(kContentSize);
  if (closeLine) closeLine->setAnchoredPosition(kCloseLinePosition);

  const std::string nameKey = dm_->IapNameKey(0);
  if (nameKey.empty()) return;  // no store products: nothing to offer

  engine::GameObject& block = engine::Instantiate(*blockCoins, &contentTransform->transform());
  block.SetActive(true);
  block.transform().setLocalScale({1, 1});
  engine::RectTransform::Of(block).setAnchoredPosition(kFirstBlockPosition);
  auto& pack = *block.GetComponent<BlockIapController>();
  pack.setRController(this);
  pack.setBtnIndex(0);
  // Kept so that IapPurchaseFinished can find the block by product index.
  blocks[0] = block;

  LabelOf(pack.Child(BlockIapController::kNameChild)).setTextKey(nameKey);
  if (!iconsSprites.empty()) {
    pack.Child(BlockIapController::kIconChild).GetComponent<engine::Image>()->sprite = iconsSprites.front();
  }
  TextFieldNew& description = LabelOf(pack.Child(BlockIapController::kDescriptionChild));
  description.setTextKey(dm_->IapDescriptionKey(0));
  description.SetParams({std::to_string(PackCoins(0))});
  engine::GameObject& buy = pack.Child(BlockIapController::kBuyButtonChild);
  // With a price the button names it; without one it reads as a claim.
  if (const auto price = dm_->IapPrice(0)) {
    SetButtonText(buy, "str.btn.buy.money", {*price});
  } else {
    SetButtonText(buy, "str.mission.claim");
  }
}

void ShopResourcesController::OnEnable() {
  contentTransform->setAnchoredPosition({0, 0});
  DataManager::OnIapPurchased.Subscribe(this, &ShopResourcesController::IapPurchaseFinished);
}

void ShopResourcesController::OnDisable() {
  DataManager::OnIapPurchased.Unsubscribe(this, &ShopResourcesController::IapPurchaseFinished);
}

// The block shows the stored pack value, so that is what the pack gives.
void ShopResourcesController::btnBuyIAPPressed(int btnIndex) {
  if (btnIndex < 0 || btnIndex >= kCoinPacksCount) return;
  dm_->setCoinsCount(LimitedSum(dm_->coinsCount(), PackCoins(btnIndex)));
}

void ShopResourcesController::IapPurchaseFinished(int iapIndex) {
  // Awake fills blocks[0] at most, so a delivery of product 3, say, has no block and ends here.
  if (iapIndex < 0 || iapIndex >= kBlocksCount || !blocks[iapIndex]) return;
  auto& pack = *blocks[iapIndex]->GetComponent<BlockIapController>();
  if (auto* sparkles = pack.Child(BlockIapController::kSparklesChild).GetComponent<StarsEffectController>()) {
    sparkles->ActivateEmitter();
  }
  PulseIcon(pack.Child(BlockIapController::kIconChild));
  // From index 6 on, the button stays marked as purchased and takes no more touches; packs 0 to 5
  // can be had again.
  if (iapIndex >= kFirstNonConsumable) {
    engine::GameObject& buy = pack.Child(BlockIapController::kBuyButtonChild);
    SetButtonText(buy, "str.btn.purchased");
    SetTakesTouches(buy, false);
  }
}

void ShopResourcesController::BtnDownPressed() {
  GameStateController::instance->PlayButtonSound();
}

}  // namespace game
