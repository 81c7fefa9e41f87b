/*
 * Runs timed changes of position, scale, size and alpha as coroutines. Each public starter reads
 * the present value, wraps the property in a `write` function and hands both to Tween; Begin
 * starts the routine and files its handle under a new id. Tween counts the remaining time down and
 * asks ProgressFactorWithTime how much of the way is left. Starters that lack their component
 * return before Begin, so they use up no id.
 */
#include "frontend/tween/animator2d.h"

#include <algorithm>
#include <cmath>

#include "data/log.h"

namespace game {
namespace {

// `f` is a remaining share, not an elapsed one. At rate 2, Pow turns 0.5 into 0.25, Sqrt turns
// 0.75 into 0.5 and Circle turns 0.6 into 0.2. For a positive rate, 0 and 1 map to themselves.
float Out(float f, Easing easing) {
  switch (easing.graph) {
    case Graph::Pow:
      return std::pow(f, easing.rate);
    case Graph::Sqrt:
      return 1 - std::pow(1 - f, 1 / easing.rate);
    case Graph::Circle:
      return 1 - std::pow(1 - std::pow(f, easing.rate), 1 / easing.rate);
  }
  return f;
}

// The same curve, turned about its middle.
float In(float f, Easing easing) {
  return 1 - Out(1 - f, easing);
}

Size SizeOf(const engine::RectTransform& rect) {
  return {rect.rect().width, rect.rect().height};
}

}  // namespace

// Value needs subtraction and multiplication by a float. The parameters are taken by value because
// the routine outlives the call that made it.
template <class Value, class Write>
engine::Routine Animator2d::Tween(Value start, Value target, float animationTime, Easing easing,
                                  Routine finish, Write write) {
  const Value delta = target - start;
  float rest = animationTime;
  do {
    rest = std::max(rest - deltaTime(), 0.0f);
    // Steps are measured back from the target: from 0 to 10 with half the time left, Linear writes
    // 10 - 10 * 0.5 = 5 and a Pow EaseOut of rate 2 writes 7.5. The last step writes the target
    // itself, which avoids rounding and, for a time of 0, the division.
    write(rest > 0 ? target - delta * ProgressFactorWithTime(rest / animationTime, easing) : target);
    co_await engine::NextFrame();
  } while (rest > 0);
  StartCoroutine(std::move(finish));
}

int Animator2d::MoveTo(Vec2 targetPosition, float animationTime, Easing easing, Routine finish) {
  const auto write = [this, rect = engine::Handle(rTransform())](Vec2 value) {
    rect ? rect->setAnchoredPosition(value) : transform().setLocalPosition(value);
  };
  return Begin(Tween(position(), targetPosition, animationTime, easing, std::move(finish), write));
}

// The end point is fixed now, from the present position, even if another move is still under way.
int Animator2d::MoveBy(Vec2 deltaPosition, float animationTime, Easing easing, Routine finish) {
  return MoveTo(position() + deltaPosition, animationTime, easing, std::move(finish));
}

int Animator2d::ScaleTo(float targetScale, float animationTime, Easing easing, Routine finish) {
  return ScaleTo(Vec2{targetScale, targetScale}, animationTime, easing, std::move(finish));
}

int Animator2d::ScaleTo(Vec2 targetScale, float animationTime, Easing easing, Routine finish) {
  const auto write = [this](Vec2 value) { transform().setLocalScale(value); };
  return Begin(Tween(transform().localScale(), targetScale, animationTime, easing, std::move(finish), write));
}

// The delta is added, not multiplied: a scale of 1 with a delta of 0.5 ends at 1.5.
int Animator2d::ScaleBy(Vec2 deltaScale, float animationTime, Easing easing, Routine finish) {
  return ScaleTo(transform().localScale() + deltaScale, animationTime, easing, std::move(finish));
}

int Animator2d::ResizeTo(Size targetSize, float animationTime, Easing easing, Routine finish) {
  const engine::Handle rect = rTransform();
  if (!rect) return kNoAnimation;
  const auto write = [rect](Size value) { rect->setSizeDelta({value.width, value.height}); };
  return Begin(Tween(SizeOf(*rect), targetSize, animationTime, easing, std::move(finish), write));
}

int Animator2d::ResizeBy(Size deltaSize, float animationTime, Easing easing, Routine finish) {
  const engine::RectTransform* rect = rTransform();
  if (!rect) {
    Log::Error("ResizeBy is usable for UI objects only");
    return kNoAnimation;
  }
  return ResizeTo(SizeOf(*rect) + deltaSize, animationTime, easing, std::move(finish));
}

int Animator2d::FadeTo(float targetAlpha, float animationTime, Easing easing, Routine finish) {
  const engine::Handle image = GetComponent<engine::Image>();
  if (!image) return kNoAnimation;
  // The colour is captured at the start and written whole, so a colour given to the image during
  // the fade is overwritten at the next step.
  const auto write = [image, color = image->color](float alpha) { image->color = color.WithAlpha(alpha); };
  return Begin(Tween(image->color.a, targetAlpha, animationTime, easing, std::move(finish), write));
}

// Ids start at 1, so passing kNoAnimation matches no entry and does nothing.
void Animator2d::StopAnimation(int animId) {
  for (const auto& [id, routine] : routines_) {
    if (id == animId) routine.Stop();
  }
}

void Animator2d::StopAllAnimations() {
  StopAllCoroutines();
}

float Animator2d::ProgressFactorWithTime(float factor, Easing easing) {
  switch (easing.ease) {
    case Ease::EaseIn:
      return In(factor, easing);
    case Ease::EaseOut:
      return Out(factor, easing);
    case Ease::EaseInOut:
      // The two halves meet at 0.5. At rate 2 with Pow, 0.25 gives 0.5 * Out(0.5) = 0.125 and 0.75
      // gives 0.5 * (In(0.5) + 1) = 0.875.
      return factor < 0.5f ? 0.5f * Out(2 * factor, easing) : 0.5f * (In(2 * factor - 1, easing) + 1);
    case Ease::Linear:
      break;
  }
  return factor;
}

engine::Vec2 Animator2d::position() const {
  const engine::RectTransform* rect = rTransform();
  return rect ? rect->anchoredPosition() : transform().localPosition();
}

int Animator2d::Begin(Routine tween) {
  // Ended tweens are forgotten, or an element that pulses for ever would grow for ever.
  std::erase_if(routines_, [](const auto& entry) { return !entry.second.running(); });
  const int id = ++animationId_;
  routines_.emplace_back(id, StartCoroutine(std::move(tween)));
  return id;
}

}  // namespace game
