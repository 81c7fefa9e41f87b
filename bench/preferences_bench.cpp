/*
 * Times a read, a single write, three writes in one transaction, and a write followed by a save,
 * each on a filled store in a temporary folder.
 */
#include <benchmark/benchmark.h>

#include "engine/services/preferences.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr int kStoredKeys = 250;  // about what a long-played game holds
// One of the keys the fill writes, k0 to k249, so reads find a value.
constexpr std::string_view kKey = "zvrn.k100";

struct FilledStore {
  FilledStore() {
    for (int i = 0; i < kStoredKeys; ++i) store.SetInt("zvrn.k" + std::to_string(i), i);
  }

  // Declared before the store, which takes its path and is destroyed first.
  test::TempDir folder;
  engine::Preferences store{folder.path()};
};

void PreferenceRead(benchmark::State& state) {
  const FilledStore filled;
  for (auto _ : state) benchmark::DoNotOptimize(filled.store.GetInt(kKey));
}
BENCHMARK(PreferenceRead);

void PreferenceCommit(benchmark::State& state) {
  FilledStore filled;
  int value = 0;
  // A new value each time, so no write repeats the stored one.
  for (auto _ : state) filled.store.SetInt(kKey, ++value);
}
// Wall-clock time also counts any waiting that CPU time would leave out.
BENCHMARK(PreferenceCommit)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A purchase: the price and what it buys, written together.
void PreferenceTransactionOfThree(benchmark::State& state) {
  FilledStore filled;
  int value = 0;
  for (auto _ : state) {
    // Ends with the loop's body, so its destructor is timed too.
    const engine::Preferences::Transaction purchase(filled.store);
    ++value;
    filled.store.SetInt("zvrn.k100", value);
    filled.store.SetInt("zvrn.k101", value);
    filled.store.SetInt("zvrn.k102", value);
  }
}
BENCHMARK(PreferenceTransactionOfThree)->Unit(benchmark::kMicrosecond)->UseRealTime();

void PreferenceCommitAndSave(benchmark::State& state) {
  FilledStore filled;
  int value = 0;
  for (auto _ : state) {
    filled.store.SetInt(kKey, ++value);
    filled.store.Save();
  }
}
BENCHMARK(PreferenceCommitAndSave)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
