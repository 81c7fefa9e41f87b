/*
 * Checks the game's clock, which corrects the device's time by a server's answer, and the timers
 * that run on it. A timer keeps two secure stamps, "kdts" plus its name for the device's time and
 * "ksts" plus its name for the server's. Elapsed time is taken from one pair or the other,
 * depending on how well the clocks agree. Most tests answer from a simulated web, while those
 * about requests and timeouts use a real local server.
 */
#include "data/secure_player_prefs.h"
#include "data/settings.h"
#include "tests/data/data_fixture.h"
#include "tests/support/http_server.h"

namespace game {
namespace {

using testing::IsEmpty;

constexpr const char* kTimer = "timer";
constexpr const char* kPath = "/cgi-bin/time1.cgi";

class ClockTest : public DataFixture {
 protected:
  // Launches with the device's clock at one time and a server that answers with another, or not at all.
  void LaunchAt(UnixTime device, std::optional<UnixTime> server) {
    // The relaunch comes first because the clock, the address and the answer are set for the new
    // launch, and all three must be in place before the clock is awaited. The address ends in a
    // slash and the path begins with one, yet the answer is filed under a single slash, so the two
    // must be joined without doubling it.
    Relaunch();
    sim.SetDeviceClock(static_cast<double>(device));
    Settings::Current().timeServer = "https://time.test/";
    if (server) sim.web().bodies[std::string("https://time.test") + kPath] = std::to_string(*server);
    AwaitClock();
  }

  void LaunchWith(const test::HttpServer& server) {
    sim.RelaunchWithRealWeb();
    Launch();
    Settings::Current().timeServer = server.Url("");
  }

