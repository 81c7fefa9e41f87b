#pragma once

#include "frontend/text/text_field_new.h"

namespace game {

// The energy widget: the energy, the countdown to the next point while below the cap, and an add button
// when none is left. Its pieces sit in a row, left to right, each placed after the width of the one before.
class BlockEnergyController : public engine::Component {
 public:
  using Label = engine::Handle<TextFieldNew>;
  using Rect = engine::Handle<engine::RectTransform>;

  void UpdateContent();
  // Shows a countdown of so many whole seconds.
  void UpdateLabelsWithTimeValue(int newTimeToNextEnergyInt);
  void TextFieldDidResized(TextFieldNew& textField);

  // Set by the template.
  Rect blockEnergy;
  engine::Handle<engine::GameObject> imgEnergy;
  Label lblEnergyValue;
  Rect blockNextEnergy;
  Rect btnAddEnergy;
  Label blockNextEnergyIn;
  Label blockNextEnergyMinValue;
  Label blockNextEnergyMin;
  Label blockNextEnergySecValue;
  Label blockNextEnergySec;
  float endPadding = 0;    // between the last part and the frame's right edge
  float addButtonGap = 0;  // between the countdown and the add button

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

  void Layout();

  float timeToNextEnergy_ = 0;
  int timeToNextEnergyInt_ = -1;  // whole seconds last shown
  int timeToNextEnergyHourValue_ = -1;
  int timeToNextEnergyMinValue_ = -1;
  int timeToNextEnergySecValue_ = -1;
  int energyValue_ = -1;
  int energyMax_ = 0;
};

}  // namespace game
