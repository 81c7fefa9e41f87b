/*
 * Sends each line to one place: to the subscribers of OnLog if there are live ones, without the
 * prefix, or else to standard error with it.
 */
#include "engine/core/log.h"

#include <iostream>

namespace engine {
namespace {

bool debugLinesShown = false;

void Write(LogLevel level, std::string_view prefix, std::string_view text) {
  if (OnLog().empty()) {
    std::cerr << prefix << text << '\n';
  } else {
    OnLog().Raise(level, text);
  }
}

}  // namespace

void LogInfo(std::string_view text) {
  Write(LogLevel::Info, "", text);
}

void LogWarning(std::string_view text) {
  Write(LogLevel::Warning, "warning: ", text);
}

void LogError(std::string_view text) {
  Write(LogLevel::Error, "error: ", text);
}

void LogDebug(std::string_view text) {
  if (DebugLinesWanted()) Write(LogLevel::Debug, "debug: ", text);
}

void ShowDebugLines(bool shown) {
  debugLinesShown = shown;
}

bool DebugLinesWanted() {
  return debugLinesShown || !OnLog().empty();
}

Event<LogLevel, std::string_view>& OnLog() {
  // Built on the first call, so logging also works while other statics are still being
  // initialized.
  static Event<LogLevel, std::string_view> event;
  return event;
}

}  // namespace engine
