/*
 * Keeps a player dashing on the simulated engine for a benchmark to time. The constructor launches
 * the game, scans the stage data for the largest stage that fits, starts it and switches the lava
 * on. Each later step swipes only if the player has stopped, then advances the simulation by one
 * frame. The place in the turn list outlives the step, so a landing carries on where the last one
 * left off.
 */
#include "bench/dashing_run.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "data/data_manager.h"
#include "data/levels/tile_families.h"
#include "tests/support/game_driver.h"
#include "tests/support/recording_plugin_manager.h"

namespace bench {
namespace {

using game::DataManager;
using game::LevelTileType;
using game::SDirection;

constexpr int kWarmUpFrames = 6000;
constexpr std::array kTurns{SDirection::Up,   SDirection::Left,  SDirection::Up,   SDirection::Right,
                            SDirection::Down, SDirection::Right, SDirection::Down, SDirection::Left};

// Hazards and moving parts would end or steer the endless dashing.
bool Disturbs(LevelTileType tile) {
  using T = LevelTileType;
  return tile == T::Spikes || tile == T::MSpikes || tile == T::Fish || game::IsPlatform(tile) ||
         game::IsRotor(tile) || game::IsBat(tile) || game::IsCannon(tile) || game::SnakeEnterNumber(tile) ||
         game::MonkeysCount(tile) || game::LightBallPair(tile);
}

// The largest story stage that the climber can dash about in for ever.
int LargestQuietStage() {
  const DataManager& data = *DataManager::Instance();
  int best = -1;
  for (int stage = 0; stage < data.stagesCount(); ++stage) {
    const game::StageInfo& info = data.StageInfo(stage);
    if (info.lavaSpeed == 0 || std::any_of(info.tiles.begin(), info.tiles.end(), Disturbs)) continue;
    // The test for -1 comes first, as that is no stage to look up. Of equally large stages the
    // first one stays.
    if (best < 0 || info.tiles.size() > data.StageInfo(best).tiles.size()) best = stage;
  }
  return best;
}

// The plug-in is in place before the run player, which needs it, and both before the launch.
test::Simulation& WithPlugin(test::Simulation& simulation) {
  test::RecordingPluginManager::Install();
  return simulation;
}

}  // namespace

// The plug-in goes in through the initialiser of run_, because the constructor's body runs only
// after the members are built.
DashingRun::DashingRun(test::Simulation& simulation) : simulation_(simulation), run_(WithPlugin(simulation)) {
  test::LaunchPastIntro(simulation_);
  stage_ = LargestQuietStage();
  if (stage_ < 0) throw std::runtime_error("no stage to dash about in");
  run_.StartStage(stage_);
  test::RunPlayer::driver()->ActivateLava(true);
}

void DashingRun::Step() {
  game::PlayerController& player = test::RunPlayer::player();
  if (player.Stopped()) {
    test::RunPlayer::driver()->InvertLava();
    // At most one round of eight swipes a frame; a player still stopped is tried again in the next
    // step. The count runs on past the list: 10 % 8 picks entry 2, Up.
    for (std::size_t tries = 0; tries < kTurns.size() && player.Stopped(); ++tries) {
      player.ProcessSwipe(kTurns[turn_++ % kTurns.size()]);
    }
  }
  simulation_.Step();
}

void DashingRun::WarmUp() {
  for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
}

bool DashingRun::dashing() const {
  return test::RunPlayer::player().Moving();
}

}  // namespace bench
