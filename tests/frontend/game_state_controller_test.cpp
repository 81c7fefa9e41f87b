#include "frontend/state/game_state_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/publisher/demo_hao_ping_controller.h"
#include "ads/publisher/zizivir.h"
#include "data/data_manager.h"
#include "engine/graphics/camera.h"
#include "engine/services/preferences.h"
#include "engine/ui/rect_transform.h"
#include "frontend/canvas_size_controller.h"
#include "frontend/popups/popup_controller.h"
#include "frontend/state/screen_roles.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/game_driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/matchers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vec2;
using testing::ElementsAre;

// Adds each word with a space after it, which is why the expected strings end in a space. The
// string belongs to the fixture and has to outlive the component.
struct Recorder : engine::Component {
  explicit Recorder(std::string* heard) : log(heard) {}
  void Note(const std::string& what) { *log += what + " "; }
  std::string* log;
};

// Takes both roles that a run answers to, so requests to the HUD and to the run end up in the same
// record.
struct FakeHud : Recorder, HudRole, RunDriverRole {
  using Recorder::Recorder;
  void OnEnable() override { Note("hudOn"); }
  void BtnPausePressed() override { Note("pause"); }
  void ShowTimerAndResumeGame() override { Note("resume"); }
  // The flag gets its own word, because leaving and restarting a run differ only in it.
  void FadeOutContentAndEnableGates(bool enableGates) override { Note(enableGates ? "fadeToGates" : "fade"); }
  void StartNewGame() override { Note("newGame"); }
  void SaveGame() override { Note("revive"); }
  void SaveGameResults() override { Note("results"); }
};

struct FakeHub : Recorder, HubRole {
  using Recorder::Recorder;
  void OnDisable() override { Note("hubOff"); }
  void PauseScoreCounter(bool pause) override { Note(pause ? "holdCount" : "count"); }
  void PlayGame() override { Note("play"); }
  void BtnArcadePressed() override { Note("arcadeTab"); }
  void BtnPlayArcadePressed() override { Note("playArcade"); }
  void BtnShopClosePressed() override { Note("closeShop"); }
  void BtnMoreCoinsPressed() override { Note("coinsPage"); }
};

// Closes on the back key at once, where a real popup would take its time.
struct FakePopup : PopupController, ShopTabBarRole {
  explicit FakePopup(std::string* heard) : log(heard) {}
  void BackKeyPressed() override {
    *log += "close:" + gameObject().name() + " ";
    // Once destroyed, the popup no longer takes the key, so the next press can reach the one
    // behind it.
    engine::Destroy(gameObject());
  }
  void BtnCoinsPressed() override { *log += "coinsTab "; }
  std::string* log;
};

// The real main scene, with stand-ins for the screens and two popups.
class GameStateControllerTest : public testing::Test {
 protected:
  GameStateControllerTest() {
    // The launch has to come first: it creates the state controller whose templates are replaced
    // below.
    test::LaunchToTitle(simulation_);
    states().gameHudTemplate = Template<FakeHud>("hud");
    states().gameOverScreenTemplate = Template<FakeHub>("hub");
    states().settingsPopupTemplate = Template<FakePopup>("settings");
    states().shopPopupTemplate = Template<FakePopup>("shop");
  }

  template <class T>
  GameObject& Template(std::string_view name) {
    // The component gets the address of the fixture's string, so the screens and popups made from
    // this template write to it too.
    return engine::NewTemplate(name).AddComponent<T>(&log_).gameObject();
  }

  static GameStateController& states() { return *GameStateController::instance; }
  // Reads and empties the record in one step, so each check sees only what happened since the last
  // one.
  std::string Heard() { return std::exchange(log_, {}); }

  // Throws away whatever the change of screen has noted. A test that wants to see those notes must
  // set the state itself.
  void Enter(GameState state) {
    states().setGameState(state);
    simulation_.Step();
    Heard();
  }

