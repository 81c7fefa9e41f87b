#pragma once

#include <filesystem>

namespace engine {

// How the application is launched.
struct Config {
  // No window and no sound device; frames advance a virtual clock as fast as they can be computed.
  bool headless = false;
  // Where the player's data goes. Empty: the player's data folder.
  std::filesystem::path dataDir;
};

}  // namespace engine
