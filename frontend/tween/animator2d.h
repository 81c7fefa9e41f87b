#pragma once

#include <utility>
#include <vector>

#include "engine/ui/image.h"
#include "frontend/tween/easing.h"
#include "frontend/tween/size.h"

namespace game {

// Tweens its object over a time in scaled seconds. Each starting call writes the first step at once and
// answers an id for StopAnimation. `finish` is started on this component the frame after the target was
// written. A new tween does not stop an earlier one on the same property; making the object inactive stops
// them all.
class Animator2d : public engine::Component {
 public:
  using Routine = engine::Routine;
  using Vec2 = engine::Vec2;

  // Answered, with nothing started, when the object lacks the rectangle or the image that the tween needs.
  static constexpr int kNoAnimation = -1;

  // The anchored position of a UI object, else the local position.
  int MoveTo(Vec2 targetPosition, float animationTime, Easing easing, Routine finish = {});
  int MoveBy(Vec2 deltaPosition, float animationTime, Easing easing, Routine finish = {});

  int ScaleTo(float targetScale, float animationTime, Easing easing, Routine finish = {});
  int ScaleTo(Vec2 targetScale, float animationTime, Easing easing, Routine finish = {});
  int ScaleBy(Vec2 deltaScale, float animationTime, Easing easing, Routine finish = {});

  // These start from the rectangle's size and write its size delta.
  int ResizeTo(Size targetSize, float animationTime, Easing easing, Routine finish = {});
  int ResizeBy(Size deltaSize, float animationTime, Easing easing, Routine finish = {});

  // Keeps the red, green and blue that the image has now.
  int FadeTo(float targetAlpha, float animationTime, Easing easing, Routine finish = {});

  // The tween's finish routine then never starts. Does nothing for a tween that has ended.
  void StopAnimation(int animId);
  // Also stops the finish routines.
  void StopAllAnimations();

  // The share of the way that is left when `factor` of the time is left: 1 at the start, 0 at the end.
  static float ProgressFactorWithTime(float factor, Easing easing);

 private:
  engine::RectTransform* rTransform() const { return GetComponent<engine::RectTransform>(); }
  Vec2 position() const;

  int Begin(Routine tween);
  template <class Value, class Write>
  Routine Tween(Value start, Value target, float animationTime, Easing easing, Routine finish, Write write);

  int animationId_ = 0;
  std::vector<std::pair<int, engine::RoutineHandle>> routines_;
};

}  // namespace game