  // Server time minus device time; 0 means that the device's clock is used as it is.
  static UnixTime Correction() { return clock().CurrentTime() - TimeManager::TimeIntervalSince1970(); }
};

TEST_F(ClockTest, ARealServerIsAskedOnceAndCorrectsTheTime) {
  test::HttpServer server;
  server.Answer(kPath, std::to_string(kStart + kDay) + "\r\n");
  LaunchWith(server);
  int refreshes = 0;
  clock().OnTimeManagerUpdated.Subscribe([&](TimeManager&) { ++refreshes; });

  dm().UpdateData();
  AwaitClock();
  EXPECT_EQ(clock().CurrentTime(), kStart + kDay);
  sim.Run(3);
  // Updating the data and awaiting the clock share one request, and three more seconds bring
  // neither another request nor another refresh.
  EXPECT_EQ(server.requestCount(), 1);
  EXPECT_EQ(refreshes, 1);
}

TEST_F(ClockTest, ASilentServerIsGivenUpAfterTwoSeconds) {
  test::HttpServer server;
  server.NeverAnswer(kPath);
  LaunchWith(server);
  dm().UpdateData();
  // The two runs end at 1.95 and 2.05 seconds, just before and just after the limit.
  sim.Run(1.95);
  EXPECT_FALSE(clock().IsReady());
  sim.Run(0.1);
  EXPECT_TRUE(clock().IsReady());
  EXPECT_EQ(Correction(), 0);
}

TEST_F(ClockTest, AnErrorPageIsNoAnswer) {
  // The first page has a good status but text around its number, and the second has a plain number
  // but a failing status. An answer needs both to be right.
  for (const auto& [body, status] :
       {std::pair{"<h1>Log in to network 1800000000</h1>", 200}, {"1800000000", 503}}) {
    test::HttpServer server;
    server.Answer(kPath, body, status);
    LaunchWith(server);
    AwaitClock();
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_EQ(Correction(), 0) << body;
  }
}

TEST(ServerAnswer, MustBeAPlainDecimalAndAPlausibleDate) {
  EXPECT_EQ(TimeManager::ParseAndSaveServerTime(" 4102444800\n"), 4'102'444'800);
  // Blanks around the number are accepted, but not inside it, and neither is a sign or a fraction.
  // The last two are digits only: one is far too late a date, and the other does not even fit in
  // 64 bits.
  for (const char* answer : {"", "OK", "0", "404", "-1700000000", "+1700000000", "1700000000.5",
                             "1700 000000", "1700000000000", "99999999999999999999"}) {
    EXPECT_EQ(TimeManager::ParseAndSaveServerTime(answer), TimeManager::kNoAnswer) << answer;
  }
}

TEST_F(ClockTest, WithoutAServerNobodyIsAskedAndTheDeviceTimeIsStored) {
  AwaitClock();
  EXPECT_THAT(sim.web().requestedUrls, IsEmpty());
  EXPECT_EQ(platform->signIns, 1);
  EXPECT_EQ(SecurePlayerPrefs::GetInt("kdt"), kStart);
  EXPECT_EQ(SecurePlayerPrefs::GetInt("kdtszvrn.kfs"), kStart) << "a new player's spin timer starts now";
  // The plain store does not know this name, because secure entries are saved under an enciphered
  // one.
  EXPECT_FALSE(PreferenceStore().HasKey("kdt"));
}

TEST_F(ClockTest, TheDevicesTimeIsRoundedHalfToEven) {
  // This relies on kStart being even: half a second past it rounds down to kStart, and 1.5 seconds
  // past it rounds up to kStart + 2.
  for (const auto& [fraction, rounded] : {std::pair{0.5, 0}, {0.6, 1}, {1.5, 2}}) {
    sim.SetDeviceClock(kStart + fraction);
    EXPECT_EQ(clock().CurrentTime(), kStart + rounded);
  }
}

TEST_F(ClockTest, ElapsedTimeTrustsTheDeviceOnlyWhileItAgreesWithTheServer) {
  LaunchAt(kStart, kStart);
  clock().ResetTimeStampForKey(kTimer);
  constexpr UnixTime kCentury = 36'500LL * kDay;
  // Times count from kStart, where both stamps were set. At 119 seconds apart the device is
  // trusted and gives 3600, and at 120 the server gives 3720. If the chosen clock lies behind its
  // stamp, the other is used: -10 gives way to the server's 50, and a server a day behind gives
  // way to the device's 600.
  const struct {
    const char* what;
    UnixTime device;
    std::optional<UnixTime> server;
    std::int64_t elapsed;
  } cases[] = {
      {"119 s apart", 3600, 3600 + 119, 3600},          {"120 s apart", 3600, 3600 + 120, 3720},
      {"device set ahead", kDay + 600, 600, 600},       {"device set back", -kDay, 600, 600},
      {"trusted device behind the stamp", -10, 50, 50}, {"server behind the stamp", 600, -kDay, 600},
      {"no answer", kDay, std::nullopt, kDay},          {"beyond 32 bits", kCentury, kCentury, kCentury},
  };
  for (const auto& [what, device, server, elapsed] : cases) {
    LaunchAt(kStart + device, server ? std::optional(kStart + *server) : std::nullopt);
    EXPECT_EQ(clock().ElapsedTimeForKey(kTimer), elapsed) << what;
  }
}

TEST_F(ClockTest, BeforeTheAnswerRestartsAreQueuedAndShiftsDropped) {
  Settings::Current().timeServer = "https://time.test";
  sim.web().bodies[std::string("https://time.test") + kPath] = std::to_string(kStart + kDay);
  sim.web().stalled = true;
  dm().UpdateData();
  sim.Run(0.9);
  clock().ResetTimeStampForKey(kTimer);
  clock().ShiftTimestampForKey(500, kTimer);
  // Until the clock is ready, -1 marks the elapsed time as unknown, and the fire time is the full
  // interval.
  EXPECT_EQ(clock().ElapsedTimeForKey(kTimer), -1);
  EXPECT_EQ(clock().FireTimeWithTimeInterval(1800, kTimer), 1800);

  sim.web().stalled = false;
  sim.Run(0.2);
  // The queued restart is carried out once the answer is in, and 1.1 seconds round to 1. The
  // server stamp shows no trace of the 500 that were dropped.
  EXPECT_EQ(SecurePlayerPrefs::GetInt("kdtstimer"), kStart + 1);
  EXPECT_EQ(SecurePlayerPrefs::GetInt("kststimer"), kStart + kDay);
  sim.AdvanceDeviceClock(600);
  EXPECT_EQ(clock().FireTimeWithTimeInterval(1800, kTimer), 1200);
  sim.AdvanceDeviceClock(1400);
  EXPECT_EQ(clock().FireTimeWithTimeInterval(1800, kTimer), 0);
}

TEST_F(ClockTest, AShiftKeepsTheServerStampOnlyWhileTheServerAnswers) {
  LaunchAt(kStart, kStart + kDay);
  clock().ResetTimeStampForKey(kTimer);
  clock().ShiftTimestampForKey(100, kTimer);
  EXPECT_EQ(SecurePlayerPrefs::GetInt("kststimer"), kStart + kDay + 100);

  LaunchAt(kStart + 500, std::nullopt);
  clock().ShiftTimestampForKey(100, kTimer);
  // The first launch left the device stamp at kStart + 100. Without an answer the shift moves it
  // to kStart + 200 and writes the same time over the server stamp, so 500 - 200 = 300 seconds
  // have run.
  EXPECT_EQ(SecurePlayerPrefs::GetInt("kststimer"), kStart + 200);
  EXPECT_EQ(clock().ElapsedTimeForKey(kTimer), 300);
}

TEST_F(ClockTest, ATimerNeverStartedOrUnreadableHasRunSince1970) {
  AwaitClock();
  // A missing stamp counts as 0, so the elapsed time is the whole current time. A stamp that is no
  // number is treated the same way.
  EXPECT_EQ(clock().ElapsedTimeForKey(kTimer), kStart);
  SecurePlayerPrefs::SetString("kdtstimer", "noon");
  EXPECT_EQ(clock().ElapsedTimeForKey(kTimer), kStart);
  // and a shift moves it from there, so that the time shifted away is not counted again
  clock().ShiftTimestampForKey(100, kTimer);
  EXPECT_EQ(clock().ElapsedTimeForKey(kTimer), kStart - 100);
}

}  // namespace
}  // namespace game
