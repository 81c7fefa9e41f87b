#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log: one line per call on standard error.
void LogInfo(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);
// Lines that tell after the fact what happened, such as what killed the climber. Standard error shows them
// only once they are switched on; the log's subscribers always get them.
void LogDebug(std::string_view text);
void ShowDebugLines(bool shown);
// Whether a debug line would go anywhere; a caller that has to format one asks first.
bool DebugLinesWanted();

// Raised for every line. While it has subscribers they get the lines in place of standard error.
Event<LogLevel, std::string_view>& OnLog();

}  // namespace engine
