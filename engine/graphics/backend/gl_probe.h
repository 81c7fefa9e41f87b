#pragma once

#include <sys/types.h>

#include <array>
#include <optional>
#include <string>

namespace engine {

// Asks, in a child process, which OpenGL renderer SDL gets on this display. The answer then costs the game
// neither the time to load the driver nor the memory that it keeps loaded: a software OpenGL takes some 60 ms
// and 60 MB of code before it can say that it is one. The child is started before the game's own connection
// to the display is opened, so that the two share none.
class GlProbe {
 public:
  // Runs in the child; what it answers is the GL_RENDERER text, or nothing where there is no OpenGL.
  using Question = std::optional<std::string> (*)();

  // Starts asking at once.
  explicit GlProbe(Question ask = AskSdl);
  // Ends a child that is still asking.
  ~GlProbe();
  GlProbe(const GlProbe&) = delete;
  GlProbe& operator=(const GlProbe&) = delete;

  // Whether the answer is in; never waits for it.
  bool Poll();
  // Once Poll said so: the answer, nothing where there was none.
  const std::optional<std::string>& renderer() const { return renderer_; }

  // SDL's own OpenGL, in a hidden window.
  static std::optional<std::string> AskSdl();

 private:
  void Finish();

  pid_t child_ = -1;
  int answer_ = -1;  // the pipe's reading end
  bool done_ = false;
  std::array<char, 256> received_{};
  std::size_t receivedSize_ = 0;
  std::optional<std::string> renderer_;
};

}  // namespace engine
