#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/math/vec2.h"

namespace game {

// The tutorial's dimming over a menu screen, with a hand pointing at the one control that the player is to
// press. The host lifts that control under this object so that it is drawn above the dimming.
class TutorialMaskController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  static constexpr float kFadeTime = 0.3f;
  static constexpr float kDimAlpha = 0.5f;
  static constexpr float kAnimationAlpha = 0.7f;

  // How far into a control the fingertip goes, as a share of the control's height from the side the hand
  // comes from: on the control whatever its size, and clear of most of it.
  static constexpr float kTipDepth = 1.0f / 3;

  // The hand's anchored position in the overlay: where its fingertip is.
  engine::Vec2 handPosition() const;
  // The hand position that puts the fingertip on the control, the hand pointing up from below it or down
  // from above it. Wherever the control is laid out, on any shape of screen.
  engine::Vec2 HandPositionOn(const engine::GameObject& control, bool up) const;
  void setHandPosition(engine::Vec2 position);
  void setHandWorldPosition(engine::Vec2 position);
  bool directionUp() const { return directionUp_; }
  // The hand points up, else down.
  void setDirectionUp(bool up);

  void FadeIn(bool fade);
  void FadeOut();

  // What every host does to point at a control: the overlay comes on, the control goes on top of the
  // dimming, and UI input comes back on. The host puts the control back before `FadeOut`.
  void Highlight(engine::Transform& control, bool up, engine::Vec2 position, bool fade = true);

  // Set by the template.
  ObjectRef imgAnimation;
  ObjectRef imgHand;

 private:
  void Start() override;
  void CheckFields(engine::FieldCheck& check) const override;

  // A new fade cuts the one under way, so that a fade-out's late switch-off never hides a new highlight.
  void StopFading();
  void PlacePulse();
  engine::Routine ShowHandLater();
  engine::Routine SwitchOffLater();

  bool directionUp_ = true;
};

}  // namespace game
