#pragma once

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/keys.h"
#include "engine/core/time.h"
#include "tests/scenarios/run_player.h"

namespace test {

// A story run of the real game, begun from the title as the hub would begin it, and read from the inside.
class RunFixture : public testing::Test {
 protected:
  static constexpr double kStep = 0.02;  // one physics step per frame
  static constexpr int kBuildFramesMax = 3000;

  void SetUp() override { LaunchPastIntro(simulation_); }

  // The first story stage with rising lava.
  static int LavaStage() {
    for (int stage = 0; stage < data().stagesCount(); ++stage) {
      if (data().StageInfo(stage).lavaSpeed > 0) return stage;
    }
    throw std::runtime_error("no stage has lava");
  }

  void Start(int stage = LavaStage()) {
    run_.StartStage(stage);
    // Off the ground, so that the tests decide where the climber is.
    // A builder that never empties its queue fails here rather than hanging the suite.
    for (int frame = 0; driver().levelLoader() && driver().levelLoader()->queuedCount() > 0; ++frame) {
      if (frame == kBuildFramesMax) FAIL() << "the stage was still being built after " << frame << " frames";
      simulation_.Step();
    }
  }

  static game::GameController& driver() { return *RunPlayer::driver(); }
  static game::PlayerController& player() { return RunPlayer::player(); }
  static game::DataManager& data() { return *game::DataManager::Instance(); }
  static float tile() { return game::DataManager::tileSize; }

  // Frames of exactly one physics step each.
  void Steps(int count) { simulation_.Step(count, kStep); }

  // Puts the standing climber at a height in the game layer.
  static void PlaceClimber(float y) {
    engine::Transform& body = player().transform();
    body.setLocalPosition({body.localPosition().x, y});
  }

  Simulation simulation_;
  RunPlayer run_{simulation_};
};

}  // namespace test
