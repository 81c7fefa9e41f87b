#include "engine/graphics/backend/window.h"

#include <cstdlib>
#include <string_view>

#include "engine/core/log.h"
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

// SDL_RENDER_DRIVER's value, empty where it is not set.
std::string_view AskedDriver() {
  const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  return asked ? asked : "";
}

std::unique_ptr<GlProbe> ProbeUnlessAsked() {
  return AskedDriver().empty() ? std::make_unique<GlProbe>() : nullptr;
}

// SDL tries the GPU's drivers first and its software renderer last, unless SDL_RENDER_DRIVER names one.
SdlPointer<SDL_Renderer> SdlsRenderer(SDL_Window& window) {
  SDL_Renderer* synced = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  return Own<StartupError>(synced ? synced : SDL_CreateRenderer(&window, -1, 0), "a renderer");
}

// On the window's own pixels, which the canvas paints: without SDL's hint, SDL would show them through a
// texture on OpenGL, in software where there is no GPU, and ask OpenGL first what it runs on.
SdlPointer<SDL_Renderer> SoftwareRenderer(SDL_Window& window) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
    SDL_RendererInfo info{};
    if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "software") {
      if (SDL_Renderer* renderer = SDL_CreateRenderer(&window, index, 0))
        return SdlPointer<SDL_Renderer>(renderer);
    }
  }
  return SdlsRenderer(window);
}

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The game takes no typed text, so the X input method needs no table of compose sequences, which libX11
// would otherwise parse from a file of thousands of lines at every start. A file the player chose is kept,
// and no program started later inherits the empty one. Nothing else runs yet to read the environment
// meanwhile: the sound device is opened aside only after the window.
int InitVideo() {
  constexpr const char* kComposeFile = "XCOMPOSEFILE";
  const bool chosen = std::getenv(kComposeFile) != nullptr;
  if (!chosen) setenv(kComposeFile, "/dev/null", 1);
  const int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  if (!chosen) unsetenv(kComposeFile);
  return failed;
}

}  // namespace

Window::Video::Video() {
  if (InitVideo() != 0) throw StartupError(std::string("no display: ") + SDL_GetError());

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

Window::Window(const std::string& title) : probe_(ProbeUnlessAsked()), window_(Open(title)) {
  if (probe_) {
    Use(SoftwareRenderer(*window_));
  } else {
    Use(SdlsRenderer(*window_));
    Log(PainterChoice::For(std::nullopt, AskedDriver()));
  }
  SDL_StopTextInput();  // or an input method would take the back key
}

void Window::Use(SdlPointer<SDL_Renderer> renderer) {
  painter_.reset();
  renderer_ = std::move(renderer);
  painter_.emplace(*renderer_);
  // The software renderer paints the window's own pixels, which the painter may then paint itself.
  software_ = IsSoftware(*renderer_);
}

void Window::Log(const PainterChoice& choice) const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  const std::string painter = software_ ? std::string("on our canvas over SDL's software renderer")
                                        : "with SDL's " + std::string(info.name) + " renderer";
  LogInfo("Painting " + painter + ": " + choice.reason);
}

void Window::TakeAnswer() {
  const PainterChoice choice = PainterChoice::For(probe_->renderer(), "");
  probe_.reset();
  if (choice.renderer == PainterChoice::Renderer::kGpu) {
    // SDL gives a window one renderer at a time.
    painter_.reset();
    renderer_.reset();
    Use(SdlsRenderer(*window_));
  }
  Log(choice);
}

void Window::Present() {
  if (probe_ && probe_->Poll()) TakeAnswer();
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
  FitScreenTo(size);  // resized or made full screen: the game sees the new shape from the next frame
  Service<SdlEvents>().SetViewport(size, Painter::Letterbox(size));

  if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
  painter_->Paint(Service<Renderer>().world(), Service<Renderer>().ui(),
                  software_ ? SDL_GetWindowSurface(window_.get()) : nullptr);
  SDL_RenderPresent(renderer_.get());
  if (!shown_) LogInfo("The first frame is on screen");  // where a launch's time can be measured to
  shown_ = true;
}

}  // namespace engine
