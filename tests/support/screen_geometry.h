#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/math/rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

// Where UI objects are on the screen, in pixels, as a player sees them.
namespace test {

// Throws for an object under no canvas.
inline engine::Vec2 ScreenPivotOf(const engine::GameObject& uiObject) {
  return engine::Canvas::ToScreen(uiObject.transform()).value().MapPoint({});
}

// The rectangle of an upright or half-turned UI object.
inline engine::Rect ScreenRectOf(const engine::GameObject& uiObject) {
  const engine::Affine toScreen = engine::Canvas::ToScreen(uiObject.transform()).value();
  const engine::Rect own = uiObject.GetComponent<engine::RectTransform>()->rect();
  const engine::Vec2 a = toScreen.MapPoint(own.min());
  const engine::Vec2 b = toScreen.MapPoint(own.max());
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool Within(const engine::Rect& inner, const engine::Rect& outer) {
  return outer.Contains(inner.min()) && outer.Contains(inner.max());
}

inline testing::AssertionResult WhollyOnScreen(const engine::GameObject& uiObject) {
  const engine::Rect rect = ScreenRectOf(uiObject);
  if (Within(rect, engine::ScreenRect())) return testing::AssertionSuccess();
  return testing::AssertionFailure() << uiObject.name() << " reaches off the screen, to (" << rect.x << ", "
                                     << rect.y << ") - (" << rect.x + rect.width << ", "
                                     << rect.y + rect.height << ")";
}

// A tutorial hand's fingertip, which is its pivot, rests on the control, and the whole hand is on the screen.
inline testing::AssertionResult PointsAt(const engine::GameObject& hand, const engine::GameObject& control) {
  const engine::Vec2 tip = ScreenPivotOf(hand);
  const engine::Rect target = ScreenRectOf(control);
  if (!target.Contains(tip)) {
    return testing::AssertionFailure() << "the fingertip at (" << tip.x << ", " << tip.y << ") misses "
                                       << control.name() << " at (" << target.x << ", " << target.y << ") - ("
                                       << target.x + target.width << ", " << target.y + target.height << ")";
  }
  return WhollyOnScreen(hand);
}

}  // namespace test
