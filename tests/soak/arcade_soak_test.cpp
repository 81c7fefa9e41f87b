#include <gtest/gtest.h>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "frontend/state/game_state_controller.h"
#include "gameplay/game_objects_pool.h"
#include "tests/scenarios/arcade_bot.h"
#include "tests/scenarios/arcade_session.h"
#include "tests/scenarios/pool_census.h"
#include "tests/scenarios/run_player.h"
#include "tests/soak/allocation_count.h"
#include "tests/support/game_driver.h"

namespace {

using test::RunPlayer;

// Under the sanitizers play is many times slower: there a shorter stretch stands for the hour.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kPlaySeconds = 4 * 60;
constexpr bool kHeapMeasured = false;  // the sanitizer's allocator keeps its own books
#else
constexpr double kPlaySeconds = 60 * 60;
constexpr bool kHeapMeasured = true;
#endif
constexpr double kSampleSeconds = 10;
// What the allocator may keep more for its own bookkeeping, in bytes.
constexpr std::ptrdiff_t kHeapSlack = 256 * 1024;
constexpr std::uint32_t kSeed = 4;

double Now() {
  return engine::Service<engine::Time>().unscaledTime();
}

std::size_t ObjectsIn(const engine::Transform& at) {
  std::size_t count = 0;
  for (const engine::Transform* child : at.children()) count += 1 + ObjectsIn(*child);
  return count;
}

// Every object of the scene, active or not, the pool's free ones among them.
std::size_t SceneObjects() {
  return ObjectsIn(engine::Service<engine::Scene>().top());
}

void CountNames(const engine::Transform& at, std::map<std::string, int>& names) {
  for (const engine::Transform* child : at.children()) {
    ++names[child->gameObject().name()];
    CountNames(*child, names);
  }
}

// The scene's objects by name.
std::map<std::string, int> SceneNames() {
  std::map<std::string, int> names;
  CountNames(engine::Service<engine::Scene>().top(), names);
  return names;
}

// The names with more objects now than before, and how many more.
std::string Grown(const std::map<std::string, int>& before, const std::map<std::string, int>& now) {
  std::string grown;
  for (const auto& [name, count] : now) {
    const auto was = before.find(name);
    const int more = count - (was == before.end() ? 0 : was->second);
    if (more > 0)
      grown += " " + (name.empty() ? std::string("(unnamed)") : name) + " +" + std::to_string(more);
  }
  return grown;
}

std::size_t HeapInUse() {
  return mallinfo2().uordblks;
}

int Zone() {
  return RunPlayer::driver() ? RunPlayer::driver()->currentZone() : 0;
}

// Plays arcade runs back to back: the bot climbs, a death is revived with coins, and a run that is over
// anyway leads through the hub to the next one. Allocations are counted while a run plays past its first
// zone with the climber alive, the bot's own thinking and the revives left out.
class ArcadeSoak {
 public:
  explicit ArcadeSoak(test::Simulation& simulation) : simulation_(simulation), bot_(simulation, kSeed) {
    bot_.thinking = [this](bool on) { Count(counting_ && !on); };
  }

  // How much the heap has grown in the play that is counted, so far: the dialogs, the bot's own records (its
  // landings, the tiles it has weighed) and their coming and going are left out, as in the count.
  std::ptrdiff_t playHeap() const { return playHeap_; }

  void StartRun() {
    test::StartArcadeRun(run_, kSeed + static_cast<std::uint32_t>(runs_));
    ++runs_;
  }

  // Until the run in play reaches the zone, or the time is up.
  void PlayUntilZone(int zone, double seconds) {
    const double until = Now() + seconds;
    while (Zone() < zone && Now() < until) Play(until, [zone] { return Zone() >= zone; });
  }

  // For so long, with a call every few seconds of play.
  void PlayFor(double seconds, const std::function<void()>& sample) {
    const double until = Now() + seconds;
    double nextSample = Now() + kSampleSeconds;
    while (Now() < until) {
      Play(std::min(nextSample, until), {});
      if (Now() >= nextSample) {
        sample();
        nextSample += kSampleSeconds;
      }
    }
  }

  int runs() const { return runs_; }
  int deaths() const { return deaths_; }
  int highestZone() const { return highestZone_; }
  void NoteZone() { highestZone_ = std::max(highestZone_, Zone()); }

 private:
  void Count(bool on) {
    if (on == countingNow_) return;
    countingNow_ = on;
    test::CountAllocations(on);
    const auto heap = static_cast<std::ptrdiff_t>(HeapInUse());
    if (on) {
      countedFrom_ = heap;
    } else {
      playHeap_ += heap - countedFrom_;
    }
  }

  void Play(double until, const std::function<bool()>& done) {
    counting_ = Zone() >= 1 && Now() >= quietUntil_;
    Count(counting_);
    bot_.Play(until - Now(), done);
    simulation_.Step();  // the climber may be out of sight for a moment, as in a portal
    counting_ = false;
    Count(false);
    if (RunPlayer::dead()) AfterDeath();
  }

