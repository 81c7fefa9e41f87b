/*
 * Drives the energy refill popup: it shows the energy and the wait for the next point, sells a
 * refill for coins, or leaves for arcade play. UpdateContent takes the state from DataManager on
 * opening, on enabling, on regained focus, at OnEnergyChanged and when the countdown runs out;
 * Update counts down between those moments. A purchase changes the coins and the energy first,
 * then plays its effect and closes after a delay.
 */
#include "economy/energy/energy_refill_controller.h"

#include <cmath>
#include <string>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "economy/energy/energy_countdown.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"

namespace game {
namespace {

GameStateController& States() {
  return *GameStateController::instance;
}

}  // namespace

void EnergyRefillController::Opening() {
  dm_ = DataManager::Instance();
  States().setTouchesEnabled(false);
  UpdateContent();
}

void EnergyRefillController::OnEnable() {
  // Works whichever of Opening and OnEnable comes first, since UpdateContent reads through dm_.
  if (!dm_) dm_ = DataManager::Instance();
  UpdateContent();
  DataManager::OnEnergyChanged.Subscribe(this, &EnergyRefillController::UpdateContent);
}

void EnergyRefillController::OnDisable() {
  DataManager::OnEnergyChanged.Unsubscribe(this, &EnergyRefillController::UpdateContent);
}

void EnergyRefillController::UpdateContent() {
  const int energy = dm_->energyCount();
  lblEnergyCount->setText(std::to_string(energy));
  timeToNextEnergy_ = dm_->timeToNextEnergy();
  UpdateLabelsWithTimeValue(LimitedInt(timeToNextEnergy_));
  lblDescription->SetParams({std::to_string(dm_->energyMax())});
  const bool belowCap = energy < dm_->energyMax();
  if (belowCap) {
    lblBtnRefillEnergy->SetParams({std::to_string(dm_->energyRefillCost())});
  } else {
    lblBtnRefillEnergy->setTextKey("str.btn.upgrade.max");
  }
  btnRefillEnergy->GetComponent<engine::Button>()->interactable = belowCap;
  btnRefillEnergy->GetComponent<engine::Image>()->takesTouches = belowCap;
  // At the cap, or above it after a gift, no point is on its way.
  lblNextEnergiIn->gameObject().SetActive(belowCap);
  lblNextEnergiInValue->gameObject().SetActive(belowCap);
}

void EnergyRefillController::UpdateLabelsWithTimeValue(int newTimeToNextEnergyInt) {
  const EnergyCountdown shown(newTimeToNextEnergyInt);
  timeToNextEnergyInt_ = shown.totalSeconds;
  std::vector<std::string> params{std::to_string(shown.firstParam())};
  // The text for seconds alone takes one parameter: 45 seconds give just 45, while 3725 give 1 and
  // 2 for hours and minutes.
  if (shown.totalSeconds >= 60) params.push_back(std::to_string(shown.secondParam()));
  lblNextEnergiInValue->setTextKey(shown.textKey());
  lblNextEnergiInValue->SetParams(std::move(params));
}

void EnergyRefillController::Update() {
  PopupController::Update();                                     // the back key
  if (!lblNextEnergiInValue->gameObject().activeSelf()) return;  // no countdown at the cap
  timeToNextEnergy_ -= deltaTime();
  // The countdown ran out, so the energy and the new wait are read again; at the cap this also
  // hides the countdown.
  if (timeToNextEnergy_ <= 0) UpdateContent();
  const int rounded = LimitedInt(std::round(timeToNextEnergy_));
  if (rounded != timeToNextEnergyInt_) UpdateLabelsWithTimeValue(rounded);
}

void EnergyRefillController::OnApplicationFocus(bool focused) {
  if (focused) UpdateContent();
}

void EnergyRefillController::BtnRefillEnergyPressed() {
  // A refill never takes away energy that the wheel gave beyond the cap.
  if (dm_->energyCount() >= dm_->energyMax()) return;
  const int cost = dm_->energyRefillCost();
  if (dm_->coinsCount() < cost) return States().ShowCoinsShop(true);
  dm_->TrackEvent(Events::EVENT_ACTION_ENERGY_REFILL, {}, 1);
  {
    // The transaction object lives to the end of this block and spans both writes, the coins paid
    // and the energy gained.
    const auto purchase = dm_->BeginTransaction();
    dm_->setCoinsCount(dm_->coinsCount() - cost);
    dm_->setEnergyCount(dm_->energyMax());
  }
  States().setTouchesEnabled(false);
  States().PlayBuySound();
  engine::GameObject& burst = engine::Instantiate(*refillEffectTemplate, &transform());
  burst.transform().setLocalScale({1, 1});
  // The burst hangs on the popup while the bolt sits in a block, so the copied position fits only
  // while both parents share an origin.
  engine::RectTransform::Of(burst).setAnchoredPosition(
      engine::RectTransform::Of(*imageEnergyTransform).anchoredPosition());
  lblEnergyCount->setText(std::to_string(dm_->energyMax()));
  lblNextEnergiIn->gameObject().SetActive(false);
  // Hiding the value also stops the countdown, because Update returns while it is inactive.
  lblNextEnergiInValue->gameObject().SetActive(false);
  Invoke(&EnergyRefillController::CloseAfterRefill, kRefillCloseDelay);
}

void EnergyRefillController::BtnPlayArcadePressed() {
  States().setTouchesEnabled(false);
  // PlayArcade is called in two steps: with 0 now and with 1 from CloseAction, which recognises
  // kClosePlayArcade; closing by the close button or after a refill skips the second step.
  States().PlayArcade(0);
  Close(kClosePlayArcade);
}

void EnergyRefillController::BackgroundHidden() {
  SoundController::instance->StopAllSounds();
}

void EnergyRefillController::CloseAction(int closeCode) {
  if (closeCode == kClosePlayArcade) States().PlayArcade(1);
}

}  // namespace game