  std::string PressBackKey() {
    simulation_.PressBackKey();
    return Heard();
  }

  // Back to front.
  static std::vector<std::string> OnCanvas() {
    std::vector<std::string> names;
    for (const engine::Transform* child : states().mainCanvas->transform().children()) {
      names.push_back(child->gameObject().name());
    }
    return names;
  }

  // Declared before the simulation and so destroyed after it: a note written while the simulation
  // is torn down still finds its string.
  std::string log_;
  test::Simulation simulation_;
  // Installed after the simulation is built but before the constructor's body launches the game.
  test::FakePublisherPlugin& publisher_ = test::FakePublisherPlugin::Install();
};

TEST_F(GameStateControllerTest, ANewStateReplacesTheScreenUnderThePopupsAndResetsTheCamera) {
  engine::Transform& camera = engine::Camera::main()->transform();
  Enter(GameState::GameOver);
  // A handle shows whether this very screen survives, which a comparison of names could not.
  const engine::Handle<GameObject> hub = states().activeScreen();
  EXPECT_THAT(engine::RectTransform::Of(*hub).rect().size(), test::IsNear({160, 284.4444f}, 0.001f));
  states().ShowSettings();
  // Moved and turned on purpose, so that a reset can be told from a camera that was never touched.
  camera.setPosition({0, 5});
  camera.setRotation(4);

  Enter(GameState::GameOver);
  // Entering the state that is already active keeps the screen and leaves the camera alone.
  EXPECT_TRUE(hub);
  EXPECT_EQ(camera.position(), (Vec2{0, 5}));

  states().setGameState(GameState::GameActive);
  simulation_.Step();
  // The old screen is switched off before the new one comes on.
  EXPECT_EQ(Heard(), "hubOff hudOn ");
  // The settings popup was opened before the HUD was made and is still in front, so a new screen
  // goes in at the back.
  EXPECT_THAT(OnCanvas(), ElementsAre("hud", "settings"));
  EXPECT_EQ(camera.position(), Vec2{});
  EXPECT_EQ(camera.rotation(), 0);

  Enter(GameState::Undefined);
  EXPECT_THAT(OnCanvas(), ElementsAre("settings"));
}

TEST_F(GameStateControllerTest, TheBackKeyPausesARunOnlyAfterTheTutorial) {
  EXPECT_EQ(PressBackKey(), "");
  Enter(GameState::GameActive);
  // The run is active but the tutorial is not complete, so the key does nothing yet.
  EXPECT_EQ(PressBackKey(), "");
  DataManager::Instance()->setTutorialStage(TutorialStage::Complete);
  EXPECT_EQ(PressBackKey(), "pause ");
}

TEST_F(GameStateControllerTest, EachPressOfTheBackKeyGoesToTheTopmostPopupAlone) {
  Enter(GameState::GameOver);
  // Four popups of one kind take up the slots. The shop opened after them must still be the first
  // to get the key.
  for (int i = 0; i < 4; ++i) states().ShowSettings();
  states().ShowShop();  // finds no free slot
  states().ShowLoadingOverlay(true);
  EXPECT_EQ(PressBackKey(), "") << "input is off while a popup comes in";

  // Switched on by hand, as no time has passed in which the popups could have come in.
  states().setTouchesEnabled(true);
  EXPECT_EQ(PressBackKey(), "close:shop ");
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PressBackKey(), "close:settings ");
  // With the popups gone the key reaches the hub. The loading overlay never took a press, although
  // it was shown last.
  EXPECT_EQ(PressBackKey(), "closeShop ");
}

