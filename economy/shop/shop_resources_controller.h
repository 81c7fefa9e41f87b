#pragma once

#include <array>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/rect_transform.h"

namespace game {

class DataManager;

// The shop's coins tab: one block per coin pack of the store. The store knows no prices here, so a block
// offers its pack for a rewarded video. With no name for the first product the tab stays empty.
class ShopResourcesController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static constexpr int kBlocksCount = 8;
  static constexpr int kCoinPacksCount = 6;
  static constexpr int kFirstNonConsumable = 6;  // double coins and no ads are bought once

  // The coins shown on that pack's block: its stored value. Other indexes: 0.
  static int PackCoins(int btnIndex);
  // Adds the pack's coins to the balance; other indexes do nothing.
  void btnBuyIAPPressed(int btnIndex);
  // The store delivered a product.
  void IapPurchaseFinished(int iapIndex);
  void BtnDownPressed();

  // Set by the template.
  engine::Handle<engine::RectTransform> contentTransform;
  ObjectRef blockCoins;
  ObjectRef blockNoCoins;
  engine::Handle<engine::RectTransform> closeLine;
  std::vector<engine::Sprite> iconsSprites;

  std::array<ObjectRef, kBlocksCount> blocks;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  DataManager* dm_ = nullptr;
};

}  // namespace game
