/*
 * Starts stage 1, swipes up once and saves a picture of the screen before and after it, then
 * prints where the player ended up, for reading by eye.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/scenarios/run_player.h"

namespace {

class StoryRunTest : public testing::Test {
 protected:
  void SetUp() override { test::LaunchPastIntro(simulation_); }

  test::Simulation simulation_;
  test::RunPlayer run_{simulation_};
};

TEST_F(StoryRunTest, Explore) {
  run_.StartStage(1);
  simulation_.Screenshot().Save("/tmp/run_start.png");
  run_.SwipeAndLand(game::SDirection::Up);
  simulation_.Screenshot().Save("/tmp/run_up.png");
  std::printf("pos %f %f\n", run_.player().position().x, run_.player().position().y);
}

}  // namespace
