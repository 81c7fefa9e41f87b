#include "engine/graphics/backend/window.h"

#include <string_view>

#include "engine/core/service.h"
#include "engine/core/startup_error.h"
#include "engine/graphics/renderer.h"
#include "engine/input/sdl_events.h"

namespace engine {
namespace {

constexpr Vec2 kSmallestSize = kScreenSize / 4;
constexpr float kTitleBarHeight = 40;

// A portrait display lends the window its own shape, as a phone's screen would; on a landscape one the
// window takes the phone's shape, as high as the desktop lets it be, up to the screen's own size.
Vec2 StartSize() {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kScreenSize;
  const Vec2 usable{static_cast<float>(desktop.w), std::max(desktop.h - kTitleBarHeight, kSmallestSize.y)};
  if (usable.x / usable.y <= kWidestScreen) {
    FitScreenTo(usable);
    return Painter::Letterbox(usable).size();
  }
  return Painter::Letterbox({kScreenSize.x, std::min(usable.y, kScreenSize.y)}).size();
}

SdlPointer<SDL_Window> Open(const std::string& title) {
  const Vec2 size = StartSize();
  auto window =
      Own<StartupError>(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                         static_cast<int>(size.x), static_cast<int>(size.y),
                                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                        "the window");
  SDL_SetWindowMinimumSize(window.get(), static_cast<int>(kSmallestSize.x),
                           static_cast<int>(kSmallestSize.y));
  return window;
}

// SDL tries the GPU's drivers first and its software renderer last.
SdlPointer<SDL_Renderer> RendererFor(SDL_Window& window) {
  SDL_Renderer* synced = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  return Own<StartupError>(synced ? synced : SDL_CreateRenderer(&window, -1, 0), "a renderer");
}

}  // namespace

Window::Video::Video() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw StartupError(std::string("no display: ") + SDL_GetError());

  // Finding no display, SDL falls back on drivers whose windows nobody can see.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw StartupError("no display to open a window on (--headless runs without one)");
  }
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title)
    : window_(Open(title)), renderer_(RendererFor(*window_)), painter_(*renderer_) {
  SDL_RendererInfo info{};
  // The software renderer paints the window's own pixels, which the painter may then paint itself.
  software_ = SDL_GetRendererInfo(renderer_.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_StopTextInput();  // or an input method would take the back key
}

void Window::Present() {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  FitScreenTo(size);  // resized or made full screen: the game sees the new shape from the next frame
  Service<SdlEvents>().SetViewport(size, Painter::Letterbox(size));

  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
  painter_.Paint(Service<Renderer>().world(), Service<Renderer>().ui(),
                 software_ ? SDL_GetWindowSurface(window_.get()) : nullptr);
  SDL_RenderPresent(renderer_.get());
}

}  // namespace engine
