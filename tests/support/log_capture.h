#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace test {

// Collects the engine's log lines, in place of standard error, for as long as it lives.
class LogCapture {
 public:
  LogCapture() { engine::OnLog().Subscribe(this, &LogCapture::Add); }
  ~LogCapture() { engine::OnLog().Unsubscribe(this, &LogCapture::Add); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }

 private:
  void Add(engine::LogLevel, std::string_view line) { lines_.emplace_back(line); }

  std::vector<std::string> lines_;
};

}  // namespace test
