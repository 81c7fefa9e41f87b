/*
 * Moves content along one axis with a finger, lets it coast after release and draws it back from
 * past an end. Drag sets grip_, which holds LateUpdate off until EndDrag clears it; the speed that
 * Drag tracked then drives the fling. Both write through MoveTo, whose lastPosition_ lets
 * LateUpdate notice that other code has moved the content, which ends the fling.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/lerp.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Rates are per second; speeds and distances are in canvas units.
constexpr float kFlingDecayRate = 2;
constexpr float kOvershootDecayRate = 30;
constexpr float kSpringRate = 12;
constexpr float kSpeedTrackingRate = 20;
constexpr float kRestSpeed = 2;
constexpr float kCatchSpeed = 40;
constexpr float kRestDistance = 0.05f;
constexpr float kPullShare = 0.35f;  // how much of a pull past an end the content follows

float FrameSeconds() {
  return std::min(Service<Time>().unscaledDeltaTime(), static_cast<float>(Time::kMaxFrameSeconds));
}

}  // namespace

void ScrollView::LateUpdate() {
  if (!content || grip_) return;
  if (position() != lastPosition_) velocity_ = 0;

  const float seconds = FrameSeconds();
  const float coasted = position() + velocity_ * seconds;
  const float overshoot = Overshoot(coasted);
  // Exponential decay slows a fling equally over a second at any frame rate; past an end the rate
  // is fifteen times as high.
  velocity_ *= std::exp(-seconds * (overshoot == 0 ? kFlingDecayRate : kOvershootDecayRate));
  if (std::abs(velocity_) < kRestSpeed) velocity_ = 0;

  const float remaining =
      std::abs(overshoot) < kRestDistance ? 0 : overshoot * std::exp(-seconds * kSpringRate);
  // Coasted less overshoot is the end itself; what is left of the overshoot is added back and
  // shrinks from frame to frame.
  MoveTo(coasted - overshoot + remaining);
}

void ScrollView::OnDisable() {
  EndDrag();
  velocity_ = 0;
}

bool ScrollView::Catch() {
  // The speed is zeroed even when it is too low to count as a catch.
  return std::abs(std::exchange(velocity_, 0.0f)) > kCatchSpeed;
}

void ScrollView::Drag(Vec2 screenPoint) {
  const Transform* frame = content ? content->transform().parent() : nullptr;
  const auto toScreen = frame ? Canvas::ToScreen(*frame) : std::nullopt;
  const auto toViewport = toScreen ? toScreen->Inverse() : std::nullopt;
  if (!toViewport) return;

  const float finger = Along(toViewport->MapPoint(screenPoint));
  const float before = position();
  // Undoes the damping below, so that content grabbed while past an end does not jump: 35 units
  // past it count as a pull of 100, of which 0.35 shows again as 35.
  if (!grip_) grip_ = before + Overshoot(before) * (1 / kPullShare - 1) - finger;
  const float pulled = finger + *grip_;
  MoveTo(pulled - Overshoot(pulled) * (1 - kPullShare));

  const float seconds = FrameSeconds();
  // At 60 frames a second each frame moves the speed a third of the way to the newest one, which
  // evens out jerks of the finger.
  if (seconds > 0) velocity_ = Lerp(velocity_, (position() - before) / seconds, seconds * kSpeedTrackingRate);
}

Rect ScrollView::viewport() const {
  const Transform* frame = content ? content->transform().parent() : nullptr;
  return frame ? RectTransform::Of(frame->gameObject()).rect() : Rect{};
}

void ScrollView::MoveTo(float position) {
  Vec2 anchored = content->anchoredPosition();
  (axis == Axis::Horizontal ? anchored.x : anchored.y) = position;
  content->setAnchoredPosition(anchored);
  lastPosition_ = position;
}

float ScrollView::Overshoot(float at) const {
  // Content shorter than the viewport counts as grown to its length around the pivot.
  const Rect view = viewport();
  const float length =
      std::max(Along(content->rect().size() * content->transform().localScale()), Along(view.size()));
  // Where the pivot would be in the viewport if the content stood at that position.
  const float pivot = Along(content->transform().localPosition()) + (at - position());
  const float start = pivot - Along(content->pivot()) * length;
  // As length is at least the view's, at most one term is not zero. In a view from 0 to 100,
  // content from 20 to 220 gives 20, and content from -130 to 70 gives -30.
  return std::max(start - Along(view.min()), 0.0f) + std::min(start + length - Along(view.max()), 0.0f);
}

}  // namespace engine
