#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "tests/support/log_capture.h"

namespace {

using testing::ElementsAre;

// Debug lines stay off standard error until they are switched on; a subscriber of the log gets them always.
TEST(LogTest, DebugLinesReachStandardErrorOnlyWhenSwitchedOnAndSubscribersAlways) {
  struct Case {
    bool shown;
    const char* printed;
  };
  for (const Case c : {Case{false, "info\n"}, Case{true, "info\ndebug: found\n"}}) {
    engine::ShowDebugLines(c.shown);
    EXPECT_EQ(engine::DebugLinesWanted(), c.shown);
    testing::internal::CaptureStderr();
    engine::LogInfo("info");
    engine::LogDebug("found");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.printed) << "shown: " << c.shown;

    const test::LogCapture log;
    EXPECT_TRUE(engine::DebugLinesWanted());
    engine::LogDebug("found");
    engine::LogWarning("odd");
    EXPECT_THAT(log.lines(engine::LogLevel::Debug), ElementsAre("found"));
    EXPECT_THAT(log.lines(), ElementsAre("found", "odd"));
  }
  engine::ShowDebugLines(false);
}

}  // namespace
