#pragma once

#include "engine/ui/builders.h"
#include "frontend/popups/popup_controller.h"

namespace game {

// The pieces that every popup of the run screens and the economy screens shares: the screen mask, the
// panel of `size` at `position`, and one block from each side, which the callers fill. Each block is as
// wide as the panel and `blockHeight` high, centred at its y.
struct PopupFrame {
  engine::Image& panel;
  engine::RectTransform& rightBlock;
  engine::RectTransform& leftBlock;
};

PopupFrame AddPopupFrame(engine::GameObject& root, PopupController& popup, engine::Vec2 size,
                         float rightBlockY, float leftBlockY, float blockHeight);

// A button of the popup: press-down plays the button sound, release calls `onClick` on the popup.
template <class Popup>
engine::Button& AddPopupButton(engine::Parent parent, Popup& popup, void (Popup::*onClick)(),
                               std::string_view name, const engine::Sprite& face, engine::Vec2 position,
                               engine::Vec2 size, engine::Color color) {
  engine::Button& button = engine::AddButton(parent, name, face, position, size);
  button.GetComponent<engine::Image>()->color = color;
  button.OnDown.Subscribe(&popup, &PopupController::BtnDown);
  button.OnClick.Subscribe(&popup, onClick);
  return button;
}

}  // namespace game
