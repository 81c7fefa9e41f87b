#pragma once

#include <ctime>
#include <functional>

namespace engine {

// The device's calendar clock. The player can set it, so it may jump either way.
class DeviceClock {
 public:
  // Answers UTC seconds since 1970-01-01.
  using Source = std::function<double()>;

  static double SystemUtcSeconds();

  explicit DeviceClock(Source source = SystemUtcSeconds) : source_(std::move(source)) {}

  double UtcSeconds() const { return source_(); }
  // The date and time in the device's time zone.
  std::tm LocalTime() const;

 private:
  Source source_;
};

}  // namespace engine
