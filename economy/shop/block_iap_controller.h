#pragma once

#include "engine/core/game_object.h"

namespace game {

class ShopResourcesController;

// One coin pack of the coins tab. Children in order: name label, sparkles, icon, description, buy button.
class BlockIapController : public engine::Component {
 public:
  static constexpr int kNameChild = 0;
  static constexpr int kSparklesChild = 1;
  static constexpr int kIconChild = 2;
  static constexpr int kDescriptionChild = 3;
  static constexpr int kBuyButtonChild = 4;

  int btnIndex() const { return btnIndex_; }
  void setBtnIndex(int index) { btnIndex_ = index; }
  ShopResourcesController* rController() const { return rController_.get(); }
  void setRController(ShopResourcesController* tab) { rController_ = tab; }

  // The pack for a watched video.
  void BtnBuyPressed();
  void BtnDownPressed();

  engine::GameObject& Child(int index) const;

 private:
  int btnIndex_ = 0;
  engine::Handle<ShopResourcesController> rController_;
};

}  // namespace game
