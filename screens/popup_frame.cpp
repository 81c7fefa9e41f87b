/*
 * Assembles the common popup skeleton: a mask over the whole root, the panel, and two blocks for
 * the caller to fill. Mask, panel and blocks each get an Animator2d, and their handles go into the
 * popup controller. The returned references point at objects owned by the scene.
 */
#include "screens/popup_frame.h"

#include "frontend/tween/animator2d.h"

namespace game {

PopupFrame AddPopupFrame(engine::GameObject& root, PopupController& popup, engine::Vec2 size,
                         float rightBlockY, float leftBlockY, float blockHeight) {
  engine::RectTransform::Of(root).Stretch();
  // The mask starts fully transparent, yet it blocks touches from the start.
  engine::Image& mask = engine::AddCover(root, "screen mask", engine::Color::Black().WithAlpha(0));
  mask.takesTouches = true;  // nothing below reacts while a popup is open
  mask.gameObject().AddComponent<Animator2d>();
  popup.screenMask = mask.gameObject();

  const engine::Sprite frame = engine::LoadSprite("Sprites/Ui/panel").WithBorder(3);
  engine::Image& panel = engine::AddImage(root, "background", frame, {}, size);
  panel.color = engine::Color::Hex(0xa583cc);
  panel.takesTouches = true;
  panel.gameObject().AddComponent<Animator2d>();
  engine::RectTransform::Of(panel.gameObject()).setAnchoredPosition({0, 0});
  popup.backgroundTransform = panel.gameObject();

  engine::RectTransform& right =
      engine::AddRect(root, "right block", {0, rightBlockY}, {size.x, blockHeight});
  right.gameObject().AddComponent<Animator2d>();
  engine::RectTransform& left = engine::AddRect(root, "left block", {0, leftBlockY}, {size.x, blockHeight});
  left.gameObject().AddComponent<Animator2d>();
  // These assignments replace whatever the lists held, so a caller that wants more blocks must add
  // them afterwards.
  popup.rightBlocks = {right.gameObject()};
  popup.leftBlocks = {left.gameObject()};
  return {panel, right, left};
}

}  // namespace game