TEST_F(GameStateControllerTest, EveryPopupOpensItsOwnTemplateWithTheInputOff) {
  using States = GameStateController;
  using Field = GameStateController::ObjectRef States::*;
  // Each row pairs a method with the template field it must use and the name the opened object
  // must have. Pointers to members let a single loop call the method and reach the field.
  const std::tuple<void (States::*)(), Field, std::string> cases[] = {
      {&States::ShowSettings, &States::settingsPopupTemplate, "settings"},
      {&States::ShowLanguages, &States::languagesPopupTemplate, "languages"},
      {&States::ShowCredits, &States::creditsPopupTemplate, "credits"},
      {&States::ShowSharing, &States::sharingPopupTemplate, "sharing"},
      {&States::ShowConfirmExit, &States::confirmExitTemplate, "confirm exit"},
      {&States::ShowPause, &States::pausePopupTemplate, "pause"},
      {&States::ShowSaveGame, &States::saveGamePopupTemplate, "revive"},
      {&States::ShowStageResults, &States::stageResultsTemplate, "stage results"},
      {&States::ShowStageDefeat, &States::stageDefeatTemplate, "stage defeat"},
      {&States::ShowStageInfo, &States::stageInfoTemplate, "stage info"},
      {&States::ShowNewLevel, &States::newLevelPopupTemplate, "new level"},
      {&States::ShowMissions, &States::missionsPopupTemplate, "missions"},
      {&States::ShowRoulette, &States::roulettePopupTemplate, "prize wheel"},
      {&States::ShowShop, &States::shopPopupTemplate, "shop"},
      {&States::ShowEnergyRefill, &States::energyRefillTemplate, "energy refill"},
      {&States::ShowSpecialOffer, &States::specialOfferTemplate, "special offer"},
  };
  for (const auto& [show, field, name] : cases) {
    // Screens still to come may have no popup behind their template yet.
    GameObject& original = *(states().*field);
    // A template without a popup component would be refused and the input given back, which would
    // fail the check below.
    if (!original.GetComponent<PopupController>()) original.AddComponent<PopupController>();
    // The popup of the row before has switched the input off.
    states().setTouchesEnabled(true);
    (states().*show)();
    simulation_.Step();
    EXPECT_EQ(OnCanvas().back(), name);
    EXPECT_FALSE(states().touchesEnabled()) << name;
  }

  states().setTouchesEnabled(true);
  states().ShowRateUs();
  states().ShowAskNotif();  // not before the tutorial is complete
  // The popup from the table's last row is still in front, so neither call has put anything on the
  // canvas.
  EXPECT_EQ(OnCanvas().back(), "special offer");
  EXPECT_TRUE(states().touchesEnabled());
}

// Nothing would switch the input on again, and every button of the game would be dead.
TEST_F(GameStateControllerTest, TheInputComesBackWhenAPopupCannotOpen) {
  test::LogCapture log;
  GameObject& disabled = engine::NewTemplate("disabled");
  disabled.AddComponent<PopupController>().setEnabled(false);
  GameObject& hidden = engine::NewTemplate("hidden");
  hidden.AddComponent<PopupController>();
  hidden.SetActive(false);
  // Four ways for a popup not to open: nothing to copy, no popup component, a component that is
  // off and an object that is inactive.
  const struct {
    const char* what;
    GameStateController::ObjectRef popupTemplate;
  } cases[] = {
      {"no template", {}},
      {"a template that is no popup", engine::NewTemplate("plain")},
      {"a popup that is switched off", disabled},
      {"an inactive popup", hidden},
  };
  for (const auto& c : cases) {
    states().setTouchesEnabled(true);
    states().settingsPopupTemplate = c.popupTemplate;
    states().ShowSettings();
    simulation_.Run(1);
    EXPECT_TRUE(states().touchesEnabled()) << c.what;
  }
  // Each failed opening leaves one line in the log that mentions a popup, so four cases give four
  // lines.
  EXPECT_THAT(log.lines(), testing::Contains(testing::HasSubstr("popup")).Times(4));

  // Nor may a popup that goes while it comes in or goes out.
  states().settingsPopupTemplate = Template<FakePopup>("settings");
  for (const bool closing : {false, true}) {
    states().ShowSettings();
    // After 0.1 s the popup is still coming in; after a full second it is in, and closing it can
    // begin.
    simulation_.Run(closing ? 1 : 0.1);
    auto* popup = states().mainCanvas->GetComponentInChildren<FakePopup>();
    ASSERT_NE(popup, nullptr);
    if (closing) popup->Close();
    simulation_.Run(0.1);
    EXPECT_FALSE(states().touchesEnabled());
    // Destroyed halfway through its movement, the popup cannot finish it, yet a single frame later
    // the input must be on again.
    engine::Destroy(popup->gameObject());
    simulation_.Step();
    EXPECT_TRUE(states().touchesEnabled()) << (closing ? "closing" : "opening");
  }
}

