/*
 * Keeps the pressed flag and the tint of the object's graphic, if any, in step.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::SetPressed(bool pressed) {
  pressed_ = pressed;
  if (auto* graphic = GetComponent<Graphic>()) graphic->tint_ = pressed ? pressedTint : Color::White();
}

}  // namespace engine
