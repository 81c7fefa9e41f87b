/*
 * Runs timers on two clocks, the device's and a server's, so that changing the device clock need
 * not change a timer. An update asks the server, waits for a limited time, then fixes the offset
 * between the clocks and judges the device time. Each timer is a pair of stored stamps, one per
 * clock, and elapsed time is taken from whichever clock the judgement favours. Resets requested
 * before an update has finished wait for it, because the server stamp needs the offset.
 */
#include "data/time_manager.h"

#include <cstdlib>

#include "data/key.h"
#include "data/secure_player_prefs.h"
#include "data/secure_text.h"
#include "data/settings.h"
#include "engine/services/device_clock.h"
#include "engine/services/web_client.h"

namespace game {
namespace {

constexpr double kPollSeconds = 0.1;
constexpr int kPolls = 20;
// 20 polls of 0.1 seconds make 2 seconds; changing either number means changing the public timeout
// too.
static_assert(static_cast<float>(kPolls * kPollSeconds) == TimeManager::SERVER_TIMEOUT);

// The years 2000 to 2199. Outside lie status codes, milliseconds and other numbers that are no time.
constexpr UnixTime kEarliestAnswer = 946'684'800;
constexpr UnixTime kLatestAnswer = 7'258'118'399;

std::optional<UnixTime> StoredStamp(std::string_view secureKey) {
  constexpr UnixTime kAbsent = INT64_MIN;
  const UnixTime stamp = SecurePlayerPrefs::GetInt(secureKey, kAbsent);
  if (stamp == kAbsent) return std::nullopt;
  // The clamp keeps differences between stamps from overflowing, whatever number was stored.
  return LimitedTime(stamp);
}

// Null when no server is set.
std::shared_ptr<const engine::WebRequest> AskServer() {
  std::string url = Settings::Current().timeServer;
  if (url.empty()) return nullptr;
  if (url.ends_with('/')) url.pop_back();
  return engine::Service<engine::WebClient>().Get(url.append(TimeManager::kServerAddress));
}

}  // namespace

void TimeManager::UpdateNow() {
  // A second call during an update is ignored; the flag falls when the answer, or its absence, has
  // been handled.
  if (timeManagerUpdating_) return;
  timeManagerUpdating_ = true;
  UpdateTimeManager();
}

// The old offset and judgement go first, and timeManagerUpdated_ must be cleared, or
// InitTimeManagerWithServerTimeValue would return without using the new answer.
void TimeManager::UpdateTimeManager() {
  serverTimeDelta_.reset();
  timeManagerUpdated_ = false;
  deviceTimeValidationLevel_ = Validation::NotJudged;
  ReadServerTime();
}

void TimeManager::ReadServerTime() {
  StartCoroutine(RequestServerTime());
}

engine::Routine TimeManager::RequestServerTime() {
  const std::shared_ptr<const engine::WebRequest> request = AskServer();
  for (int poll = 0; poll < kPolls; ++poll) {
    co_await engine::WaitForSeconds(kPollSeconds);
    // Without a server the loop ends after one wait, so the update still completes.
    if (!request || request->done) break;
  }
  InitTimeManagerWithServerTimeValue(request ? ParseAndSaveServerTime(request->body) : kNoAnswer);
}

void TimeManager::InitTimeManagerWithServerTimeValue(UnixTime serverTimeStamp) {
  if (timeManagerUpdated_) return;
  timeManagerUpdated_ = true;
  timeManagerUpdating_ = false;

  const UnixTime deviceTime = TimeIntervalSince1970();
  // Compares with the device time saved by the previous update, so the new time must be saved only
  // afterwards.
  if (deviceTime > StoredStamp(kDeviceTime).value_or(0))
    deviceTimeValidationLevel_ = Validation::MovedForward;
  SecurePlayerPrefs::SetInt(kDeviceTime, deviceTime);
  if (serverTimeStamp != kNoAnswer) {
    serverTimeDelta_ = serverTimeStamp - deviceTime;
    if (std::abs(*serverTimeDelta_) < MAX_TIME_DIFFERENCE_SD)
      deviceTimeValidationLevel_ = Validation::Trusted;
  }

  // Comes after the offset is known and before listeners are told, so that they find the stamps
  // already written.
  for (const std::string& key : delayedResetKeys_) StampNow(key);
  delayedResetKeys_.clear();
  SecurePlayerPrefs::Save();
  OnTimeManagerUpdated.Raise(*this);
}

UnixTime TimeManager::CurrentTime() const {
  return TimeIntervalSince1970() + serverTimeDelta_.value_or(0);
}

void TimeManager::ResetTimeStampForKey(std::string_view key) {
  if (IsReady()) {
    StampNow(key);
  } else {
    delayedResetKeys_.emplace_back(key);
  }
  SecurePlayerPrefs::Save();
}

void TimeManager::StampNow(std::string_view key) const {
  // Must stay a named local: it has to live until both stamps are written.
  const engine::Preferences::Transaction together(PreferenceStore());
  const UnixTime now = TimeIntervalSince1970();
  SecurePlayerPrefs::SetInt(GetKeyForDeviceTimeStamp(key), now);
  SecurePlayerPrefs::SetInt(GetKeyForServerTimeStamp(key), now + serverTimeDelta_.value_or(0));
}

std::int64_t TimeManager::ElapsedTimeForKey(std::string_view key) const {
  if (!IsReady()) return -1;
  const UnixTime now = TimeIntervalSince1970();
  const std::optional<UnixTime> deviceStamp = StoredStamp(GetKeyForDeviceTimeStamp(key));
  // A timer never started counts as running since 1970, so practically any interval has passed.
  if (!deviceStamp) return now;

  const std::int64_t byDevice = now - *deviceStamp;
  // The device clock decides when there is no offset, or when it is trusted and has not gone
  // backwards. Otherwise the server clock does: with both stamps at 1000, a device time of 5000
  // and an offset of -3400, the device says 4000 but the server 600.
  if (!serverTimeDelta_ || (deviceTimeValidationLevel_ == Validation::Trusted && byDevice > 0))
    return byDevice;
  const UnixTime serverStamp = StoredStamp(GetKeyForServerTimeStamp(key)).value_or(0);
  if (serverStamp == 0) return byDevice;
  const std::int64_t byServer = now + *serverTimeDelta_ - serverStamp;
  // The answer can still be negative here, if both clocks stand before their stamps.
  return byServer > 0 ? byServer : byDevice;
}

// A positive interval moves the start later and so shortens the elapsed time: a stamp of 1000
// shifted by 600 leaves 400 elapsed at 2000, not 1000. Nothing happens before the manager is
// ready.
void TimeManager::ShiftTimestampForKey(std::int64_t timeInterval, std::string_view key) {
  if (!IsReady()) return;
  const std::string deviceKey = GetKeyForDeviceTimeStamp(key);
  const std::string serverKey = GetKeyForServerTimeStamp(key);
  // A timer never started has run since 1970, so it moves from there: left unstamped, the same time would
  // count again at every look.
  const UnixTime deviceStamp = StoredStamp(deviceKey).value_or(0);
  const UnixTime serverStamp = serverTimeDelta_ ? StoredStamp(serverKey).value_or(0) : 0;

  const engine::Preferences::Transaction together(PreferenceStore());
  SecurePlayerPrefs::SetInt(deviceKey, LimitedTime(LimitedLongSum(deviceStamp, timeInterval)));
  // Without an offset or a server stamp, the server entry starts from the device stamp.
  SecurePlayerPrefs::SetInt(
      serverKey, LimitedTime(LimitedLongSum(serverStamp != 0 ? serverStamp : deviceStamp, timeInterval)));
}

int TimeManager::FireTimeWithTimeInterval(int timeInterval, std::string_view key) const {
  const std::int64_t elapsed = ElapsedTimeForKey(key);
  // Covers both the -1 of an unready manager and a clock set back: the full interval remains.
  // Otherwise 3600 with 600 elapsed leaves 3000.
  if (elapsed < 0) return timeInterval;
  return elapsed < timeInterval ? static_cast<int>(timeInterval - elapsed) : 0;
}

UnixTime TimeManager::TimeIntervalSince1970() {
  return UnixTimeStamp(DateTime(DateTime::duration(engine::Service<engine::DeviceClock>().UtcSeconds())));
}

UnixTime TimeManager::UnixTimeStamp(DateTime dateTime) {
  // Rounds to the nearest second instead of cutting off: 10.6 becomes 11.
  return std::chrono::round<std::chrono::seconds>(dateTime).time_since_epoch().count();
}

std::string TimeManager::GetKeyForDeviceTimeStamp(std::string_view key) {
  return std::string(kDeviceTimestamp).append(key);
}

std::string TimeManager::GetKeyForServerTimeStamp(std::string_view key) {
  return std::string(kServerTimestamp).append(key);
}

UnixTime TimeManager::ParseAndSaveServerTime(std::string_view text) {
  // The strict parser takes no white space, so a line break after the number must go first.
  // "1700000000" passes, while "404" and "1700000000000" fall outside the range and count as no
  // answer.
  const UnixTime time = ParseDecimal<UnixTime>(Trim(text)).value_or(kNoAnswer);
  return time >= kEarliestAnswer && time <= kLatestAnswer ? time : kNoAnswer;
}

}  // namespace game
