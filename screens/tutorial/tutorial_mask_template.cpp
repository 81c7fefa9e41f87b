/*
 * Assembles the overlay from a cover, a pulse and a hand, and gives the controller the last two.
 * Both are children of the cover, so switching it off hides everything.
 */
#include "screens/tutorial/tutorial_mask_template.h"

#include "engine/ui/builders.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frontend/tween/animator2d.h"
#include "frontend/ui_parts.h"
#include "screens/tutorial/tutorial_mask_controller.h"

namespace game {

namespace {

// The hand's fingertip, as a share of its 14 x 18 picture: the pivot, so that it turns about the tip.
constexpr engine::Vec2 kFingertip{4.5f / 14, 1};

}  // namespace

TutorialMaskController& AddTutorialMask(engine::GameObject& parent) {
  engine::Image& dim = engine::AddCover(parent, "tutorial mask", engine::Color::Black().WithAlpha(0));
  engine::GameObject& root = dim.gameObject();
  // The dimming and the pulse fade to different alphas, so each has an animator of its own.
  root.AddComponent<Animator2d>();
  auto& mask = root.AddComponent<TutorialMaskController>();

  engine::Image& pulse = AddFlipBook(root, "Sprites/Tutorial/ring", 2, 4);
  pulse.color = kEmberColor.WithAlpha(0);
  pulse.gameObject().AddComponent<Animator2d>();
  mask.imgAnimation = pulse.gameObject();

  engine::Image& hand = AddFlipBook(root, "Sprites/Run/hud_hand", 2, 3);
  // The controller turns the hand by half a circle; with this pivot the fingertip stays in place.
  engine::RectTransform::Of(hand.gameObject()).setPivot(kFingertip);
  hand.gameObject().setName("hand");
  hand.gameObject().SetActive(false);
  mask.imgHand = hand.gameObject();

  // `Highlight` switches it on.
  root.SetActive(false);
  return mask;
}

}  // namespace game
