/*
 * Flips a state on each click, updating the checkmark before OnValueChanged is raised and Button's
 * own click runs.
 */
#include "engine/ui/toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
  if (on == isOn_) return;
  isOn_ = on;
  ShowState();
  OnValueChanged.Raise(on);
}

void Toggle::Click() {
  setIsOn(!isOn_);
  Button::Click();
}

void Toggle::ShowState() {
  if (checkmark) checkmark->setEnabled(isOn_);
}

}  // namespace engine
