#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/numbers.h"
#include "data/singleton.h"
#include "engine/core/event.h"

namespace game {

// The clock of everything that matures while the game is closed. It compares the device's time with a
// server's, so that setting the device's clock gains nothing, and keeps named timers among the secure
// preferences. All times are whole seconds.
class TimeManager : public Singleton<TimeManager> {
 public:
  using DateTime = std::chrono::sys_time<std::chrono::duration<double>>;

  static constexpr int MAX_TIME_DIFFERENCE_SD = 120;  // closer to the server than this, the device is trusted
  static constexpr float SERVER_TIMEOUT = 2.0f;
  static constexpr std::string_view kDeviceTime = "kdt";
  static constexpr std::string_view kDeviceTimestamp = "kdts";
  static constexpr std::string_view kServerTimestamp = "ksts";
  static constexpr std::string_view kServerAddress = "/cgi-bin/time1.cgi";  // on Settings::timeServer
  static constexpr UnixTime kNoAnswer = -1;

  // Raised when a refresh ends, with or without an answer.
  engine::Event<TimeManager&> OnTimeManagerUpdated;

  // Starts a refresh unless one is under way. The clock is not ready until it ends.
  void UpdateNow();
  // Its steps: forget the last refresh and ask; only ask; end the refresh with an answer.
  void UpdateTimeManager();
  void ReadServerTime();
  void InitTimeManagerWithServerTimeValue(UnixTime serverTimeStamp);

  bool IsReady() const { return timeManagerUpdated_; }
  // The device's time, corrected when the server answered.
  UnixTime CurrentTime() const;

  // Starts the timer anew: now, or when the clock becomes ready.
  void ResetTimeStampForKey(std::string_view key);
  // -1 while the clock is not ready. A timer that was never started has run since 1970.
  std::int64_t ElapsedTimeForKey(std::string_view key) const;
  // Moves the timer's start later; a timer never started moves from 1970.
  void ShiftTimestampForKey(std::int64_t timeInterval, std::string_view key);
  // What remains of an interval that began with the timer; all of it while the clock is not ready.
  int FireTimeWithTimeInterval(int timeInterval, std::string_view key) const;

  // The device's time.
  static UnixTime TimeIntervalSince1970();
  static UnixTime UnixTimeStamp(DateTime dateTime);
  static std::string GetKeyForDeviceTimeStamp(std::string_view key);
  static std::string GetKeyForServerTimeStamp(std::string_view key);
  // The time in a server's answer; kNoAnswer unless that is a plain decimal number and a plausible date.
  static UnixTime ParseAndSaveServerTime(std::string_view text);

 private:
  enum class Validation { NotJudged, MovedForward, Trusted };

  engine::Routine RequestServerTime();
  void StampNow(std::string_view key) const;

  Validation deviceTimeValidationLevel_ = Validation::NotJudged;
  std::optional<std::int64_t> serverTimeDelta_;  // server minus device; nothing without an answer
  bool timeManagerUpdated_ = false;
  bool timeManagerUpdating_ = false;
  std::vector<std::string> delayedResetKeys_;
};

}  // namespace game
