#include "engine/graphics/backend/gl_probe.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

// Long enough for a child on a busy machine; a child that does answer takes far less.
constexpr auto kPatience = std::chrono::seconds(20);

// Polls as a frame would, until the answer is in or patience runs out.
bool AwaitAnswer(GlProbe& probe) {
  const auto until = std::chrono::steady_clock::now() + kPatience;
  while (!probe.Poll()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

TEST(GlProbeTest, TheChildsAnswerComesBackWithoutWaiting) {
  GlProbe probe([]() -> std::optional<std::string> {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return "llvmpipe (LLVM 15.0.6, 256 bits)";
  });
  EXPECT_FALSE(probe.Poll());  // the child is still asking
  ASSERT_TRUE(AwaitAnswer(probe));
  EXPECT_EQ(probe.renderer(), "llvmpipe (LLVM 15.0.6, 256 bits)");
  EXPECT_TRUE(probe.Poll());
}

TEST(GlProbeTest, AChildThatFindsNoOpenGlOrDiesAnswersNothing) {
  for (const GlProbe::Question ask : {+[]() -> std::optional<std::string> { return std::nullopt; },
                                      +[]() -> std::optional<std::string> { std::abort(); },
                                      +[]() -> std::optional<std::string> {
                                        kill(getpid(), SIGSEGV);
                                        return "never said";
                                      }}) {
    GlProbe probe(ask);
    ASSERT_TRUE(AwaitAnswer(probe));
    EXPECT_EQ(probe.renderer(), std::nullopt);
  }
}

// SDL's stand-in drivers show no window: their OpenGL, if any, is not what the game would paint with.
TEST(GlProbeTest, SdlWithoutADisplayAnswersNothing) {
  for (const char* driver : {"dummy", "offscreen"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_VIDEODRIVER", driver, 1);
    GlProbe probe;  // the child takes this process's environment as it is now
    unsetenv("SDL_VIDEODRIVER");
    ASSERT_TRUE(AwaitAnswer(probe));
    EXPECT_EQ(probe.renderer(), std::nullopt);
  }
}

TEST(GlProbeTest, AChildThatHangsIsEndedWithTheProbe) {
  {
    GlProbe probe([]() -> std::optional<std::string> {
      for (;;) pause();
    });
    EXPECT_FALSE(probe.Poll());
  }
  // Nothing is left to wait for: the probe ended and reaped its child.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
}

TEST(GlProbeTest, ALongNameIsCutShortRatherThanOverrun) {
  GlProbe probe([]() -> std::optional<std::string> { return std::string(10000, 'x'); });
  ASSERT_TRUE(AwaitAnswer(probe));
  ASSERT_TRUE(probe.renderer());
  EXPECT_GT(probe.renderer()->size(), 100u);
  EXPECT_LT(probe.renderer()->size(), 10000u);
}

}  // namespace
}  // namespace engine
