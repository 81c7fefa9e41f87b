#include "screens/hud/game_hud_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "ads/publisher/zizivir.h"
#include "engine/core/scene.h"
#include "engine/ui/builders.h"
#include "frontend/audio/music_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/text/text_field_new.h"
#include "screens/hud/game_hud_mask_controller.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/screen_rect.h"

namespace game {
namespace {

using engine::FindObjectOfType;

constexpr float kMusicLevel = 0.8f;  // the music controller's full volume

GameStateController& States() {
  return *GameStateController::instance;
}

GameHudController& Hud() {
  return *FindObjectOfType<GameHudController>();
}

const engine::AudioSource& Music() {
  return MusicController::instance->aSource();
}

class HudTest : public test::RunFixture {
 protected:
  // A run begun the way the hub begins one, watched from its first frame.
  void Begin(int stage) {
    data().setTutorialStage(TutorialStage::Complete);
    data().setActiveStage(stage);
    States().setGameState(GameState::GameActive);
    simulation_.Step();
  }

  test::FakePublisherPlugin& publisher_ = test::FakePublisherPlugin::Install();
};

// The header's coin counter shows the balance once the header is in, and every change of it after.
TEST_F(HudTest, TheHeaderCoinCounterShowsTheBalanceAndFollowsIt) {
  data().setCoinsCount(37);
  Start();
  simulation_.Run(1.5);  // the intro, then the header
  const engine::GameObject& coins = *Hud().blockCoins;
  ASSERT_TRUE(coins.activeInHierarchy());
  const TextFieldNew& balance = *coins.transform().GetChild(1).gameObject().GetComponent<TextFieldNew>();
  EXPECT_EQ(balance.text(), "37");
  data().setCoinsCount(52);
  EXPECT_EQ(balance.text(), "52");
}

TEST_F(HudTest, TheHeaderCoinCounterKeepsClearOfTheMultiplierAndThePauseButton) {
  Start();
  simulation_.Run(1.5);
  const engine::GameObject& coins = *Hud().blockCoins;
  const engine::GameObject& coin = coins.transform().GetChild(0).gameObject();
  const engine::GameObject& balance = coins.transform().GetChild(1).gameObject();
  for (const int count : {0, 7, 100, 99'999, 2'147'483'647}) {
    data().setCoinsCount(count);
    simulation_.Step();
    const engine::Rect multiplier = test::ScreenRectOf(*Hud().lblMultiplier);
    const engine::Rect pause = test::ScreenRectOf(*Hud().btnPause);
    EXPECT_FALSE(test::ScreenRectOf(coin).Overlaps(multiplier)) << count;
    EXPECT_FALSE(test::ScreenRectOf(balance).Overlaps(pause)) << count;
    EXPECT_FALSE(test::ScreenRectOf(balance).Overlaps(test::ScreenRectOf(coin))) << count;
  }
}

// A story run fades its own music in from the start over 2 s; an arcade run brings none.
TEST_F(HudTest, AStoryRunFadesItsMusicInOverTwoSecondsAndArcadeBringsNone) {
  Begin(LavaStage());
  const engine::AudioClip* storyMusic = Hud().bgMusic;
  ASSERT_NE(storyMusic, nullptr);
  EXPECT_EQ(Music().clip(), storyMusic);
  EXPECT_TRUE(Music().isPlaying());
  EXPECT_LT(Music().time(), 0.1f) << "from its start";
  EXPECT_LT(Music().volume(), 0.05f);
  simulation_.Run(1);
  EXPECT_NEAR(Music().volume(), kMusicLevel / 2, 0.03f);
  simulation_.Run(1.1);
  EXPECT_FLOAT_EQ(Music().volume(), kMusicLevel);

  simulation_.Relaunch();
  test::LaunchPastIntro(simulation_);
  Begin(-1);
  simulation_.Run(2.1);
  EXPECT_NE(Music().clip(), storyMusic);
}

// While the heads-up display is up, the publisher shows its bottom banner and the run's overlay; both close
// with it.
TEST_F(HudTest, TheBannerAndTheRunOverlayShowWhileTheRunIsUpAndCloseWithIt) {
  // A banner refreshed every minute is asked for at once.
  publisher_.states = {{"126", "1,60"}};
  publisher_.asyncStates = {{"126", {"1", "60"}}};
  const engine::GameObject& overlay = *Zizivir::instance->obj;
  EXPECT_FALSE(overlay.activeSelf());

  Begin(LavaStage());
  simulation_.Step(2);  // the plug-in answers on its own thread
  EXPECT_EQ(publisher_.Count("126"), 1) << "the banner is shown";
  EXPECT_TRUE(overlay.activeSelf());

  const int closes = publisher_.Count("112");
  States().setGameState(GameState::GameOver);
  EXPECT_EQ(publisher_.Count("112"), closes + 1) << "the banner is closed";
  EXPECT_FALSE(overlay.activeSelf());
}

// ---- The decoration's flicker ----

struct Flicker {
  std::set<float> upHeights;
  std::set<float> downHeights;
  int switches = 0;
};

// Frames of one length for so long, from a fresh controller over four pieces at height 0.
Flicker Watch(test::Simulation& simulation, double frameSeconds, double seconds) {
  engine::GameObject& root = engine::NewObject("decoration");
  auto& sparks = root.AddComponent<GameHudMaskController>();
  for (std::size_t i = 0; i < 2; ++i) {
    sparks.masksUpTransform[i] = &engine::AddRect(root, "up", {10.0f * i, 0}, {4, 4});
    sparks.masksDownTransform[i] = &engine::AddRect(root, "down", {-10.0f * i, 0}, {4, 4});
  }
  Flicker seen;
  float last = 0;
  for (int frame = 0; frame < std::lround(seconds / frameSeconds); ++frame) {
    simulation.Step(1, frameSeconds);
    const float up = sparks.masksUpTransform[0]->anchoredPosition().y;
    seen.upHeights.insert(up);
    seen.upHeights.insert(sparks.masksUpTransform[1]->anchoredPosition().y);
    seen.downHeights.insert(sparks.masksDownTransform[0]->anchoredPosition().y);
    seen.downHeights.insert(sparks.masksDownTransform[1]->anchoredPosition().y);
    if (up != last) ++seen.switches;
    last = up;
  }
  engine::Destroy(root);
  simulation.Step();
  return seen;
}

// The sparks under the header are the pieces that flicker.
TEST_F(HudTest, TheHeadersSparksFlicker) {
  Start();
  const auto* sparks = Hud().blockTopTransform->GetComponent<GameHudMaskController>();
  ASSERT_NE(sparks, nullptr);
  for (const auto* pieces : {&sparks->masksUpTransform, &sparks->masksDownTransform}) {
    for (const GameHudMaskController::Rect& piece : *pieces) ASSERT_TRUE(piece);
  }
  const float up = sparks->masksUpTransform[0]->anchoredPosition().y;
  const float down = sparks->masksDownTransform[0]->anchoredPosition().y;
  simulation_.Run(0.1);
  EXPECT_FLOAT_EQ(std::abs(sparks->masksUpTransform[0]->anchoredPosition().y - up), 2);
  EXPECT_FLOAT_EQ(std::abs(sparks->masksDownTransform[0]->anchoredPosition().y - down), 2);
}

// Each piece steps between two heights 2 apart, every 0.1 s of game time whatever the frames: a step that
// comes late is made up by the next.
TEST(GameHudMaskControllerTest, EachPieceFlickersTwoUnitsEveryTenthOfASecondWhateverTheFrames) {
  test::Simulation simulation;
  for (const double frameSeconds : {1.0 / 60, 1.0 / 30, 0.02, 0.07}) {
    SCOPED_TRACE(frameSeconds);
    const Flicker seen = Watch(simulation, frameSeconds, 3);
    EXPECT_EQ(seen.upHeights, (std::set<float>{0, 2}));
    EXPECT_EQ(seen.downHeights, (std::set<float>{-2, 0}));
    EXPECT_NEAR(seen.switches, 30, 1);
  }
}

}  // namespace
}  // namespace game
