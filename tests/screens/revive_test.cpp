/*
 * Kills the player in a simulated run and checks the dialog that then offers a revive: which
 * screen it shows, what a revive costs, how many there are, and where its other buttons lead. Most
 * cases start a run, die, wait for the dialog and then press a button or leave it alone. The
 * fixture's buyer flag, the revive index and the tutorial stage choose the screen. A fake
 * publisher stands in for the videos and a recorder collects the events. Cases that loop set the
 * state back to the hub or destroy the dialog before the next round.
 */
#include "screens/revive/save_game_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "screens/results/stage_defeat_controller.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/recording_plugin_manager.h"
#include "tests/support/screen_rect.h"

namespace game {
namespace {

using engine::FindObjectOfType;
using testing::Contains;

constexpr double kFrame = test::Simulation::kFrameSeconds;
// Seconds from the death to the dialog; waits built on it add one second for the dialog to come
// in.
constexpr double kDialogDelay = 2;

GameStateController& States() {
  return *GameStateController::instance;
}

// Null when no dialog is in the scene, which the tests read as closed or not offered.
SaveGameController* Dialog() {
  return FindObjectOfType<SaveGameController>();
}

// Deals the damage through the player's own transform, so a death needs no enemy or trap in reach.
// It goes through the static run player and can be called at any point of a run.
void Kill() {
  test::RunPlayer::player().DamageByObject(test::RunPlayer::player().transform(), PositionAlign::Player,
                                           nullptr);
}

class ReviveTest : public test::RunFixture {
 protected:
  void SetUp() override {
    // The base sets up first; the two values below are this fixture's own starting point on top of
    // it.
    RunFixture::SetUp();
    data().setPlayerType(PlayerType::Buyer);  // no videos unless a case asks for them
    // Enough for five revives at 200 each, more than any mode grants.
    data().setCoinsCount(1000);
  }

  void StartRun(bool story) {
    Start(story ? LavaStage() : -1);
    simulation_.Run(1.5);  // past the intro, input on
  }

  // Dies and waits until the dialog has come in; false when no dialog comes.
  bool DieIntoDialog() {
    Kill();
    // Set between the death and the dialog, because the dialog chooses its screen by the player
    // type: a buyer gets the coins screen, others the one with the video.
    data().setPlayerType(buyer_ ? PlayerType::Buyer : PlayerType::NotBuyer);  // deaths may change it
    return simulation_.RunUntil([] { return Dialog() && States().touchesEnabled(); }, kDialogDelay + 1);
  }

  // Seconds until the condition holds.
  double SecondsUntil(const std::function<bool()>& condition, double limit = 5) {
    // The condition is tested before each step, so the result is the time stepped until it held,
    // or about the limit if it did not.
    double t = 0;
    while (!condition() && t < limit) {
      simulation_.Step();
      t += kFrame;
    }
    return t;
  }

  // Applied by DieIntoDialog after the death, so changing it later has no effect on a dialog
  // already open.
  bool buyer_ = true;

  // Both parts are needed: the dialog has to be gone and the run has to be going on again.
  bool Revived() const { return !Dialog() && !driver().gamePaused(); }