TEST_F(GameStateControllerTest, RequestsReachTheScreenThatAnswersThemAndNoOther) {
  // Each row holds the words expected from the hub and from a run; an empty string means that the
  // screen must stay silent. Starting a story game, for one, is "play" on the hub but "newGame" in
  // a run.
  const struct {
    std::function<void(GameStateController&)> request;
    const char* onHub;
    const char* inRun;
  } cases[] = {
      {&GameStateController::ResumeGameOver, "count ", ""},
      {&GameStateController::ShowNewLevel, "holdCount ", ""},
      {&GameStateController::ResumeGame, "", "resume "},
      {&GameStateController::PrepareToExit, "", "fade "},
      {&GameStateController::PrepareToRestart, "", "fadeToGates "},
      {&GameStateController::RestartGame, "", "newGame "},
      {&GameStateController::PlayStoryGame, "play ", "newGame "},
      {&GameStateController::PlayGameWithTutorial, "play ", ""},
      {&GameStateController::SaveGame, "", "revive "},
      {[](auto& states) { states.PlayArcade(0); }, "arcadeTab ", ""},
      {[](auto& states) { states.PlayArcade(1); }, "playArcade ", ""},
      {[](auto& states) { states.PlayArcade(2); }, "", ""},
  };
  // The same requests are sent in each state. Without a screen none of them may leave a note.
  for (const GameState state : {GameState::Undefined, GameState::GameOver, GameState::GameActive}) {
    Enter(state);
    for (const auto& c : cases) {
      c.request(states());
      EXPECT_EQ(Heard(), state == GameState::Undefined  ? ""
                         : state == GameState::GameOver ? c.onHub
                                                        : c.inRun);
    }
  }
}

TEST_F(GameStateControllerTest, TheCoinsPopupOpensOnlyWhenForcedOrWhenNoCoinsPageIsAtHand) {
  Enter(GameState::GameOver);
  // The hub has a coins page of its own, so the unforced call is passed to it.
  states().ShowCoinsShop(false);
  EXPECT_EQ(Heard(), "coinsPage ");

  Enter(GameState::GameActive);
  states().ShowShop();
  states().setTouchesEnabled(true);
  // In a run there is no such page, but the shop in front has a coins tab and is asked to switch
  // to it.
  states().ShowCoinsShop(false);
  EXPECT_EQ(Heard(), "coinsTab ");

  // Forcing opens the popup although the shop could have answered. The shop is then covered, so
  // the unforced call after it opens a second one, which makes two on the canvas.
  states().ShowCoinsShop(true);
  states().ShowCoinsShop(false);  // the shop is no longer on top
  EXPECT_EQ(Heard(), "");
  EXPECT_THAT(OnCanvas(), ElementsAre("hud", "shop", "coins shop", "coins shop"));
  EXPECT_TRUE(states().touchesEnabled());
}

