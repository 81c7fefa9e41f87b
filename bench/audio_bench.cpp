/*
 * Measures what audio costs: opening a silent output, a frame with a number of looping sources,
 * and the worst stall while music loads. The last two run inside a test simulation, which steps
 * the frames.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "tests/support/simulation.h"

namespace {

constexpr char kMusic[] = "Audio/title_music";
constexpr int kFramesToDecodeMusic = 120;

void OpenSilentOutput(benchmark::State& state) {
  for (auto _ : state) const engine::AudioOutput output(/*silent=*/true);
}
BENCHMARK(OpenSilentOutput)->Unit(benchmark::kMicrosecond);

// The clips loop so that the sources do not run out during the measured frames. The run with 0
// sources is the baseline for 1 and 17.
void FrameWithPlayingSources(benchmark::State& state) {
  test::Simulation simulation;
  for (int i = 0; i < state.range(); ++i) {
    auto& source = engine::NewObject("speaker").AddComponent<engine::AudioSource>();
    source.setClip(engine::LoadAudioClip("Audio/jingle_0"));
    source.setLoop(true);
    source.Play();
  }
  for (auto _ : state) simulation.Step();
}
BENCHMARK(FrameWithPlayingSources)->Arg(0)->Arg(1)->Arg(17)->Unit(benchmark::kMicrosecond);

// The stall that a player could notice: the longest of the loading call and the frames that decode.
void WorstFrameOfLoadingMusic(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    test::Simulation simulation;
    std::chrono::duration<double> worst{};
    for (int frame = 0; frame < kFramesToDecodeMusic; ++frame) {
      const Clock::time_point start = Clock::now();
      engine::LoadAudioClip(kMusic);
      simulation.Step();
      // The type is spelled out because the clock's own duration and the double one differ, and
      // std::max could not deduce a common type.
      worst = std::max<std::chrono::duration<double>>(worst, Clock::now() - start);
    }
    // One slow frame decides the result: 119 frames of 1 ms and one of 9 ms report 9 ms.
    state.SetIterationTime(worst.count());
  }
}
BENCHMARK(WorstFrameOfLoadingMusic)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
