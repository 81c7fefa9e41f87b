/*
 * Checks what the answers to the exit, notification, rating and sharing prompts do to the game
 * state, the saved data and the run or hub behind them. The prompts are the game's own, while the
 * run, the hub and the stage defeat are replaced by simple templates before anything is opened. A
 * test opens a prompt, lets it come in, presses a button or the back key and runs the hide, then
 * reads the log, the stored values and the recorded platform events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/publisher/zizivir.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/utf8.h"
#include "frontend/popups/ask_notif_controller.h"
#include "frontend/popups/confirm_exit_controller.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/popups/rate_us_controller.h"
#include "frontend/popups/share_controller.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/state/screen_roles.h"
#include "tests/support/game_driver.h"
#include "tests/support/recording_plugin_manager.h"

namespace game {
namespace {

using engine::GameObject;

// Fills all three roles at once, so one component can stand behind the prompts as the run and as
// the hub. Only the calls that the tests look for leave a word in the log; the others are empty.
struct FakeRun : engine::Component, HudRole, HubRole, RunDriverRole {
  explicit FakeRun(std::string* heard) : log(heard) {}
  void BtnPausePressed() override {}
  void ShowTimerAndResumeGame() override { *log += "resume "; }
  void FadeOutContentAndEnableGates(bool) override {}
  void StartNewGame() override {}
  void PauseScoreCounter(bool pause) override { *log += pause ? "holdCount " : "count "; }
  void PlayGame() override {}
  void BtnArcadePressed() override {}
  void BtnPlayArcadePressed() override {}
  void BtnShopClosePressed() override {}
  void BtnMoreCoinsPressed() override {}
  void SaveGame() override {}
  void SaveGameResults() override { *log += "results "; }
  std::string* log;
};

// The prompts over a stand-in for the run or the hub.
class PromptPopupsTest : public testing::Test {
 protected:
  PromptPopupsTest() {
    test::LaunchPastIntro(simulation_);
    for (auto field : {&GameStateController::gameHudTemplate, &GameStateController::gameOverScreenTemplate}) {
      states().*field = engine::NewTemplate(field == &GameStateController::gameHudTemplate ? "run" : "hub")
                            .AddComponent<FakeRun>(&log_)
                            .gameObject();
    }
    // A bare popup is enough here, because the tests only look for its name at the top of the
    // canvas.
    states().stageDefeatTemplate =
        engine::NewTemplate("stage defeat").AddComponent<PopupController>().gameObject();
  }

  static GameStateController& states() { return *GameStateController::instance; }
  static DataManager& data() { return *DataManager::Instance(); }
  std::string Heard() { return std::exchange(log_, {}); }
  static std::string OnTop() {
    return states().mainCanvas->transform().children().back()->gameObject().name();
  }

  // Takes the controller's show method as a member pointer and returns the prompt from the top of
  // the canvas. Half a second lets it come in, as it does not take answers before that. A wrong or
  // missing popup throws, which ends the test before a null pointer is used.
  template <class T>
  T& Open(void (GameStateController::*show)()) {
    (states().*show)();
    simulation_.Run(0.5);
    T* popup = states().mainCanvas->transform().children().back()->gameObject().GetComponent<T>();
    if (!popup) throw std::runtime_error("the popup did not open");
    return *popup;
  }

  // Runs a close and the hide after it.
  void Answer(std::function<void()> press) {
    press();
    simulation_.Run(0.4);
  }

  std::string log_;
  test::Simulation simulation_;
  // Member initialisers run before the constructor's body, so the recording manager is in place
  // before the game is launched there.
  test::RecordingPluginManager& platform_ = test::RecordingPluginManager::Install();
};

TEST_F(PromptPopupsTest, LeavingAStageLeadsToTheDefeatOnceTheLavaHasStartedAndElseToTheHub) {
  for (const bool energyUsed : {false, true}) {
    states().setGameState(GameState::GameActive);
    simulation_.Step();
    data().setEnergyUsed(energyUsed);
    auto& confirm = Open<ConfirmExitController>(&GameStateController::ShowConfirmExit);
    Answer([&] { confirm.BtnExitPressed(); });
    // The results are saved on both ways out. With the energy used the state stays active and the
    // defeat comes up; without it the state moves on to game over.
    EXPECT_EQ(Heard(), "results ");
    EXPECT_EQ(states().gameState(), energyUsed ? GameState::GameActive : GameState::GameOver) << energyUsed;
    EXPECT_EQ(OnTop() == "stage defeat", energyUsed);
    // Leaves the active state, so that setting it again in the next round is a real change.
    states().setGameState(GameState::Undefined);
  }
}

TEST_F(PromptPopupsTest, PlayingOnShowsTheRunAtOnceAndResumesItAfterTheHide) {
  states().setGameState(GameState::GameActive);
  Zizivir::instance->CloseGame();
  auto& confirm = Open<ConfirmExitController>(&GameStateController::ShowConfirmExit);
  // The back key stands for playing on here. The object is active straight after it, but the
  // resume is logged only once the hide has run.
  simulation_.PressBackKey();
  EXPECT_TRUE(Zizivir::instance->obj->activeSelf());
  EXPECT_EQ(Heard(), "");
  simulation_.Run(0.4);
  EXPECT_EQ(Heard(), "resume ");
  EXPECT_EQ(states().gameState(), GameState::GameActive);
  (void)confirm;
}

TEST_F(PromptPopupsTest, TheNotificationQuestionStoresTheAnswer) {
  data().setTutorialStage(TutorialStage::Complete);
  enum Reply { kYes, kNo, kBackKey };
  const struct {
    int askingDelay;
    Reply reply;
    bool enabled;
    bool askedAgainAtOnce;
    bool askedAgainLater;
  } cases[] = {
      {60, kYes, true, false, false},
      {60, kNo, false, false, true},
      {-1, kNo, false, false, false},
      {60, kBackKey, false, false, true},
  };
  for (const auto& c : cases) {
    // Undoes the previous round's answer; the assertion makes sure that the question is due again
    // before the prompt opens.
    Keys::doAskNotification.Set(0);
    Keys::askNotificationDelay.Set(c.askingDelay);
    ASSERT_TRUE(data().doAskNotification());
    // Starts from on, so that a no has to switch the setting off for the case to pass.
    data().setNotificationsEnabled(true);
    auto& ask = Open<AskNotifController>(&GameStateController::ShowAskNotif);
    Answer([&] {
      if (c.reply == kYes) ask.BtnConfirmPressed();
      if (c.reply == kNo) ask.BtnClosePressed();
      if (c.reply == kBackKey) simulation_.PressBackKey();
    });
    EXPECT_EQ(data().notificationsEnabled(), c.enabled);
    EXPECT_EQ(data().doAskNotification(), c.askedAgainAtOnce);
    // One more than the delay of 60, so a postponed question is just due again.
    simulation_.AdvanceDeviceClock(61);
    simulation_.Run(0.1);
    EXPECT_EQ(data().doAskNotification(), c.askedAgainLater) << c.askingDelay << " " << c.reply;
    EXPECT_TRUE(states().touchesEnabled());
  }
  EXPECT_THAT(platform_.events, testing::Not(testing::Contains(testing::HasSubstr("subscribed"))))
      << "the platform reports notifications as off";
}

TEST_F(PromptPopupsTest, RatingOpensTheStorePageAndTheHubCountsOn) {
  // The back key is tracked as a no. In the middle case a stage animation is still to come, so
  // input stays off after the prompt has gone; in the other two it comes back.
  const struct {
    bool yes;
    bool byBackKey;
    int animateNextStage;
    const char* tracked;
    bool inputAfter;
  } cases[] = {{true, false, 0, "pressed_like_game Yes 0", true},
               {false, false, 1, "pressed_like_game No 0", false},
               {false, true, 0, "pressed_like_game No 0", true}};
  for (const auto& c : cases) {
    states().setGameState(GameState::GameOver);
    simulation_.Step();
    // Discards whatever the change of state logged, which leaves only the prompt's own effect for
    // the check below.
    Heard();
    data().setAnimateNextStage(c.animateNextStage);
    data().setRateUsDone(false);
    platform_.events.clear();
    states().setTouchesEnabled(false);
    // Created directly from its template with the input off, so the test itself has to switch the
    // input on again before it answers.
    Instantiate(*states().rateUsPopupTemplate, &states().mainCanvas->transform());
    simulation_.Run(0.5);
    auto* rate =
        states().mainCanvas->transform().children().back()->gameObject().GetComponent<RateUsController>();
    ASSERT_NE(rate, nullptr);
    states().setTouchesEnabled(true);  // the popup's show has ended
    Answer([&] {
      if (c.byBackKey) return simulation_.PressBackKey();
      c.yes ? rate->BtnConfirmPressed() : rate->BtnClosePressed();
    });
    EXPECT_EQ(data().rateUsDone(), c.yes);
    // The list of opened pages grows over the whole loop. It holds one entry after the yes of the
    // first case and must still hold one after each no.
    EXPECT_EQ(simulation_.openedUrls().size(), 1u) << "only the first answer opens the store";
    EXPECT_THAT(platform_.events, testing::ElementsAre(c.tracked));
    EXPECT_EQ(Heard(), "count ");
    EXPECT_EQ(states().touchesEnabled(), c.inputAfter);
  }
}

TEST_F(PromptPopupsTest, WithoutAVideoTheShareOffersTwoButtons42Apart) {
  auto& share = Open<ShareController>(&GameStateController::ShowSharing);
  EXPECT_FALSE(share.btnEveryplayTransform->activeSelf());
  const auto x = [](const engine::Handle<GameObject>& button) {
    return engine::RectTransform::Of(*button).anchoredPosition().x;
  };
  // The order of the subtraction matters: it also fixes the Facebook button to the right of the
  // Twitter one.
  EXPECT_EQ(x(share.btnFacebookTransform) - x(share.btnTwitterTransform), 42);

  // Russian picks the noun's form by the number's last digits: 1 and 21 take the singular and 3
  // the form for a few, but 11 takes the plural although it ends in 1.
  const std::pair<int, const char*> counts[] = {
      {1, "1 ОЧКО"}, {3, "3 ОЧКА"}, {11, "11 ОЧКОВ"}, {21, "21 ОЧКО"}};
  data().setCurrentLanguage("russian");
  for (const auto& [score, words] : counts) {
    data().setCurrentScore(score);
    // Compared in capitals, so the letter case used in the translations does not matter.
    EXPECT_THAT(engine::ToUpper(ShareController::ShareMessage()), testing::HasSubstr(words)) << score;
  }
}

}  // namespace
}  // namespace game
