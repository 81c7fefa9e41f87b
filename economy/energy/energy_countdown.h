#pragma once

namespace game {

// A wait in whole seconds split into hours, minutes and seconds; a negative wait counts as none.
struct EnergyCountdown {
  explicit constexpr EnergyCountdown(int wait)
      : totalSeconds(wait < 0 ? 0 : wait),
        hours(totalSeconds / 3600),
        minutes(totalSeconds % 3600 / 60),
        seconds(totalSeconds % 60) {}

  // The text key and its two parameters (the second unused for seconds alone) that tell the wait.
  const char* textKey() const {
    if (totalSeconds >= 3600) return "str.time.next.h";
    if (totalSeconds < 60) return "str.time.next.s";
    return "str.time.next.m";
  }
  int firstParam() const { return totalSeconds >= 3600 ? hours : totalSeconds < 60 ? seconds : minutes; }
  int secondParam() const { return totalSeconds >= 3600 ? minutes : seconds; }

  int totalSeconds;
  int hours;
  int minutes;
  int seconds;
};

}  // namespace game
