#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vec2.h"

namespace engine {

// The screen that the game sees, in pixels, whatever size the window has. Screen positions have their origin
// at its bottom left corner, y up.
inline constexpr Vec2 kScreenSize{540, 960};

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;  // the least number that was free when the touch began
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;  // the movement of this frame
  std::int64_t deviceFinger = 0;

  bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

// The touches and keys of the current frame.
class Input {
 public:
  std::span<const Touch> touches() const { return touches_; }
  // Where the mouse or the first finger was last seen.
  Vec2 pointerPosition() const { return pointerPosition_; }
  bool backKeyDown() const { return backKeyDown_; }

  // When off, a finger that comes down while another is held is ignored for its whole life.
  bool multiTouchEnabled() const { return multiTouchEnabled_; }
  void setMultiTouchEnabled(bool enabled) { multiTouchEnabled_ = enabled; }

  // What a device or a script reports; the game sees it from the next frame on. A touch shows each of its
  // phases for a frame, so a tap or a flick that fits between two frames is not lost.
  void FingerDown(std::int64_t finger, Vec2 position) {
    queue_.push_back({finger, TouchPhase::Began, position});
  }
  void FingerMove(std::int64_t finger, Vec2 position) {
    queue_.push_back({finger, TouchPhase::Moved, position});
  }
  void FingerUp(std::int64_t finger) { queue_.push_back({finger, TouchPhase::Ended, {}}); }
  void FingerCancel(std::int64_t finger) { queue_.push_back({finger, TouchPhase::Canceled, {}}); }
  void PressBackKey() { backKeyQueued_ = true; }

 private:
  friend class Engine;

  struct Report {
    std::int64_t finger;
    TouchPhase phase;
    Vec2 position;
  };

  void NextFrame();
  // False when the report has to wait for the next frame.
  bool Apply(const Report& report);
  bool Begin(const Report& report);

  std::vector<Report> queue_;
  std::vector<Touch> touches_;
  Vec2 pointerPosition_;
  bool multiTouchEnabled_ = true;
  bool backKeyQueued_ = false;
  bool backKeyDown_ = false;
};

}  // namespace engine
