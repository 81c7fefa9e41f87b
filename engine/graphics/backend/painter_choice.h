#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Which of SDL's renderers paints the window, and why, for the log. OpenGL in software (Mesa's llvmpipe and
// its kin) spends most of a frame where our own canvas, on SDL's software renderer, paints it in a fraction;
// a GPU keeps its renderer. SDL_RENDER_DRIVER still has SDL pick the one it names.
struct PainterChoice {
  enum class Renderer {
    kSoftware,  // SDL's software renderer on the window's own pixels, which our canvas paints
    kGpu,       // SDL's first choice, on the GPU
    kAsked,     // whatever SDL_RENDER_DRIVER names
  };

  // From the OpenGL renderer that SDL gets (nothing where it gets none) and the value of SDL_RENDER_DRIVER
  // (empty where it is not set).
  static PainterChoice For(const std::optional<std::string>& glRenderer, std::string_view askedDriver);

  Renderer renderer;
  std::string reason;
};

}  // namespace engine
