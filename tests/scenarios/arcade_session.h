#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/data_manager.h"
#include "data/keys.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/services/random.h"
#include "frontend/state/game_state_controller.h"
#include "screens/revive/save_game_controller.h"
#include "tests/scenarios/run_player.h"
#include "tests/support/simulation.h"

namespace test {

// The warnings and errors of the log while it lives; the first few are kept.
class LogFaults {
 public:
  LogFaults() { engine::OnLog().Subscribe(this, &LogFaults::Add); }
  ~LogFaults() { engine::OnLog().Unsubscribe(this, &LogFaults::Add); }
  LogFaults(const LogFaults&) = delete;
  LogFaults& operator=(const LogFaults&) = delete;

  int count() const { return count_; }
  const std::vector<std::string>& first() const { return first_; }

 private:
  void Add(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Debug || level == engine::LogLevel::Info) return;
    if (++count_ <= 5) first_.emplace_back(line);
  }

  int count_ = 0;
  std::vector<std::string> first_;
};

// An arcade run from the hub as a buyer plays it (no videos to wait for), with revives for coins as long as
// the run needs them, its draws from the seed.
inline void StartArcadeRun(RunPlayer& run, std::uint32_t seed) {
  game::DataManager& data = *game::DataManager::Instance();
  data.setPlayerType(game::PlayerType::Buyer);
  game::Keys::revivesCount.Set(1'000'000);
  data.setCoinsCount(1'000'000);
  engine::Service<engine::Random>().Seed(seed);
  run.StartStage(-1);
}

// After a death: pays for the revive in the dialog and waits until the climber is back. False when the
// dialog offers no revive or it does not come.
inline bool ReviveWithCoins(Simulation& simulation) {
  // The segment may change as coins are spent; a buyer is offered the coins, never a video.
  game::DataManager::Instance()->setPlayerType(game::PlayerType::Buyer);
  const auto dialog = [] { return engine::FindObjectOfType<game::SaveGameController>(); };
  if (!simulation.RunUntil([&] { return dialog() && game::GameStateController::instance->touchesEnabled(); },
                           5))
    return false;
  if (dialog()->screenIndex() != game::SaveGameController::kScreenCoins) return false;
  game::DataManager::Instance()->setCoinsCount(1'000'000);
  simulation.Tap(*dialog()->btnSaveCoinsTransform);
  // Back at its last landing the climber may die again at once; that is the next death, not this one.
  if (!simulation.RunUntil([&] { return !dialog(); }, 5)) return false;
  return simulation.RunUntil([&] { return !RunPlayer::dead() || dialog(); }, 5);
}

}  // namespace test
