#include "engine/core/frame_pacer.h"

#include <gmock/gmock.h>

#include <vector>

namespace engine {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::milliseconds;

// A clock that only moves when told to, or when slept on.
Clock::time_point now;
std::vector<milliseconds> sleeps;  // until when, from the start

const Clock::time_point kStart{};

Clock::time_point FakeNow() {
  return now;
}

void FakeSleepUntil(Clock::time_point until) {
  sleeps.push_back(std::chrono::duration_cast<milliseconds>(until - kStart));
  now = std::max(now, until);
}

class FramePacerTest : public testing::Test {
 protected:
  FramePacerTest() {
    now = kStart;
    sleeps.clear();
  }

  FramePacer pacer{FakeNow, FakeSleepUntil};
};

constexpr double kPeriod = 0.010;

TEST_F(FramePacerTest, TheFirstFrameWaitsForNothing) {
  EXPECT_DOUBLE_EQ(pacer.AwaitFrame(kPeriod), kPeriod);
  EXPECT_TRUE(sleeps.empty());

  now += milliseconds(3);  // the first frame's work
  EXPECT_NEAR(pacer.AwaitFrame(kPeriod), 0.010, 1e-9);
  EXPECT_THAT(sleeps, testing::ElementsAre(milliseconds(10)));
}

TEST_F(FramePacerTest, FramesKeepToTheirDeadlinesAndALateOneStartsAnew) {
  pacer.AwaitFrame(kPeriod);
  now += milliseconds(4);
  pacer.AwaitFrame(kPeriod);                            // due at 10
  now += milliseconds(25);                              // a long frame, done at 35
  EXPECT_NEAR(pacer.AwaitFrame(kPeriod), 0.025, 1e-9);  // late: due at once
  now += milliseconds(2);
  EXPECT_NEAR(pacer.AwaitFrame(kPeriod), 0.010, 1e-9);  // from the late frame on
  EXPECT_THAT(sleeps, testing::ElementsAre(milliseconds(10), milliseconds(35), milliseconds(45)));
}

}  // namespace
}  // namespace engine
