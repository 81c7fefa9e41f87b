#pragma once

#include "engine/core/game_object.h"
#include "frontend/state/screen_roles.h"

namespace game {

// The shop's tab bar over the masks, power-ups and coins tabs, in the shop popup and on the hub's shop tab.
// It opens on the tab the data store names.
class ShopPanelController : public engine::Component, public ShopTabBarRole {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static constexpr int kMasksTab = 0;
  static constexpr int kPowerupsTab = 1;
  static constexpr int kCoinsTab = 2;

  // The tab's line goes and its scroll shows; the other tabs' buttons react.
  void ActivateTab(int tabIndex);
  int activeTab() const { return activeTab_; }

  void BtnMasksPressed();
  void BtnPowerupsPressed();
  void BtnCoinsPressed() override;
  void BtnSpecialOfferPressed();
  void BtnDown();
  // The running offer has ended.
  void DisbleBtnOffer(bool disable);

  // Set by the template.
  ObjectRef lineMasks;
  ObjectRef linePowerups;
  ObjectRef lineCoins;
  ObjectRef scrollMasks;
  ObjectRef scrollPowerups;
  ObjectRef scrollCoins;
  ObjectRef btnMasks;
  ObjectRef btnPowerups;
  ObjectRef btnCoins;
  ObjectRef btnSpecialOffer;  // may be absent

 private:
  void OnEnable() override;
  void OnDisable() override;

  int activeTab_ = -1;
};

}  // namespace game
