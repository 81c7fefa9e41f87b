#pragma once

#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"

namespace game {

class DataManager;

// Refills the energy to the cap for coins, or sends the player to an endless run instead. Shows the countdown
// to the next point while it is open.
class EnergyRefillController : public PopupController {
 public:
  using Label = engine::Handle<TextFieldNew>;

  static constexpr int kClosePlayArcade = 1;
  static constexpr double kRefillCloseDelay = 0.6;

  void UpdateContent();
  void UpdateLabelsWithTimeValue(int newTimeToNextEnergyInt);
  void BtnRefillEnergyPressed();
  void BtnPlayArcadePressed();
  void BtnClosePressed() { Close(kCloseDefault); }

  // Set by the template.
  ObjectRef imageEnergyTransform;
  Label lblEnergyCount;
  Label lblNextEnergiIn;
  Label lblNextEnergiInValue;
  Label lblBtnRefillEnergy;
  Label lblDescription;
  ObjectRef btnRefillEnergy;
  ObjectRef refillEffectTemplate;

 private:
  void Opening() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;
  void BackgroundHidden() override;
  void CloseAction(int closeCode) override;

  void CloseAfterRefill() { Close(kCloseDefault); }

  DataManager* dm_ = nullptr;
  float timeToNextEnergy_ = 0;
  int timeToNextEnergyInt_ = -1;  // whole seconds last shown
};

}  // namespace game