  test::FakePublisherPlugin& publisher_ = test::FakePublisherPlugin::Install();
  test::RecordingPluginManager& platform_ = test::RecordingPluginManager::Install();
};

TEST_F(ReviveTest, EachModeRevivesItsCountAtItsPriceAndThenEnds) {
  struct Case {
    bool story;
    int revives;
    const char* firstEvent;
  };
  for (const Case c :
       {Case{false, 3, "revive_pressed paid_3 0"}, Case{true, 1, "revive_pressed story_paid_1 0"}}) {
    SCOPED_TRACE(c.story ? "story" : "endless");
    data().setCoinsCount(1000);
    // The recorder outlives the loop's rounds, so an event of the endless case must not count for
    // the story one.
    platform_.events.clear();
    StartRun(c.story);
    for (int revive = 0; revive < c.revives; ++revive) {
      ASSERT_TRUE(DieIntoDialog()) << "revive " << revive;
      EXPECT_EQ(Dialog()->screenIndex(), SaveGameController::kScreenCoins);
      // Counts down with each revive: 3, 2, 1 in the endless run, and just 1 in a story stage.
      EXPECT_EQ(Dialog()->revivesRest(), c.revives - revive);
      EXPECT_EQ(Dialog()->price(), 200);
      // Taps the button on the screen instead of calling its handler, so its place and its wiring
      // are covered too.
      simulation_.Tap(*Dialog()->btnSaveCoinsTransform);
      ASSERT_TRUE(simulation_.RunUntil([&] { return Revived(); }, 2));
      // The price does not rise from one revive to the next: 1000 coins become 800, 600 and 400 in
      // the endless run, and 800 in the story.
      EXPECT_EQ(data().coinsCount(), 1000 - 200 * (revive + 1));
      EXPECT_EQ(data().reviveIndex(), revive + 1);
      simulation_.Run(1);
    }
    EXPECT_THAT(platform_.events, Contains(c.firstEvent));

    // This death comes with the mode's revives used up. The endless run still opens the dialog, on
    // its last screen, while the story skips it.
    Kill();
    if (c.story) {
      // No revive left: the run driver goes straight to the defeat.
      ASSERT_TRUE(
          simulation_.RunUntil([] { return FindObjectOfType<StageDefeatController>() != nullptr; }, 3));
      EXPECT_EQ(Dialog(), nullptr);
    } else {
      ASSERT_TRUE(simulation_.RunUntil([] { return Dialog() != nullptr; }, 3));
      EXPECT_EQ(Dialog()->screenIndex(), SaveGameController::kScreenGameOver);
      // It saves, and closes to the hub by itself 1 s after coming in, plus its hide.
      const double toHub = SecondsUntil([] { return States().gameState() == GameState::GameOver; });
      // Counted from the frame the dialog is first found: 0.42 s to come in, 1 s of waiting and
      // 0.35 s to hide, 1.77 s together.
      EXPECT_NEAR(toHub, 0.42 + 1 + 0.35, 3 * kFrame);
    }
    // Both modes end in the hub state, wherever the case left them, so the next run starts from
    // the same place.
    States().setGameState(GameState::GameOver);
    simulation_.Run(1);
  }
}

TEST_F(ReviveTest, EveryButtonLiesInsideThePanel) {
  struct Case {
    const char* dialog;
    bool story;
    bool buyer;
    int screen;
  };
  const Case cases[] = {{"endless, coins", false, true, SaveGameController::kScreenCoins},
                        {"endless, coins or a video", false, false, SaveGameController::kScreenVideo},
                        {"story, coins", true, true, SaveGameController::kScreenCoins},
                        {"story, coins or a video", true, false, SaveGameController::kScreenVideo}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    buyer_ = c.buyer;
    StartRun(c.story);
    ASSERT_TRUE(DieIntoDialog());
    const SaveGameController& dialog = *Dialog();
    ASSERT_EQ(dialog.screenIndex(), c.screen);
    const engine::Rect panel = test::ScreenRectOf(*dialog.backgroundTransform);
    // Lists the buttons of both modes; those the current mode does not use are inactive and
    // skipped below.
    std::vector<const engine::GameObject*> buttons{&*dialog.btnSaveCoinsTransform, &*dialog.btnExit,
                                                   &*dialog.btnReplay, &*dialog.btnGiveUp};
    // Elsewhere it waits out of view.
    if (c.screen == SaveGameController::kScreenVideo) buttons.push_back(&*dialog.btnSaveVideoTransform);
    for (const engine::GameObject* button : buttons) {
      if (!button->activeInHierarchy()) continue;
      EXPECT_TRUE(test::Inside(test::ScreenRectOf(*button), panel)) << button->name();
    }
    // Closed without pressing a button, so no score is saved and no revive spent on the way to the
    // next case.
    engine::Destroy(Dialog()->gameObject());
    simulation_.Step();
    States().setGameState(GameState::GameOver);
    simulation_.Run(1);
  }
}

TEST_F(ReviveTest, TheVideoButtonsIconAndLabelStandTogetherInItsMiddle) {
  buyer_ = false;
  StartRun(false);
  ASSERT_TRUE(DieIntoDialog());
  const SaveGameController& dialog = *Dialog();
  ASSERT_EQ(dialog.screenIndex(), SaveGameController::kScreenVideo);
  const engine::Rect button = test::ScreenRectOf(*dialog.btnSaveVideoTransform);
  const engine::Rect icon = test::ScreenRectOf(*dialog.imgVideoIcon);
  const engine::Rect label = test::ScreenRectOf(dialog.lblVideo->gameObject());
  // Screen pixels per layout unit. A button 200 units wide that is drawn 100 pixels wide gives
  // 0.5, and the gap of 4 units is then 2 pixels.
  const float unit = button.width / engine::RectTransform::Of(*dialog.btnSaveVideoTransform).rect().width;
  EXPECT_NEAR(label.x - (icon.x + icon.width), 4 * unit, 0.1f) << "the gap between them";
  // Icon and label are centred as one block, from the icon's left edge to the label's right edge.
  // With the icon starting at 10 and the label ending at 90, the button's centre has to be at 50.
  EXPECT_NEAR((icon.x + label.x + label.width) / 2, button.center().x, 0.1f);
  EXPECT_TRUE(test::Inside(icon, button));
  EXPECT_TRUE(test::Inside(label, button));
}

TEST_F(ReviveTest, EveryWayOutClosesWithItsCodeAfterItsDelay) {
  struct Case {
    const char* button;
    bool story;
    std::function<void(SaveGameController&)> press;
    // The last 0.35 s of each is the dialog's hide. Before it, the coin revive takes 0.6 s and the
    // exit 1 s, while replay and giving up hide at once.
    double seconds;
    std::function<bool()> arrived;
  };
  const Case cases[] = {
      {"coins", false, [](SaveGameController& d) { d.BtnSaveCoinsPressed(); }, 0.6 + 0.35,
       [] { return !driver().gamePaused(); }},
      {"exit", false, [](SaveGameController& d) { d.BtnExitPressed(); }, 1 + 0.35,
       [] { return States().gameState() == GameState::GameOver; }},
      {"replay", false, [](SaveGameController& d) { d.BtnReplayPressed(); }, 0.35,
       [] { return !Dialog() && States().gameState() == GameState::GameActive; }},
      {"give up", true, [](SaveGameController& d) { d.BtnGiveUpPressed(); }, 0.35,
       [] { return FindObjectOfType<StageDefeatController>() != nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    StartRun(c.story);
    // Taken before the death, so the check at the end covers whatever the way out adds to the
    // total.
    const std::int64_t before = data().allScore();
    data().setCurrentScore(5);
    ASSERT_TRUE(DieIntoDialog());
    c.press(*Dialog());
    // The press has to block further input at once, before any frame passes, or a second button
    // could be pressed during the delay.
    EXPECT_FALSE(States().touchesEnabled());
    EXPECT_NEAR(SecondsUntil(c.arrived), c.seconds, 3 * kFrame);
    // A coin revive lets the run go on, so its score is not checked here; the other three end the
    // run and add its 5 points to the total.
    if (std::string_view(c.button) != "coins") {
      EXPECT_EQ(data().allScore(), before + 5) << "saved";
    }
    States().setGameState(GameState::GameOver);
    simulation_.Run(1);
  }
}

TEST_F(ReviveTest, TheScreenFollowsTheRevivesLeftTheVideosAndTheTutorial) {
  struct Case {
    const char* why;
    TutorialStage tutorial;
    int reviveIndex;
    PlayerType player;
    // 0 offers a video or coins, 1 coins only, and 2 has no revive left.
    int screen;
    const char* price;  // a text, or the key of one
    bool giveUpPressable;
  };
  const Case cases[] = {
      {"a buyer sees no video", TutorialStage::Complete, 0, PlayerType::Buyer, 1, "@200", true},
      {"others are offered one", TutorialStage::Complete, 0, PlayerType::NotBuyer, 0, "@200", true},
      {"none left", TutorialStage::Complete, 1, PlayerType::NotBuyer, 2, "@200", true},
      {"the tutorial revives for free, always", TutorialStage::UseShield, 1, PlayerType::NotBuyer, 1,
       "str.free", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // An active stage makes it a story run, which has one revive: an index of 1 means it is used
    // up. The last case has the same index and still gets a revive, because the tutorial overrides
    // the count.
    data().setActiveStage(0);
    data().setTutorialStage(c.tutorial);
    data().setReviveIndex(c.reviveIndex);
    data().setPlayerType(c.player);
    // Opened directly, without a run or a death, so that only the values set above decide what is
    // shown.
    States().ShowSaveGame();
    simulation_.Step();
    SaveGameController& dialog = *Dialog();
    EXPECT_EQ(dialog.screenIndex(), c.screen);
    // A price in coins is plain text and the free one is a translated text, so one column of the
    // table is compared with both.
    EXPECT_TRUE(dialog.lblPrice->text() == c.price || dialog.lblPrice->textKey() == c.price);
    // During the tutorial the button is merely not pressable, so the only way on is the free
    // revive.
    EXPECT_EQ(dialog.btnGiveUp->GetComponent<engine::Button>()->interactable, c.giveUpPressable);
    EXPECT_EQ(dialog.animationSkull->activeSelf(), c.screen == 2);
    // The count of revives means nothing when the revive is free or none is left, and is hidden in
    // both cases.
    EXPECT_EQ(dialog.imageRevives->activeSelf(), c.tutorial == TutorialStage::Complete && c.screen != 2);
    EXPECT_FALSE(dialog.btnExit->activeSelf()) << "a story run leaves by giving up";
    engine::Destroy(dialog.gameObject());
    simulation_.Step();
  }
}

TEST_F(ReviveTest, ATutorialReviveCostsNothingAndIsNotCounted) {
  StartRun(true);
  data().setTutorialStage(TutorialStage::UseShield);
  // With an empty purse a revive that asked for the price could not go through.
  data().setCoinsCount(0);
  ASSERT_TRUE(DieIntoDialog());
  Dialog()->BtnSaveCoinsPressed();
  ASSERT_TRUE(simulation_.RunUntil([&] { return Revived(); }, 2));
  EXPECT_EQ(data().coinsCount(), 0);
  // An uncounted revive leaves the index at 0, so the stage's single one is still there after the
  // tutorial.
  EXPECT_EQ(data().reviveIndex(), 0);
}

TEST_F(ReviveTest, OneVideoRevivesOnceHoweverOftenItsRewardComes) {
  publisher_.states = {{"63", "1"}};
  // Two replies are queued under the same key, so one request is answered with two rewards.
  for (int copy = 0; copy < 2; ++copy) publisher_.replies.insert({"63", {PublisherMethod::SDKCallApp, "63"}});
  buyer_ = false;
  StartRun(false);
  ASSERT_TRUE(DieIntoDialog());
  ASSERT_EQ(Dialog()->screenIndex(), SaveGameController::kScreenVideo);
  // Remembered before the presses; the coin press further down must not take anything from it.
  const int coins = data().coinsCount();
  Dialog()->BtnSaveVideoPressed();
  simulation_.Step();               // the reward comes, twice
  Dialog()->BtnSaveVideoPressed();  // a second request for the same death
  Dialog()->BtnSaveCoinsPressed();  // and a coin revive on top
  ASSERT_TRUE(simulation_.RunUntil([&] { return Revived(); }, 2));
  // Two rewards, a second video press and a coin press all belong to one death and may count as
  // one revive only.
  EXPECT_EQ(data().reviveIndex(), 1);
  EXPECT_EQ(data().coinsCount(), coins) << "the video paid";
  // The second press must not reach the publisher at all, not merely have its reward ignored.
  EXPECT_EQ(publisher_.Count("63"), 1);
}

TEST_F(ReviveTest, WithoutAVideoOrEnoughCoinsTheDialogStays) {
  buyer_ = false;  // offered, but the plug-in has none
  StartRun(false);
  ASSERT_TRUE(DieIntoDialog());
  Dialog()->BtnSaveVideoPressed();
  // A coin revive takes 0.95 s from the press, so 1.5 s is enough for a wrongly granted one to
  // show.
  simulation_.Run(1.5);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_EQ(data().reviveIndex(), 0);

  // One coin below the price of 200, the closest amount that has to be refused.
  data().setCoinsCount(199);
  Dialog()->BtnSaveCoinsPressed();
  simulation_.Run(1.5);
  ASSERT_NE(Dialog(), nullptr) << "the coins shop opens over it";
  EXPECT_EQ(data().coinsCount(), 199);
  EXPECT_EQ(data().reviveIndex(), 0);
}

TEST_F(ReviveTest, TheBackKeyDoesNothing) {
  StartRun(false);
  ASSERT_TRUE(DieIntoDialog());
  simulation_.PressBackKey();
  // Longer than the slowest way out, the exit with 1.35 s, so a key that was taken would have
  // closed the dialog by now.
  simulation_.Run(2);
  ASSERT_NE(Dialog(), nullptr);
  EXPECT_TRUE(States().touchesEnabled());
  // Input on and the run still paused: the key neither pressed a button nor let the run go on.
  EXPECT_TRUE(driver().gamePaused());
}

}  // namespace
}  // namespace game
