#pragma once

#include "engine/core/system.h"
#include "engine/math/rect.h"

union SDL_Event;

namespace engine {

// Turns SDL's events into touches, the back key, focus changes and quitting. The left mouse button is a
// finger.
class SdlEvents : public System {
 public:
  SdlEvents();
  ~SdlEvents() override;

  // Where the game's screen lies in a window of that size, in SDL's window coordinates (y down).
  void SetViewport(Vec2 windowSize, Rect viewport);

  void PollInput() override;

 private:
  void Dispatch(const SDL_Event& event);
  void DispatchMouse(const SDL_Event& event);
  void DispatchFinger(const SDL_Event& event);
  Vec2 ToScreen(Vec2 windowPoint) const;

  Vec2 windowSize_;
  Rect viewport_;
};

}  // namespace engine
