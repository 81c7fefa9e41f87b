#pragma once

#include "engine/ui/button.h"

namespace engine {

// A button that each click switches on or off.
class Toggle : public Button {
 public:
  bool isOn() const { return isOn_; }
  void setIsOn(bool on);

  Handle<Graphic> checkmark;  // enabled while the toggle is on

  // Raised for a change by a click or by setIsOn.
  Event<bool> OnValueChanged;

 private:
  void OnEnable() override { ShowState(); }
  void Click() override;
  void ShowState();

  bool isOn_ = false;
};

}  // namespace engine