TEST_F(GameStateControllerTest, ThereIsOneLoadingOverlayAtMostAndTheLastCallOfAFrameDecides) {
  Enter(GameState::Undefined);
  // All five calls fall within one frame. The last one says show, and the repeated requests must
  // not leave a second overlay.
  for (const bool show : {false, true, true, false, true}) states().ShowLoadingOverlay(show);
  simulation_.Step();
  EXPECT_THAT(OnCanvas(), ElementsAre("loading overlay"));
  // Unlike a popup, the overlay leaves the touch flag as it was.
  EXPECT_TRUE(states().touchesEnabled());

  states().ShowLoadingOverlay(false);
  simulation_.Step();
  EXPECT_THAT(OnCanvas(), testing::IsEmpty());
}

// The data store reaches the overlay through the screens' role, never by knowing the front end.
TEST_F(GameStateControllerTest, TheStoresAnswersShowAndHideTheLoadingOverlay) {
  Enter(GameState::Undefined);
  DataManager& data = *DataManager::Instance();
  data.IapPurchase(0);  // no store here: the overlay comes and goes in one call
  simulation_.Step();
  EXPECT_THAT(OnCanvas(), testing::IsEmpty());

  // Shown by hand first, so that the failed purchase has an overlay to take away; the successful
  // one below gets the same start.
  states().ShowLoadingOverlay(true);
  simulation_.Step();
  data.IapPurchaseFailed(0);
  simulation_.Step();
  EXPECT_THAT(OnCanvas(), testing::IsEmpty());

  states().ShowLoadingOverlay(true);
  simulation_.Step();
  data.IapPurchased(0, 0, "");
  simulation_.Step();
  EXPECT_THAT(OnCanvas(), testing::IsEmpty());
}

TEST_F(GameStateControllerTest, TheEndOfAStageHidesTheRunOverlayAndAsksForARatingOnce) {
  publisher_.states["310"] = "1";
  GameObject& ratePage = *DemoHaoPingController::Instance->m_page;
  // The overlay has to be visible first, or its being hidden at the end of the stage would prove
  // nothing.
  Zizivir::instance->ShowGame();
  states().ShowStageResults();
  EXPECT_FALSE(Zizivir::instance->obj->activeSelf());
  EXPECT_FALSE(ratePage.activeSelf()) << "not after the first stage";

  // Stages count from 0, so this is the second one, the first after which a rating may be asked
  // for.
  DataManager::Instance()->setActiveStage(1);
  auto& preferences = engine::Service<engine::Preferences>();
  preferences.SetInt("HaveClickHaoPing", 1);
  states().ShowStageDefeat();
  EXPECT_FALSE(ratePage.activeSelf()) << "not once the player has rated";

  // With the mark of an earlier rating removed, the same call now opens the page.
  preferences.DeleteKey("HaveClickHaoPing");
  states().ShowStageDefeat();
  EXPECT_TRUE(ratePage.activeSelf());
  // Closed by hand, so that the next stage end would show whether the page opens a second time.
  ratePage.SetActive(false);
  states().ShowStageResults();
  EXPECT_FALSE(ratePage.activeSelf());
}

TEST_F(GameStateControllerTest, ASecondStateMachineRemovesItself) {
  const GameStateController* first = &states();
  // Held by a handle because the component destroys itself; the check after one frame would
  // otherwise read a dangling pointer.
  const engine::Handle<GameStateController> second =
      engine::NewObject("again").AddComponent<GameStateController>();
  simulation_.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&states(), first);
}

TEST(CanvasSizeController, TabletsAndNarrowScreensGetTheirOwnCameraSize) {
  // The arguments are the screen's width over its height and the scene's own camera size. The 9
  // differs from both fixed sizes, so getting it back at 0.5625 shows that the scene's value is
  // passed through unchanged.
  EXPECT_FLOAT_EQ(CanvasSizeController::OrthographicSizeFor(0.75f, 9), 1.28f);
  EXPECT_FLOAT_EQ(CanvasSizeController::OrthographicSizeFor(0.5f, 9), 1.6f);
  EXPECT_FLOAT_EQ(CanvasSizeController::OrthographicSizeFor(0.5625f, 9), 9);
}

}  // namespace
}  // namespace game
