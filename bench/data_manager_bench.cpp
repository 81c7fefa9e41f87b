#include <benchmark/benchmark.h>

#include "data/data_manager.h"
#include "tests/support/simulation.h"

namespace {

using benchmark::DoNotOptimize;

// Five plain values and five list items, a hundred times over.
void ThousandMixedReads(benchmark::State& state) {
  const test::Simulation sim;
  const game::DataManager& dm = *game::DataManager::Instance();
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) {
      DoNotOptimize(dm.coinsCount());
      DoNotOptimize(dm.energyMax());
      DoNotOptimize(dm.playerSpeed());
      DoNotOptimize(dm.muteSound());
      DoNotOptimize(dm.IsMaskPurchased(1 + i % 14));
      DoNotOptimize(dm.MaskUnlockCost(i % 15));
      DoNotOptimize(dm.snakeCyclesMax(i % 8));
      DoNotOptimize(dm.monkeyCooldown(i % 8));
      DoNotOptimize(dm.pwFreezeEffect());
      DoNotOptimize(dm.reviveCost());
    }
  }
}
BENCHMARK(ThousandMixedReads)->Unit(benchmark::kMicrosecond);

// Below the cap, each read of the energy deciphers the timer's stamp.
void MaturingEnergyRead(benchmark::State& state) {
  test::Simulation sim;
  game::DataManager& dm = *game::DataManager::Instance();
  dm.UpdateData();
  sim.Run(1);
  dm.setEnergyCount(dm.energyCount() - 1);
  for (auto _ : state) DoNotOptimize(dm.energyCount());
}
BENCHMARK(MaturingEnergyRead)->Unit(benchmark::kMicrosecond);

}  // namespace
