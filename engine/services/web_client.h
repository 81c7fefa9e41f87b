#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/system.h"

namespace engine {

// One HTTP GET as its caller sees it.
struct WebRequest {
  bool done = false;
  std::string error;  // why it failed; empty otherwise
  std::string body;   // the answer's text or bytes; empty until it is done and after a failure

  bool succeeded() const { return done && error.empty(); }
};

// Web requests that never block a frame and need no threads in the game.
class WebClient : public System {
 public:
  // Starts a request, which advances in Poll(). Letting go of the answer cancels it.
  virtual std::shared_ptr<const WebRequest> Get(std::string_view url) = 0;
  virtual void Poll() = 0;

 private:
  void BeginFrame() final { Poll(); }
};

}  // namespace engine
