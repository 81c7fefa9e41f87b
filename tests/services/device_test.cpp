/*
 * Checks the services that depend on the machine: the system language, opening web addresses, the
 * data and cache folders, local time and random numbers. Environment variables are replaced
 * through ScopedVariable, so a test sees chosen values and leaves the process as it found it. The
 * browser and the time source are passed in as functions, which keeps real ones out of the tests.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>

#include "engine/core/startup_error.h"
#include "engine/services/application.h"
#include "engine/services/device_clock.h"
#include "engine/services/random.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Sets an environment variable for as long as it lives.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const std::string& value) : name_(name) {
    // The old value is copied into a string before setenv, which may invalidate the pointer from
    // getenv. The name is kept as a pointer and must outlive the object.
    if (const char* before = std::getenv(name)) before_ = before;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was not set before is removed, not left empty. Nested objects for one name
  // unwind in reverse order.
  ~ScopedVariable() { before_ ? setenv(name_, before_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> before_;
};

TEST(Application, NamesTheSystemLanguageInEnglish) {
  // Emptied so that the machine's own LANGUAGE cannot answer in place of LANG.
  const ScopedVariable fallbacks("LANGUAGE", "");
  const std::pair<const char*, const char*> cases[] = {{"de_DE.UTF-8", "german"},
                                                       {"pt_BR", "portuguese"},
                                                       {"ko", "korean"},
                                                       {"zh_CN.UTF-8", "chinesesimplified"},
                                                       {"zh_TW", "chinesetraditional"},
                                                       {"fi_FI", "unknown"},
                                                       {"C.UTF-8", "unknown"},
                                                       {"", "unknown"}};
  for (const auto& [locale, name] : cases) {
    const ScopedVariable language("LANG", locale);
    EXPECT_EQ(Application().systemLanguage, name) << locale;
  }
}

TEST(Application, OpensOnlyWebAddresses) {
  const test::LogCapture quiet;
  std::vector<std::string> opened;
  Application application;
  // Records the address in place of opening it, and returns true for one that is not empty. The
  // list at the end thus shows that no refused address got this far.
  application.browser = [&](const std::string& url) { return !opened.emplace_back(url).empty(); };
  for (const char* refused : {"", "https://", "file:///etc/passwd", "javascript:x", "--help", "httpx://a",
                              " http://a", "http://a --new-window", "http://a\nb"}) {
    EXPECT_FALSE(application.OpenUrl(refused)) << refused;
  }
  EXPECT_TRUE(application.OpenUrl("https://example.com/?a=1&b=2"));
  EXPECT_TRUE(application.OpenUrl("HTTP://example.com"));
  EXPECT_THAT(opened, ElementsAre("https://example.com/?a=1&b=2", "HTTP://example.com"));
}

TEST(Application, UsesTheUsersFoldersUnlessADataFolderIsChosen) {
  const test::TempDir home;
  const ScopedVariable data("XDG_DATA_HOME", home.path() / "data");
  const ScopedVariable cache("XDG_CACHE_HOME", home.path() / "cache");

  Application chosen;
  chosen.dataDir = home.path() / "chosen";
  EXPECT_EQ(chosen.WithFolders().cacheDir, home.path() / "chosen/cache");
  // With a chosen folder, nothing may be created in the user's own ones.
  EXPECT_TRUE(fs::is_empty(home.path()));

  const Application usual = Application().WithFolders();
  // equivalent() needs both paths to exist, so this also checks that the data folder was created.
  EXPECT_TRUE(fs::equivalent(usual.dataDir, home.path() / "data/cinderclimb"));
  EXPECT_EQ(usual.cacheDir, home.path() / "cache/cinderclimb");

  // /dev/null is not a folder, so nothing can be created below it.
  const ScopedVariable impossible("XDG_DATA_HOME", "/dev/null/data");
  EXPECT_THROW(Application().WithFolders(), StartupError);
}

TEST(Application, AnEmptyFolderVariableCountsAsUnset) {
  const test::TempDir home;
  const ScopedVariable user("HOME", home.path());
  const ScopedVariable data("XDG_DATA_HOME", "");
  const ScopedVariable cache("XDG_CACHE_HOME", "");
  const Application usual = Application().WithFolders();
  EXPECT_TRUE(fs::equivalent(usual.dataDir, home.path() / ".local/share/cinderclimb"));
  EXPECT_EQ(usual.cacheDir, home.path() / ".cache/cinderclimb");
}

TEST(DeviceClock, LocalTimeFollowsTheSourceAndTheTimeZone) {
  // POSIX zones count westward, so EAST-10 is ten hours ahead of UTC: 14:27:57 becomes 00:27:57 on
  // the 2nd. The fraction of the second is dropped.
  const ScopedVariable zone("TZ", "EAST-10");
  const std::tm local = DeviceClock([] { return 1480602477.9; }).LocalTime();  // 1 December, 14:27:57.9 UTC
  EXPECT_THAT((std::array{local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec}),
              ElementsAre(2, 0, 27, 57));
}

TEST(Random, ASeedRepeatsItsDraws) {
  // Braces fix the order of the two draws, left to right; in a call's parentheses it would be
  // unspecified.
  const auto draws = [](Random& random) { return std::tuple{random.Value(), random.Range(0, 1000)}; };
  Random random(7);
  const auto first = draws(random);
  EXPECT_NE(draws(random), first);
  random.Seed(7);
  EXPECT_EQ(draws(random), first);
}

TEST(Random, DrawsCoverTheirRangeEvenlyAndNeverLeaveIt) {
  constexpr int kDraws = 40'000;
  Random random(1);
  std::array<int, 4> integers{}, values{}, floats{};
  for (int i = 0; i < kDraws; ++i) {
    // The upper bound is excluded, so -2 to 1 become indexes 0 to 3. A draw of 2 would give index
    // 4, and at() would throw.
    ++integers.at(random.Range(-2, 2) + 2);
    ++values.at(static_cast<std::size_t>(std::floor(random.Value() * 4)));
    ++floats.at(static_cast<std::size_t>(std::floor(random.Range(10.f, 14.f) - 10)));
  }
  for (const auto& counts : {integers, values, floats}) {
    // Each quarter expects 10,000 of the 40,000 draws, give or take 400. The seed is fixed, so the
    // counts do not vary between runs.
    for (const int count : counts) EXPECT_NEAR(count, kDraws / 4, kDraws / 100);
  }
  EXPECT_EQ(random.Range(3, 3), 3);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(random.Range(3, -3), 3);
  // The width of this range does not fit in an int.
  EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

}  // namespace
}  // namespace engine
