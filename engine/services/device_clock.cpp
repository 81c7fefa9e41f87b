#include "engine/services/device_clock.h"

#include <chrono>
#include <cmath>

namespace engine {

double DeviceClock::SystemUtcSeconds() {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

std::tm DeviceClock::LocalTime() const {
  const auto seconds = static_cast<std::time_t>(std::floor(UtcSeconds()));
  std::tm local{};
  tzset();  // the player may have changed the time zone
  localtime_r(&seconds, &local);
  return local;
}

}  // namespace engine
