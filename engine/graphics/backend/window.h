#pragma once

#include <string>

#include "engine/core/system.h"
#include "engine/graphics/backend/painter.h"

namespace engine {

// The resizable window that shows the Renderer's frames, on the GPU where there is one.
class Window : public System {
 public:
  // Throws StartupError when there is no display.
  explicit Window(const std::string& title);

  void Present() override;

 private:
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  SdlPointer<SDL_Window> window_;
  SdlPointer<SDL_Renderer> renderer_;
  Painter painter_;
  bool software_ = false;
};

}  // namespace engine
