/*
 * Switches between three tab pages by toggling objects that the template hands over. The enabling
 * and the tab buttons both end in ActivateTab, which sets lines, scrolls and buttons from one
 * index. The offer event is heard only while the panel is enabled, so OnEnable reads the offer's
 * state anew to catch an end it missed.
 */
#include "economy/shop/shop_panel_controller.h"

#include <array>

#include "data/data_manager.h"
#include "economy/shop/shop_buttons.h"
#include "frontend/state/game_state_controller.h"

namespace game {

void ShopPanelController::OnEnable() {
  DataManager& dm = *DataManager::Instance();
  if (btnSpecialOffer) btnSpecialOffer->SetActive(dm.specialOfferAvailable() >= 0);
  ActivateTab(dm.shopContentIndex());
  DataManager::SpecialOfferDisabled.Subscribe(this, &ShopPanelController::DisbleBtnOffer);
}

void ShopPanelController::OnDisable() {
  DataManager::SpecialOfferDisabled.Unsubscribe(this, &ShopPanelController::DisbleBtnOffer);
}

void ShopPanelController::ActivateTab(int tabIndex) {
  activeTab_ = tabIndex;
  const std::array<const ObjectRef*, 3> lines = {&lineMasks, &linePowerups, &lineCoins};
  const std::array<const ObjectRef*, 3> scrolls = {&scrollMasks, &scrollPowerups, &scrollCoins};
  const std::array<const ObjectRef*, 3> buttons = {&btnMasks, &btnPowerups, &btnCoins};
  for (int tab = 0; tab < 3; ++tab) {
    if (*lines[tab]) (*lines[tab])->SetActive(tab != tabIndex);
    if (*scrolls[tab]) (*scrolls[tab])->SetActive(tab == tabIndex);
    if (*buttons[tab]) SetTakesTouches(**buttons[tab], tab != tabIndex);
  }
}

void ShopPanelController::BtnMasksPressed() {
  DataManager::Instance()->TrackEvent(Events::EVENT_ACTION_MASKS_PRESSED, {}, 1);
  ActivateTab(kMasksTab);
}

void ShopPanelController::BtnPowerupsPressed() {
  DataManager::Instance()->TrackEvent(Events::EVENT_ACTION_POWERUPS_PRESSED, {}, 1);
  ActivateTab(kPowerupsTab);
}

void ShopPanelController::BtnCoinsPressed() {
  DataManager::Instance()->TrackEvent(Events::EVENT_ACTION_RESOURCES_PRESSED, {}, 1);
  ActivateTab(kCoinsTab);
}

void ShopPanelController::BtnSpecialOfferPressed() {
  DataManager::Instance()->TrackEvent(Events::EVENT_ACTION_OFFER_PRESSED, {}, 1);
  GameStateController::instance->ShowSpecialOffer();
}

void ShopPanelController::BtnDown() {
  GameStateController::instance->PlayButtonSound();
}

// Hides the button whatever the argument says; the next OnEnable decides anew.
void ShopPanelController::DisbleBtnOffer(bool /*disable*/) {
  if (btnSpecialOffer) btnSpecialOffer->SetActive(false);
}

}  // namespace game
