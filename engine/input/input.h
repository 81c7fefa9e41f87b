#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/rect.h"
#include "engine/math/vec2.h"

namespace engine {

// The screen that the game is drawn for, in pixels: what it sees without a window and on the phones it was
// made for. Screen positions have their origin at the bottom left corner, y up.
inline constexpr Vec2 kScreenSize{540, 960};
// The shapes, width over height, that the screen may take in a window; beyond them the window shows bars.
inline constexpr float kNarrowestScreen = 0.45f;
inline constexpr float kWidestScreen = 0.75f;

// The screen that the game sees, whatever size the window has: always kScreenSize.y high, and as wide as the
// window's shape makes it. kScreenSize until a window says otherwise, and again in every new engine.
Vec2 ScreenSize();
inline Rect ScreenRect() {
  const Vec2 size = ScreenSize();
  return {0, 0, size.x, size.y};
}
// The window's part: fits the screen to an area of that size. Answers whether it changed.
bool FitScreenTo(Vec2 area);
void ResetScreen();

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
  // The X key of a keyboard; a tester replays the publisher's start-up answer with it.
  bool xKeyDown() const { return xKeyDown_; }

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
  void PressXKey() { xKeyQueued_ = true; }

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
  bool xKeyQueued_ = false;
  bool xKeyDown_ = false;
};

}  // namespace engine
