#include "engine/graphics/backend/gl_probe.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

namespace engine {
namespace {

// Writes all of it, whatever signals come in between.
void WriteAll(int to, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(to, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

GlProbe::GlProbe(Question ask) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) {
    done_ = true;
    return;
  }
  child_ = fork();
  if (child_ == 0) {
    close(ends[0]);
    // What the driver has to say is not the game's to log.
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
      dup2(nowhere, STDOUT_FILENO);
      dup2(nowhere, STDERR_FILENO);
    }
    if (const std::optional<std::string> answer = ask()) WriteAll(ends[1], *answer);
    // Nothing of the game's is torn down here: it goes on in the parent.
    _exit(0);
  }
  close(ends[1]);
  answer_ = ends[0];
  if (child_ < 0) {
    Finish();
    return;
  }
  fcntl(answer_, F_SETFL, fcntl(answer_, F_GETFL) | O_NONBLOCK);
}

GlProbe::~GlProbe() {
  if (child_ > 0) kill(child_, SIGKILL);
  Finish();
}

bool GlProbe::Poll() {
  while (!done_) {
    const ssize_t read = ::read(answer_, received_.data() + receivedSize_, received_.size() - receivedSize_);
    if (read > 0) {
      receivedSize_ += static_cast<std::size_t>(read);
      if (receivedSize_ == received_.size()) Finish();  // a longer name is cut short
    } else if (read < 0 && errno == EINTR) {
      continue;
    } else if (read < 0 && errno == EAGAIN) {
      return false;
    } else {
      Finish();  // the child is done: it closed its end by leaving
    }
  }
  return true;
}

void GlProbe::Finish() {
  if (answer_ >= 0) close(answer_);
  answer_ = -1;
  if (child_ > 0) {
    // It has left or is leaving; one that still lingers has nothing more to say.
    if (waitpid(child_, nullptr, WNOHANG) == 0) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
  }
  child_ = -1;
  if (!done_ && receivedSize_ > 0) renderer_.emplace(received_.data(), receivedSize_);
  done_ = true;
}

std::optional<std::string> GlProbe::AskSdl() {
  // Nothing is cleaned up: the child leaves at once.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return std::nullopt;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver == "offscreen" || driver == "dummy") return std::nullopt;
  SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window || !SDL_GL_CreateContext(window)) return std::nullopt;
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* renderer = getString ? getString(GL_RENDERER) : nullptr;
  if (!renderer) return std::nullopt;
  return std::string(reinterpret_cast<const char*>(renderer));
}

}  // namespace engine
