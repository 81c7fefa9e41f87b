#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/system.h"
#include "engine/graphics/backend/gl_probe.h"
#include "engine/graphics/backend/painter.h"
#include "engine/graphics/backend/painter_choice.h"

namespace engine {

// The resizable window that shows the Renderer's frames: on the GPU where there is one, and otherwise through
// our own canvas on SDL's software renderer. It paints on the canvas until OpenGL, asked aside, has said what
// it runs on, so that the first frame waits for no driver; SDL_RENDER_DRIVER picks SDL's renderer at once.
class Window : public System {
 public:
  // Throws StartupError when there is no display.
  explicit Window(const std::string& title);

  void Present() override;

  // Whether it still paints on the canvas until OpenGL has answered.
  bool choosing() const { return probe_ != nullptr; }

 private:
  struct Video {
    Video();
    ~Video();
  };

  // Paints with this renderer from now on.
  void Use(SdlPointer<SDL_Renderer> renderer);
  // Says which painter paints, and why.
  void Log(const PainterChoice& choice) const;
  // Keeps the canvas or moves to the GPU, as OpenGL's answer says.
  void TakeAnswer();

  // Started first, before this process opens the display.
  std::unique_ptr<GlProbe> probe_;
  Video video_;
  SdlPointer<SDL_Window> window_;
  SdlPointer<SDL_Renderer> renderer_;
  std::optional<Painter> painter_;
  bool software_ = false;
  bool shown_ = false;  // a frame
};

}  // namespace engine
