/*
 * Runs the energy widget: it shows the energy, counts down to the next point and lays its parts
 * out in a row. UpdateContent takes the values from DataManager, Update lowers the remaining time
 * by the frame time, and UpdateLabelsWithTimeValue writes it as two numbers with units. A label
 * that changes width calls Layout through the callback set in Awake.
 */
#include "economy/energy/block_energy_controller.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "economy/energy/energy_countdown.h"

namespace game {
namespace {

engine::RectTransform& RectOf(const TextFieldNew& label) {
  return engine::RectTransform::Of(label.gameObject());
}

float X(const engine::RectTransform& rect) {
  return rect.anchoredPosition().x;
}

// Position plus width gives the right edge only for a rect placed by its left edge, as the
// template does with these parts.
float Right(const engine::RectTransform& rect) {
  return X(rect) + rect.rect().width;
}

void SetX(engine::RectTransform& rect, float x) {
  rect.setAnchoredPosition({x, rect.anchoredPosition().y});
}

void SetWidth(engine::RectTransform& rect, float width) {
  rect.setSizeDelta({width, rect.sizeDelta().y});
}

}  // namespace

void BlockEnergyController::UpdateContent() {
  DataManager& data = *DataManager::Instance();
  energyMax_ = data.energyMax();
  const int energy = data.energyCount();
  if (energyValue_ == energy) return;
  energyValue_ = energy;
  lblEnergyValue->setText(std::to_string(energy));
  if (energy < energyMax_) {
    timeToNextEnergy_ = data.timeToNextEnergy();
    UpdateLabelsWithTimeValue(LimitedInt(timeToNextEnergy_));
    blockNextEnergy->gameObject().SetActive(true);
  } else {
    blockNextEnergy->gameObject().SetActive(false);
    btnAddEnergy->gameObject().SetActive(false);
    SetWidth(*blockEnergy, Right(RectOf(*lblEnergyValue)) + endPadding);
  }
  Layout();
}

// Shows hours and minutes from an hour up, minutes and seconds below it: 3725 seconds appear as 1
// and 2, 125 seconds as 2 and 5.
void BlockEnergyController::UpdateLabelsWithTimeValue(int newTimeToNextEnergyInt) {
  const EnergyCountdown shown(newTimeToNextEnergyInt);
  timeToNextEnergyInt_ = shown.totalSeconds;
  if (shown.hours == timeToNextEnergyHourValue_ && shown.minutes == timeToNextEnergyMinValue_ &&
      shown.seconds == timeToNextEnergySecValue_) {
    return;
  }
  const bool underAnHour = shown.totalSeconds < 3600;
  // The units change only when the countdown crosses an hour: from 3600 to 3599 the remembered
  // hour is 1, so the keys are replaced. The starting value -1 counts as under an hour, matching
  // the template's keys. The test needs the old hour, so it comes before the assignments below.
  if (underAnHour != (timeToNextEnergyHourValue_ <= 0)) {
    blockNextEnergyMin->setTextKey(underAnHour ? "str.minutes" : "str.hours");
    blockNextEnergySec->setTextKey(underAnHour ? "str.seconds" : "str.minutes");
  }
  timeToNextEnergyHourValue_ = shown.hours;
  timeToNextEnergyMinValue_ = shown.minutes;
  timeToNextEnergySecValue_ = shown.seconds;
  blockNextEnergyMinValue->setText(std::to_string(underAnHour ? shown.minutes : shown.hours));
  blockNextEnergySecValue->setText(std::to_string(underAnHour ? shown.seconds : shown.minutes));
}

void BlockEnergyController::TextFieldDidResized(TextFieldNew& /*textField*/) {
  Layout();
}

// The units too: a language or the change between hours and minutes gives them another width.
void BlockEnergyController::Awake() {
  for (const Label& label : {blockNextEnergyIn, lblEnergyValue, blockNextEnergyMinValue, blockNextEnergyMin,
                             blockNextEnergySecValue, blockNextEnergySec}) {
    label->textFieldDidResized = {this, &BlockEnergyController::TextFieldDidResized};
  }
}

void BlockEnergyController::OnEnable() {
  DataManager::OnEnergyChanged.Subscribe(this, &BlockEnergyController::UpdateContent);
  UpdateContent();
}

void BlockEnergyController::OnDisable() {
  DataManager::OnEnergyChanged.Unsubscribe(this, &BlockEnergyController::UpdateContent);
}

void BlockEnergyController::Update() {
  if (energyValue_ >= energyMax_) return;
  timeToNextEnergy_ -= deltaTime();
  if (timeToNextEnergy_ <= 0) UpdateContent();
  // Rounding keeps 60 on show until the time falls below 59.5; in the frames between, the labels
  // are left alone.
  const int rounded = LimitedInt(std::round(timeToNextEnergy_));
  if (rounded != timeToNextEnergyInt_) UpdateLabelsWithTimeValue(rounded);
}

void BlockEnergyController::OnApplicationFocus(bool focused) {
  if (focused) timeToNextEnergy_ = DataManager::Instance()->timeToNextEnergy();
}

// Works from left to right, since a part's position rests on the right edge of the one before it.
// Parts inside the group are measured from the group, the group and the add button from the frame.
void BlockEnergyController::Layout() {
  if (energyValue_ < 0) return;  // nothing shown yet
  engine::RectTransform& group = *blockNextEnergy;
  if (energyValue_ != energyMax_) {
    engine::RectTransform& firstValue = RectOf(*blockNextEnergyMinValue);
    engine::RectTransform& firstUnit = RectOf(*blockNextEnergyMin);
    engine::RectTransform& secondValue = RectOf(*blockNextEnergySecValue);
    engine::RectTransform& secondUnit = RectOf(*blockNextEnergySec);
    SetX(group, Right(RectOf(*lblEnergyValue)));
    // One unit of overlap draws the unit close to its number: a value at 2 with width 5 ends at 7,
    // and the unit starts at 6.
    SetX(firstUnit, Right(firstValue) - 1);
    SetX(secondValue, Right(firstUnit));
    SetX(secondUnit, Right(secondValue) - 1);
    // The caption above the countdown may be the longer row, so the wider of the two decides.
    SetWidth(group, std::max(Right(secondUnit), Right(RectOf(*blockNextEnergyIn))));
  } else {
    SetWidth(group, 0);
  }
  if (energyValue_ != 0) {
    btnAddEnergy->gameObject().SetActive(false);
    SetWidth(*blockEnergy, Right(group) + endPadding);
  } else {
    btnAddEnergy->gameObject().SetActive(true);
    SetX(*btnAddEnergy, Right(group) + addButtonGap);
    SetWidth(*blockEnergy, Right(*btnAddEnergy) + endPadding);
  }
}

}  // namespace game
