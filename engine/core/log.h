#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log: one line per call on standard error.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

// Raised for every line. While it has subscribers they get the lines in place of standard error.
Event<LogLevel, std::string_view>& OnLog();

}  // namespace engine
