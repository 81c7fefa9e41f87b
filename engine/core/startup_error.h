#pragma once

#include <stdexcept>

namespace engine {

// The game cannot start. main() shows the message, which is written for the player, and exits with status 1.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace engine
