#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"

namespace engine {

// Answers the touches that the graphics of its object and its descendants take.
class Button : public Component {
 public:
  bool pressed() const { return pressed_; }

  // When off, a touch raises nothing, yet does not reach what lies below.
  bool interactable = true;
  // Multiplies the colour of the object's own graphic while it is held.
  Color pressedTint{0.75f, 0.75f, 0.75f, 1};

  Event<> OnDown;
  // The press ended: the finger lifted, anywhere, or began to scroll. Not raised for a press that was cut
  // short by switching the button or UI input off.
  Event<> OnUp;
  // After OnUp, when the finger lifted over the button.
  Event<> OnClick;

 protected:
  virtual void Click() { OnClick.Raise(); }

 private:
  friend class EventSystem;

  void OnDisable() override { SetPressed(false); }
  void SetPressed(bool pressed);
  bool responds() const { return interactable && isActiveAndEnabled(); }

  bool pressed_ = false;
};

}  // namespace engine
