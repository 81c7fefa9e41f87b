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
  // Only those of one level.
  std::vector<std::string> lines(engine::LogLevel level) const {
    std::vector<std::string> chosen;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
      if (levels_[i] == level) chosen.push_back(lines_[i]);
    }
    return chosen;
  }

 private:
  void Add(engine::LogLevel level, std::string_view line) {
    lines_.emplace_back(line);
    levels_.push_back(level);
  }

  std::vector<std::string> lines_;
  std::vector<engine::LogLevel> levels_;
};

}  // namespace test