  void AfterDeath() {
    ++deaths_;
    NoteZone();
    if (!test::ReviveWithCoins(simulation_)) {
      ASSERT_TRUE(simulation_.RunUntil(
          [] { return game::GameStateController::instance->gameState() == game::GameState::GameOver; }, 10))
          << "neither a revive nor the hub after a death";
      simulation_.Run(3);
      StartRun();
    }
    // The dialog's coming and going is not play.
    quietUntil_ = Now() + 3;
  }

  test::Simulation& simulation_;
  RunPlayer run_{simulation_};
  test::ArcadeBot bot_;
  bool counting_ = false;
  bool countingNow_ = false;
  std::ptrdiff_t countedFrom_ = 0;
  std::ptrdiff_t playHeap_ = 0;
  double quietUntil_ = 0;
  int runs_ = 0;
  int deaths_ = 0;
  int highestZone_ = 0;
};

// What an hour of play came to.
struct Hour {
  int faults = 0;
  std::vector<std::string> firstFaults;
  std::size_t allocations = 0;  // in play past the first zone
  std::size_t objects = 0;      // in the scene once the first zone was passed
  std::size_t mostObjects = 0;
  std::string grown;                      // the names of the objects that came on top
  std::ptrdiff_t mostHeapGrowth = 0;      // in the play that is counted
  std::ptrdiff_t mostLateHeapGrowth = 0;  // the same, in the second half of the hour
  std::size_t mostLive = 0;
  bool warmedUp = false;
};

// An hour of arcade play by the bot at full speed on the virtual clock, measured from the first zone change
// on. The pool's live peak per template is printed beside its pre-fill.
Hour PlayAnHour() {
  test::Simulation simulation;
  test::LogFaults faults;
  test::LaunchPastIntro(simulation);
  test::PoolCensus census;
  census.Look();  // right after the start-up's pre-fill
  ArcadeSoak soak(simulation);
  soak.StartRun();
  Hour hour;
  soak.PlayUntilZone(1, 15 * 60);
  hour.warmedUp = Zone() >= 1;
  if (!hour.warmedUp) return hour;
  hour.objects = hour.mostObjects = SceneObjects();
  const std::map<std::string, int> names = SceneNames();
  const std::ptrdiff_t heap = soak.playHeap();
  const double halfTime = Now() + kPlaySeconds / 2;
  std::optional<std::ptrdiff_t> halfHeap;
  const std::size_t allocations = test::CountedAllocations();

  soak.PlayFor(kPlaySeconds, [&] {
    soak.NoteZone();
    census.Look();
    hour.mostObjects = std::max(hour.mostObjects, SceneObjects());
    hour.mostHeapGrowth = std::max(hour.mostHeapGrowth, soak.playHeap() - heap);
    if (Now() >= halfTime) {
      if (!halfHeap) halfHeap = soak.playHeap();
      hour.mostLateHeapGrowth = std::max(hour.mostLateHeapGrowth, soak.playHeap() - *halfHeap);
    }
    hour.mostLive = std::max(hour.mostLive, game::GameObjectsPool::Instance()->outsideCount());
  });
  hour.allocations = test::CountedAllocations() - allocations;
  hour.grown = Grown(names, SceneNames());
  hour.faults = faults.count();
  hour.firstFaults = faults.first();

  std::printf(
      "%.0f s played: %d runs, %d deaths, zone %d at most; %zu objects in the scene, then %zu at most; %zu "
      "live at "
      "most; %zu allocations; the heap %td bytes more at most, %td in the second half\n",
      kPlaySeconds, soak.runs(), soak.deaths(), soak.highestZone(), hour.objects, hour.mostObjects,
      hour.mostLive, hour.allocations, hour.mostHeapGrowth, hour.mostLateHeapGrowth);
  for (const auto& [name, count] : census.counts()) {
    std::printf("  %-24s pre-fill %4zu  live peak %4zu%s\n", name.c_str(), count.prefill, count.peakOut,
                count.peakOut > count.prefill ? "  past the pre-fill" : "");
  }
  return hour;
}

// One hour for all of it, as it is the longest test there is. No warning or error in the hour, never more
// live objects than the pool keeps track of without growing its list, and past the first zone nothing is
// allocated, the scene stays as it was and the heap, the libraries' own blocks included, does not grow.
TEST(ArcadeSoakTest, AnHourOfArcadePlayRunsWithoutFaultsWithinThePoolAndAllocatesNothingPastTheFirstZone) {
  const Hour hour = PlayAnHour();
  ASSERT_TRUE(hour.warmedUp) << "the bot never left the first zone";
  EXPECT_EQ(hour.faults, 0) << testing::PrintToString(hour.firstFaults);
  EXPECT_LE(hour.mostLive, game::GameObjectsPool::kOutsideCapacity);
  EXPECT_EQ(hour.allocations, 0u);
  EXPECT_LE(hour.mostObjects, hour.objects) << "grown:" << hour.grown;
  if (kHeapMeasured) {
    EXPECT_LE(hour.mostHeapGrowth, kHeapSlack);
    EXPECT_LE(hour.mostLateHeapGrowth, kHeapSlack);
  }
}

}  // namespace
