#pragma once

#include <optional>

#include "engine/config.h"
#include "engine/core/engine.h"

namespace engine {

// Gives a new engine every service the game needs. Throws StartupError when one cannot be had.
void ProvideServices(Engine& engine, const Config& config);

// Steps frames at the target frame rate until the engine quits or, if given, so many seconds have passed.
void RunLoop(Engine& engine, const Config& config, std::optional<double> seconds);

}  // namespace engine
