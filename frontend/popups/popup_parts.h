#pragma once

#include <string_view>

#include "engine/ui/builders.h"
#include "frontend/popups/popup_controller.h"

// Pieces of the popup templates. Lengths are canvas units.
namespace game {

inline constexpr engine::Color kPopupAccentColor = engine::Color::Hex(0xffc83d);
inline constexpr engine::Color kPopupQuietColor = engine::Color::Hex(0x8f86ad);
inline constexpr engine::Color kPopupTextColor = engine::Color::Hex(0xb9b4cc);

// The darkening sheet under the popup, at alpha 0: it also keeps touches from what lies below.
engine::Image& AddPopupMask(engine::GameObject& root, PopupController& popup);
// The framed panel that grows in and out.
engine::Image& AddPopupPanel(engine::GameObject& root, PopupController& popup, engine::Vec2 position,
                             engine::Vec2 size);
// An empty rectangle that slides in from one side.
engine::RectTransform& AddPopupBlock(engine::GameObject& root, std::string_view name, engine::Vec2 position,
                                     engine::Vec2 size);

// The blocks of a popup whose two sides both cover its whole centred panel.
struct PopupSides {
  engine::RectTransform& right;
  engine::RectTransform& left;
};
// The mask, the panel of `size` and a right and a left block over it, set as the popup's sliding blocks.
PopupSides AddPopupFrame(engine::GameObject& root, PopupController& popup, engine::Vec2 size);

// A picture that lets touches through.
engine::Image& AddPopupIcon(engine::Parent parent, std::string_view spritePath, engine::Vec2 position = {});

// A framed button whose press-down plays the button sound; `onClick` runs on release.
template <class T>
engine::Button& AddPopupButton(engine::Parent parent, std::string_view name, engine::Vec2 position,
                               engine::Vec2 size, T& popup, void (T::*onClick)(),
                               engine::Color face = kPopupAccentColor);
// The same, with a label that shrinks to fit.
template <class T>
engine::Button& AddPopupTextButton(engine::Parent parent, std::string_view textKey, engine::Vec2 position,
                                   engine::Vec2 size, T& popup, void (T::*onClick)(),
                                   engine::Color face = kPopupAccentColor);

// The close cross at the panel's top right corner.
template <class T>
engine::Button& AddPopupCloseButton(engine::Parent parent, engine::Vec2 position, T& popup,
                                    void (T::*onClick)());

namespace detail {
engine::Button& AddFramedButton(engine::Parent parent, std::string_view name, engine::Vec2 position,
                                engine::Vec2 size, engine::Color face);
void AddButtonLabel(engine::Button& button, std::string_view textKey, engine::Vec2 size);
}  // namespace detail

template <class T>
engine::Button& AddPopupButton(engine::Parent parent, std::string_view name, engine::Vec2 position,
                               engine::Vec2 size, T& popup, void (T::*onClick)(), engine::Color face) {
  engine::Button& button = detail::AddFramedButton(parent, name, position, size, face);
  button.OnDown.Subscribe(static_cast<PopupController*>(&popup), &PopupController::BtnDown);
  button.OnClick.Subscribe(&popup, onClick);
  return button;
}

template <class T>
engine::Button& AddPopupTextButton(engine::Parent parent, std::string_view textKey, engine::Vec2 position,
                                   engine::Vec2 size, T& popup, void (T::*onClick)(), engine::Color face) {
  engine::Button& button = AddPopupButton(parent, textKey, position, size, popup, onClick, face);
  detail::AddButtonLabel(button, textKey, size);
  return button;
}

template <class T>
engine::Button& AddPopupCloseButton(engine::Parent parent, engine::Vec2 position, T& popup,
                                    void (T::*onClick)()) {
  engine::Button& button =
      AddPopupButton(parent, "close", position, {16, 16}, popup, onClick, kPopupQuietColor);
  AddPopupIcon(button, "Sprites/Popups/icon_close").color = engine::Color::Black();
  return button;
}

}  // namespace game
