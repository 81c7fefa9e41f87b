/*
 * Builds the pieces that PopupController animates and hands them to the popup. Each moving piece
 * gets an Animator2d here, since the controller silently skips one without it. Mask and panel are
 * registered with the popup at once, whereas a single block is not: its caller has to list it in
 * rightBlocks or leftBlocks, as AddPopupFrame does for its pair. All of this has to be in place
 * before the popup's Start, which reads the panel size and moves the listed blocks aside.
 */
#include "frontend/popups/popup_parts.h"

#include "frontend/text/label.h"
#include "frontend/tween/animator2d.h"

namespace game {
namespace {

constexpr float kFrameBorder = 3;
constexpr float kMaskAlpha = 0;  // the show fades it up
constexpr engine::Color kPanelColor = engine::Color::Hex(0x73509c);

}  // namespace

engine::Image& AddPopupMask(engine::GameObject& root, PopupController& popup) {
  engine::Image& mask = engine::AddCover(root, "screen mask", engine::Color::Black().WithAlpha(kMaskAlpha));
  mask.gameObject().AddComponent<Animator2d>();
  popup.screenMask = mask.gameObject();
  return mask;
}

engine::Image& AddPopupPanel(engine::GameObject& root, PopupController& popup, engine::Vec2 position,
                             engine::Vec2 size) {
  engine::Image& panel = engine::AddImage(
      root, "background", engine::LoadSprite("Sprites/Ui/panel").WithBorder(kFrameBorder), position, size);
  panel.color = kPanelColor;
  panel.gameObject().AddComponent<Animator2d>();
  popup.backgroundTransform = panel.gameObject();
  return panel;
}

engine::RectTransform& AddPopupBlock(engine::GameObject& root, std::string_view name, engine::Vec2 position,
                                     engine::Vec2 size) {
  // Once listed, the block keeps only the y of `position`: the show starts it at x = 200 or -200
  // and ends it at 0.
  engine::RectTransform& block = engine::AddRect(root, name, position, size);
  block.gameObject().AddComponent<Animator2d>();
  return block;
}

PopupSides AddPopupFrame(engine::GameObject& root, PopupController& popup, engine::Vec2 size) {
  AddPopupMask(root, popup);
  AddPopupPanel(root, popup, {}, size);
  engine::RectTransform& right = AddPopupBlock(root, "right block", {}, size);
  engine::RectTransform& left = AddPopupBlock(root, "left block", {}, size);
  // Replaces both lists, so further blocks have to be appended after this call.
  popup.rightBlocks = {right.gameObject()};
  popup.leftBlocks = {left.gameObject()};
  return {right, left};
}

engine::Image& AddPopupIcon(engine::Parent parent, std::string_view spritePath, engine::Vec2 position) {
  const engine::Sprite sprite = engine::LoadSprite(spritePath);
  engine::Image& icon = engine::AddImage(parent, sprite.name, sprite, position);
  icon.takesTouches = false;
  return icon;
}

namespace detail {

engine::Button& AddFramedButton(engine::Parent parent, std::string_view name, engine::Vec2 position,
                                engine::Vec2 size, engine::Color face) {
  const engine::Sprite frame = engine::LoadSprite("Sprites/Ui/button").WithBorder(kFrameBorder);
  engine::Button& button = engine::AddButton(parent, name, frame, position, size);
  button.GetComponent<engine::Image>()->color = face;
  return button;
}

void AddButtonLabel(engine::Button& button, std::string_view textKey, engine::Vec2 size) {
  // Leaves out the frame on both sides and 2 units more: a 60 wide button gives its label 60 - 6 -
  // 2 = 52.
  AddLabel(button, textKey, TextFontSize::Small, {}, size.x - 2 * kFrameBorder - 2)
      .setColor(engine::Color::Black());
}

}  // namespace detail
}  // namespace game
