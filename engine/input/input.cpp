/*
 * Turns queued finger reports into the touches of one frame at a time, and holds the screen size
 * that windows fit to their shape. NextFrame drops the touches that are over, makes the rest
 * stationary, then hands the reports to Apply in order. The first report that Apply refuses stays
 * queued with those behind it, so their order is kept.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

Vec2 screenSize = kScreenSize;

}  // namespace

Vec2 ScreenSize() {
  return screenSize;
}

bool FitScreenTo(Vec2 area) {
  if (area.x <= 0 || area.y <= 0) return false;
  // A square area has aspect 1, which is cut to 0.75 and gives a screen of 720 by 960.
  const float aspect = std::clamp(area.x / area.y, kNarrowestScreen, kWidestScreen);
  const Vec2 fitted{std::round(kScreenSize.y * aspect), kScreenSize.y};
  if (fitted == screenSize) return false;
  screenSize = fitted;
  return true;
}

void ResetScreen() {
  screenSize = kScreenSize;
}

void Input::NextFrame() {
  backKeyDown_ = std::exchange(backKeyQueued_, false);
  xKeyDown_ = std::exchange(xKeyQueued_, false);

  // Must run before the phases are reset, or an ended touch would turn stationary and live on.
  std::erase_if(touches_, [](const Touch& touch) { return touch.over(); });
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }

  auto report = queue_.begin();
  while (report != queue_.end() && Apply(*report)) ++report;
  queue_.erase(queue_.begin(), report);

  if (!touches_.empty()) pointerPosition_ = touches_.front().position;
}

bool Input::Apply(const Report& report) {
  const auto touch = std::find_if(touches_.begin(), touches_.end(),
                                  [&](const Touch& held) { return held.deviceFinger == report.finger; });
  if (touch == touches_.end()) {
    if (report.phase == TouchPhase::Began) return Begin(report);
    if (report.phase == TouchPhase::Moved && touches_.empty()) pointerPosition_ = report.position;
    return true;
  }

  const bool moves = report.phase == TouchPhase::Moved;
  // A touch takes one phase per frame, though moves add up. Down, move and up queued together show
  // as Began, Moved and Ended in three successive frames.
  if (touch->phase != TouchPhase::Stationary && !(moves && touch->phase == TouchPhase::Moved)) return false;

  if (report.phase == TouchPhase::Began) {
    touch->phase = TouchPhase::Canceled;  // its release was lost; the new touch begins next frame
    return false;
  }
  if (moves) {
    if (report.position == touch->position) return true;
    touch->deltaPosition += report.position - touch->position;
    touch->position = report.position;
  }
  touch->phase = report.phase;
  return true;
}

bool Input::Begin(const Report& report) {
  // A touch that is over still fills this frame, so the new one waits. Otherwise the report is
  // used up, and the finger's later ones find no touch.
  if (!multiTouchEnabled_ && !touches_.empty()) return !touches_.front().over();

  int id = 0;
  while (
      std::any_of(touches_.begin(), touches_.end(), [id](const Touch& held) { return held.fingerId == id; }))
    ++id;
  touches_.push_back({id, TouchPhase::Began, report.position, {}, report.finger});
  return true;
}

}  // namespace engine
