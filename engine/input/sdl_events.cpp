/*
 * Drains SDL's event queue in PollInput and passes each event that matters to the Input or Engine
 * service. Positions go through ToScreen, which relies on the viewport last given to SetViewport
 * and on the current ScreenSize, so both have to describe the same window. Until SetViewport is
 * called, the screen is taken to fill a window of kScreenSize.
 */
#include "engine/input/sdl_events.h"

#include <SDL.h>

#include <limits>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/startup_error.h"
#include "engine/input/input.h"

namespace engine {
namespace {

// The mouse shares Input's queue with real fingers, so it needs a number of its own.
constexpr std::int64_t kMouseFinger = std::numeric_limits<std::int64_t>::min();

Vec2 Point(int x, int y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

}  // namespace

SdlEvents::SdlEvents() : windowSize_(kScreenSize), viewport_{0, 0, kScreenSize.x, kScreenSize.y} {
  // When this throws, the destructor does not run, so a failed start is not matched by a quit.
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) throw StartupError(std::string("no input: ") + SDL_GetError());
}

SdlEvents::~SdlEvents() {
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlEvents::SetViewport(Vec2 windowSize, Rect viewport) {
  windowSize_ = windowSize;
  viewport_ = viewport;
}

void SdlEvents::PollInput() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Dispatch(event);
}

// SDL echoes each touch as a mouse event and can echo the mouse as a touch; the echoes are dropped.
void SdlEvents::Dispatch(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      Service<Engine>().Quit();
      break;
    case SDL_KEYDOWN:
      // SDL repeats key-down events while a key is held; only the first counts as a press.
      if (!event.key.repeat &&
          (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
        Service<Input>().PressBackKey();
      }
      if (!event.key.repeat && event.key.keysym.sym == SDLK_x) Service<Input>().PressXKey();
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        Service<Input>().FingerMove(kMouseFinger, ToScreen(Point(event.motion.x, event.motion.y)));
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
        DispatchMouse(event);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      if (event.tfinger.touchId != SDL_MOUSE_TOUCHID) DispatchFinger(event);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Service<Engine>().SetFocus(true);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // The button may be released while another window has the focus, which would leave the
        // touch held. Without a mouse touch, Input ignores the report.
        Service<Input>().FingerCancel(kMouseFinger);
        Service<Engine>().SetFocus(false);
      }
      break;
    default:
      break;
  }
}

void SdlEvents::DispatchMouse(const SDL_Event& event) {
  if (event.type == SDL_MOUSEBUTTONDOWN) {
    Service<Input>().FingerDown(kMouseFinger, ToScreen(Point(event.button.x, event.button.y)));
  } else {
    Service<Input>().FingerUp(kMouseFinger);
  }
}

void SdlEvents::DispatchFinger(const SDL_Event& event) {
  Input& input = Service<Input>();
  const SDL_FingerID finger = event.tfinger.fingerId;
  // SDL gives finger positions as fractions of the window, while ToScreen expects window
  // coordinates.
  const Vec2 position = ToScreen(Vec2{event.tfinger.x, event.tfinger.y} * windowSize_);
  if (event.type == SDL_FINGERDOWN) {
    input.FingerDown(finger, position);
    return;
  }
  // FingerUp carries no position, so the place where the finger lifted goes ahead as a move.
  input.FingerMove(finger, position);
  if (event.type == SDL_FINGERUP) input.FingerUp(finger);
}

Vec2 SdlEvents::ToScreen(Vec2 windowPoint) const {
  // Flips y: with a viewport at y 100 and 800 high, window y 300 is a quarter down and becomes 720
  // of 960. Points on the bars land outside the screen, as nothing is clamped.
  const Vec2 inside = windowPoint - viewport_.min();
  return Vec2{inside.x / viewport_.width, 1 - inside.y / viewport_.height} * ScreenSize();
}

}  // namespace engine
