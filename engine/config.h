#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/services/application.h"
#include "engine/services/device_clock.h"
#include "engine/services/resources.h"

namespace engine {

class Engine;

// How the application is launched.
struct Config {
  // No window and no sound device; frames advance a virtual clock as fast as they can be computed.
  bool headless = false;
  // Where the player's data goes. Empty: the player's data folder.
  std::filesystem::path dataDir;
  std::string windowTitle;

  // The world outside, which a simulation replaces. What is left empty is the real thing.
  std::filesystem::path resourcesDir = Resources::DefaultRoot();
  Application application;  // its data folder is taken from dataDir
  std::optional<std::uint32_t> randomSeed;
  DeviceClock::Source deviceClock;
  std::function<void(Engine&)> provideWebClient;
};

}  // namespace engine
