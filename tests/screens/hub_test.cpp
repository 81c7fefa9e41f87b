/*
 * Drives the real hub screen and the popups opened from it, from arrival and score count-up to the
 * stage map, energy, shields and ads. Tests store a player's progress in DataManager first and
 * then enter the GameOver state, because the hub reads that data as it arrives. Time moves only
 * when the simulation is stepped, so animations are checked at exact moments with a tolerance of a
 * few frames. HubTest holds the shared launch and helpers, and the stage map, stage info and
 * energy refill fixtures build on it. Loops that need a fresh hub leave through MainMenu and take
 * a step before they enter again.
 */
#include "screens/hub/game_over_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "ads/ads_manager.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "data/language.h"
#include "data/time_manager.h"
#include "economy/block_coins_controller.h"
#include "economy/energy/block_energy_controller.h"
#include "economy/energy/energy_countdown.h"
#include "economy/energy/energy_refill_controller.h"
#include "engine/audio/audio.h"
#include "engine/graphics/sprites.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/visuals/stars_effect_controller.h"
#include "screens/hub/new_level_controller.h"
#include "screens/map/button_arcade_level_controller.h"
#include "screens/map/scroll_levels_controller.h"
#include "screens/stage_info/stage_info_controller.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/game_driver.h"
#include "tests/support/matchers.h"
#include "tests/support/recording_plugin_manager.h"
#include "tests/support/screen_rect.h"

namespace game {
namespace {

using engine::FindObjectOfType;
using engine::Vec2;

// The time the hub's pieces take to reach their places; touches stay off until then even when
// there is no score to count.
constexpr double kArrivalSeconds = 0.6;
constexpr double kFrame = test::Simulation::kFrameSeconds;

GameStateController& States() {
  return *GameStateController::instance;
}

DataManager& Data() {
  return *DataManager::Instance();
}

// The real main scene, past the title, with a finished tutorial.
class HubTest : public testing::Test {
 protected:
  HubTest() {
    test::LaunchToTitle(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
    // The energy of a new player comes with the clock.
    EXPECT_TRUE(simulation_.RunUntil([] { return TimeManager::Instance()->IsReady(); }));
  }

  // One step is enough for the hub to exist but not for its pieces to arrive. A test that needs
  // the settled screen has to run at least kArrivalSeconds more.
  GameOverController& Enter() {
    States().setGameState(GameState::GameOver);
    simulation_.Step();
    return hub();
  }
  // The timer of the next point starts now.
  static void HoldEnergy(int energy) {
    Data().setEnergyCount(energy);
    TimeManager::Instance()->ResetTimeStampForKey(Keys::energyCount.name());
  }
  static GameOverController& hub() { return *FindObjectOfType<GameOverController>(); }

  // A run that scored `score` on top of `before`, arcade or story.
  static void AfterRun(std::int64_t before, int score, bool arcade) {
    // Both totals are needed because the count-up runs from the old one to the new one: before 500
    // with score 700 stores 500 and 1200. Active stage -1 stands for an arcade run, 0 for the
    // first story stage.
    Data().setPrevAllScore(before);
    Data().setAllScore(before + score);
    Data().setCurrentScore(score);
    Data().setActiveStage(arcade ? -1 : 0);
    Data().setArcadeActive(arcade);
  }

  static std::string ScoreShown() {
    // The number is the text of the block's first child, so this depends on the order of the
    // children in the scene.
    return hub()
        .blockScoreValueTransform->transform()
        .children()[0]
        ->gameObject()
        .GetComponent<TextFieldNew>()
        ->text();
  }

  // How long it takes until the condition holds.
  double SecondsUntil(const std::function<bool()>& condition, double limit = 10) {
    // Measured on the engine's clock, which moves in whole frames, so comparisons need a slack of
    // a frame or two. On a timeout the expectation fails and the time spent waiting is still
    // returned.
    const double start = engine::Service<engine::Time>().time();
    EXPECT_TRUE(simulation_.RunUntil(condition, limit));
    return engine::Service<engine::Time>().time() - start;
  }

  test::Simulation simulation_;
};

TEST_F(HubTest, ARunWithoutScoreGivesInputBackRightAfterTheArrival) {
  for (const bool arcade : {true, false}) {
    AfterRun(0, 0, arcade);
    Enter();
    // Touches must be off right after entering, or the wait measured next would be zero.
    EXPECT_FALSE(States().touchesEnabled());
    EXPECT_NEAR(SecondsUntil([] { return States().touchesEnabled(); }), kArrivalSeconds, 2.5 * kFrame);
    EXPECT_EQ(hub().activeContent(), arcade ? GameOverController::kArcadeTab : GameOverController::kStoryTab);
    EXPECT_EQ(hub().blockTopTransform->anchoredPosition(), Vec2(0, 0));
    EXPECT_EQ(hub().blockBottomTransform->anchoredPosition(), Vec2(0, 0));
    // Leaving for MainMenu makes the second pass a new arrival instead of a hub that is already
    // standing.
    States().setGameState(GameState::MainMenu);
    simulation_.Step();
  }
}

TEST_F(HubTest, ThePiecesComeInPastTheirPlacesAndSettle) {
  AfterRun(0, 0, true);
  GameOverController& arriving = Enter();
  struct Moment {
    double at;
    float headerY;
    float scoreCaptionX;
    float scoreValueX;
    float bottomY;
    float gatesScale;
  };
  double now = 0;
  // At 0 s the pieces are off their places, at 0.55 s they have overshot by 6 units to the other
  // side, and one frame after 0.6 s they rest. The gates only grow from 0 to full size.
  for (const Moment& m : {Moment{0, 70, -200, 200, -100, 0}, Moment{0.4 + 0.15, -6, 6, -6, 6, 1},
                          Moment{0.6 + kFrame, 0, 0, 0, 0, 1}}) {
    // The moments are absolute while Run takes a duration, so the runs last 0 s, 0.55 s and 0.05 s
    // plus a frame.
    simulation_.Run(m.at - now);
    now = m.at;
    EXPECT_NEAR(arriving.blockTopTransform->anchoredPosition().y, m.headerY, 0.5f) << m.at;
    EXPECT_NEAR(arriving.lblScoreTransform->anchoredPosition().x, m.scoreCaptionX, 0.5f) << m.at;
    EXPECT_NEAR(arriving.blockScoreValueTransform->anchoredPosition().x, m.scoreValueX, 0.5f) << m.at;
    EXPECT_NEAR(arriving.blockBottomTransform->anchoredPosition().y, m.bottomY, 0.5f) << m.at;
    EXPECT_NEAR(arriving.gatesTransform->transform().localScale().x, m.gatesScale, 0.01f) << m.at;
  }
}

TEST_F(HubTest, EveryTabAsksForItsInterstitial) {
  auto& plugin = test::FakePublisherPlugin::Install();
  for (const char* id : {"160", "161", "162"}) plugin.states[id] = "1";
  AfterRun(0, 0, false);
  Enter();
  // Each is shown 2 s after its tab; a tab chosen sooner replaces the one still waiting.
  simulation_.Run(2.1);
  for (auto press : {&GameOverController::BtnArcadePressed, &GameOverController::BtnShopPressed,
                     &GameOverController::BtnStoryPressed}) {
    (hub().*press)();
    simulation_.Run(2.1);
  }
  std::vector<std::string> asked;
  // The plugin notes other commands too; just the three interstitials are kept, in the order they
  // were asked for.
  for (const std::string& command : plugin.commands) {
    if (command == "160" || command == "161" || command == "162") asked.push_back(command);
  }
  // The first 160 comes from entering on the story tab; the presses on arcade, shop and story then
  // give 162, 161 and 160.
  EXPECT_THAT(asked, testing::ElementsAre("160", "162", "161", "160"));
}

TEST_F(HubTest, TabsAndTheBackKey) {
  // From the shop the back key returns to the tab of the last run, so a story run leads back to
  // story. On the story and arcade tabs it changes nothing, whichever kind of run came before.
  struct Case {
    bool arcadeChosen;
    void (GameOverController::*press)();
    int shown;
    int afterBackKey;
  };
  const Case cases[] = {
      {true, &GameOverController::BtnShopPressed, GameOverController::kShopTab,
       GameOverController::kArcadeTab},
      {false, &GameOverController::BtnShopPressed, GameOverController::kShopTab,
       GameOverController::kStoryTab},
      {true, &GameOverController::BtnStoryPressed, GameOverController::kStoryTab,
       GameOverController::kStoryTab},
      {false, &GameOverController::BtnArcadePressed, GameOverController::kArcadeTab,
       GameOverController::kArcadeTab},
  };
  for (const Case& c : cases) {
    AfterRun(0, 0, c.arcadeChosen);
    Enter();
    simulation_.Run(1);
    (hub().*c.press)();
    EXPECT_EQ(hub().activeContent(), c.shown);
    EXPECT_EQ(hub().screenShop->activeSelf(), c.shown == GameOverController::kShopTab);
    EXPECT_EQ(hub().blockOffersTransform->gameObject().activeSelf(), c.shown != GameOverController::kShopTab);
    EXPECT_EQ(hub().gatesTransform->gameObject().activeSelf(), c.shown == GameOverController::kArcadeTab);
    // The tab shown does not react to its own button.
    const engine::GameObject* tabs[] = {hub().btnShop.get(), hub().btnStory.get(), hub().btnArcade.get()};
    // The loop index is compared with the tab constants, so the array must keep the order shop,
    // story, arcade.
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(tabs[i]->GetComponent<engine::Button>()->interactable, i != c.shown);

    simulation_.PressBackKey();
    EXPECT_EQ(hub().activeContent(), c.afterBackKey);
  }
}

// Notes each place in the order asked and reports an ad as started for the alert place alone, and
// there just when the case wants it. A refusal makes the hub go on to its next place.
struct RecordingAdsManager : AdsManager {
  bool StartAdAtPlace(std::string_view place) override {
    places.emplace_back(place);
    return place == AdPlace::alert && alertStarts;
  }
  std::vector<std::string> places;
  bool alertStarts = false;
};

TEST(HubAdPlaces, TheFirstHubOfALaunchReturnsToTheMainPlace) {
  struct Case {
    bool afterARun;
    bool noAds;
    bool alertStarts;
    std::vector<std::string> places;
  };
  // An alert that starts ends the round, so the third case has no fourth place. With ads bought
  // off, the alert is the one place still asked for.
  const Case cases[] = {
      {false, false, false, {"p_corner_game_over", "p_banner", "p_alert", "p_return_main"}},
      {true, false, false, {"p_corner_game_over", "p_banner", "p_alert", "p_game_over"}},
      {false, false, true, {"p_corner_game_over", "p_banner", "p_alert"}},
      {true, true, false, {"p_alert"}},
  };
  for (const Case& c : cases) {
    // Each case has its own simulation, because the first hub of a launch is what is being told
    // apart from a hub after a run.
    test::Simulation simulation;
    auto& ads = engine::NewObject("ads").AddComponent<RecordingAdsManager>();
    // The recorder is made before the launch, so it has to outlive the loading of the scene.
    engine::DontDestroyOnLoad(ads.gameObject());
    ads.alertStarts = c.alertStarts;
    test::LaunchToTitle(simulation);
    Data().setTutorialStage(TutorialStage::Complete);
    Keys::rcNoAdsPurchased.Set(c.noAds);
    Data().setGamePlayed(c.afterARun);
    States().setGameState(GameState::GameOver);
    // Places asked for during the launch are dropped, which leaves those of the hub's own arrival.
    ads.places.clear();
    simulation.Run(1);
    EXPECT_EQ(ads.places, c.places) << c.afterARun << c.noAds << c.alertStarts;
  }
}

TEST_F(HubTest, TheCoinsPageFromTheHeaderOpensTheShopTabOnceOnly) {
  Enter();
  simulation_.Run(1);
  hub().BtnMoreCoinsPressed();
  EXPECT_EQ(hub().activeContent(), GameOverController::kShopTab);
  EXPECT_EQ(Data().shopContentIndex(), 2);
  // Another index is planted so that a second jump to the coins page would show as a 2.
  Data().setShopContentIndex(0);
  hub().BtnMoreCoinsPressed();  // only the shop panel's own tab would change
  EXPECT_EQ(Data().shopContentIndex(), 0);
}

TEST_F(HubTest, AStoryStageNeedsEnergy) {
  // With 0 energy the press opens the refill, with 3 the stage's popup. The pressed stage is the
  // active one in both cases.
  for (const auto& [energy, popup] : {std::pair(0, "energy refill"), std::pair(3, "stage info")}) {
    HoldEnergy(energy);
    Enter();
    simulation_.Run(1);
    hub().BtnPlayLevelPressed(0);
    simulation_.Step();
    EXPECT_NE(States().mainCanvas->FindChild(popup), nullptr) << energy;
    EXPECT_EQ(Data().activeStage(), 0);
    // The popup is removed by hand so that the next pass cannot find the one left by this pass.
    if (auto* opened = States().mainCanvas->FindChild(popup)) engine::Destroy(*opened);
    States().setGameState(GameState::MainMenu);
    simulation_.Step();
  }
}

TEST_F(HubTest, ArcadePlayLeavesForARunAfterTheHubHasGone) {
  AfterRun(0, 0, true);
  Enter();
  simulation_.Run(1);
  hub().BtnPlayArcadePressed();
  EXPECT_EQ(Data().activeStage(), -1);
  // The run is prepared at once, with the active stage already -1, but the state changes only
  // after the 0.35 s in which the hub leaves.
  EXPECT_NEAR(SecondsUntil([] { return States().gameState() == GameState::GameActive; }), 0.35, 2.5 * kFrame);
}

// Level targets: level 1 from 0, level 2 from 1000, level 3 from 3600.
TEST_F(HubTest, TheCountUpFillsTheBarAndStopsForEachLevel) {
  struct Case {
    std::int64_t before;
    int score;
    bool arcade;
    int levelUps;
    double seconds;  // without the popups
  };
  // Each stretch between level targets takes 0.5 s whatever its length. From 0 to 4000 the count
  // runs to 1000, to 3600 and to 4000: three stretches, 1.5 s and two popups. From 500 to 1200 it
  // crosses just 1000, which gives two stretches and one popup.
  const Case cases[] = {
      {0, 500, true, 0, 0.5},  {500, 400, false, 0, 0.5},       {500, 700, true, 1, 1.0},
      {0, 4000, true, 2, 1.5}, {8'000'000, 1000, true, 0, 0.5},  // at the top level the bar stays full
  };
  for (const Case& c : cases) {
    AfterRun(c.before, c.score, c.arcade);
    // An arcade score beats the previous best of 0 and so shows the new record label; a story run
    // leaves the best score at 0 and the label hidden.
    Data().setPrevBestScore(0);
    Data().setBestScore(c.arcade ? c.score : 0);
    Enter();
    const int startLevel = Data().playerPrevLevel();
    EXPECT_EQ(hub().lblLevelValue->text(), std::to_string(startLevel));
    simulation_.Run(kArrivalSeconds + kFrame);
    // The looping money sound tells whether the count is running, since it plays during the count.
    const auto counting = [] {
      const auto playing = test::PlayingEffects();
      return std::find(playing.begin(), playing.end(), engine::LoadAudioClip("Audio/money_loop")) !=
             playing.end();
    };
    EXPECT_TRUE(counting());
    double counted = 0;
    int popups = 0;
    // The paused flag keeps the loop going while a popup holds the count. Only frames stepped here
    // are added to the time, so the seconds spent inside popups stay out of it; the limit of 5 s
    // stops a count that never ends.
    while (counted < 5 && (counting() || hub().updateScorePaused())) {
      simulation_.Step();
      counted += kFrame;
      // Both conditions are needed: a level-up is counted when its popup is there and the count is
      // really held by it.
      if (auto* popup = FindObjectOfType<NewLevelController>(); popup && hub().updateScorePaused()) {
        ++popups;
        EXPECT_EQ(hub().lblLevelValue->text(), std::to_string(startLevel + popups));
        EXPECT_EQ(Data().playerPrevLevel(), startLevel + popups) << "the progress is kept before the popup";
        simulation_.Run(1);
        EXPECT_TRUE(hub().updateScorePaused()) << "the count waits for the popup";
        popup->BtnClosePressed();
        // The popup needs its hiding time and one frame more before the count may be expected to
        // go on.
        simulation_.Run(PopupController::kHideSeconds + kFrame);
      }
    }
    EXPECT_EQ(popups, c.levelUps) << c.score;
    EXPECT_NEAR(counted, c.seconds, 4 * kFrame) << c.score;
    EXPECT_EQ(ScoreShown(), c.arcade ? std::to_string(c.score) : "0");
    EXPECT_EQ(hub().lblNewRecord->activeSelf(), c.arcade);
    // The expected fill comes from the total after the run, so the bar has to end where the
    // player's level and score put it, not where the last stretch began.
    EXPECT_NEAR(hub().imageLevelProgressBar->fillAmount,
                Data().NextLevelProgressOnLevel(Data().playerLevel(), c.before + c.score), 1e-4);
    States().setGameState(GameState::MainMenu);
    simulation_.Step();
  }
}

TEST_F(HubTest, TheLevelUpPopupLetsItsBurstPlayBeforeThePanelComes) {
  // The total goes from 900 to 1100 and passes the target of 1000, which brings level 2.
  AfterRun(900, 200, true);
  Enter();
  ASSERT_TRUE(simulation_.RunUntil([] { return FindObjectOfType<NewLevelController>() != nullptr; }, 3));
  NewLevelController& popup = *FindObjectOfType<NewLevelController>();
  EXPECT_EQ(popup.lblLevelValue->text(), "等級 2");  // every launch is in Chinese
  EXPECT_EQ(popup.lblRewardValue->textKey(), "str.scoreMultXMask");
  // The wait above stops on the frame the popup appears, so the swap from the eagle to the panel
  // must fall between 0.7 s and 0.85 s of its life.
  simulation_.Run(0.7);
  EXPECT_FALSE(popup.backgroundTransform->activeSelf());
  EXPECT_TRUE(popup.eagleAnimation->activeSelf());
  simulation_.Run(0.15);
  EXPECT_TRUE(popup.backgroundTransform->activeSelf());
  EXPECT_FALSE(popup.eagleAnimation->activeSelf());
  EXPECT_TRUE(popup.starsEffect->GetComponent<StarsEffectController>()->emitting());
}

TEST_F(HubTest, TheLevelUpNamesTheMaskOfItsLevel) {
  // Masks unlock at levels 0 2 4 6 ... 20.
  for (const auto& [level, key] : {std::pair(2, "str.scoreMultXMask"), std::pair(3, "str.scoreMultX"),
                                   std::pair(20, "str.scoreMultXMask"), std::pair(19, "str.scoreMultX")}) {
    // Level 3 lies between two mask levels and so gets the plain multiplier text, as 19 does.
    EXPECT_EQ(NewLevelController::RewardKey(level), key) << level;
  }
}

TEST(StageMapLayout, StagesZigZagInPairs) {
  struct Case {
    int stage;
    Vec2 position;
  };
  // Two stages share a column, 54 units apart: x is 21 + 54 * (stage / 2) in whole numbers. The
  // row follows the remainder by 4, with 0 and 3 above and 1 and 2 below. Stage 149 is in column
  // 74, at x 4017, with remainder 1, so it is below.
  for (const Case& c : {Case{0, {21, 30}}, Case{1, {21, -22}}, Case{2, {75, -22}}, Case{3, {75, 30}},
                        Case{4, {129, 30}}, Case{6, {183, -22}}, Case{149, {4017, -22}}}) {
    EXPECT_EQ(ScrollLevelsController::StagePosition(c.stage), c.position) << c.stage;
  }
  // The first term is the column of the last stage: 7 stages end in column 3, 150 in column 74.
  EXPECT_EQ(ScrollLevelsController::ContentWidth(7, 160), 3 * 54 + 82 + 80);
  EXPECT_EQ(ScrollLevelsController::ContentWidth(150, 160), 74 * 54 + 82 + 80);
}

class StageMapTest : public HubTest {
 protected:
  // The progress has to be stored before Enter, because the map is built from it on arrival. One
  // further step is taken before the map is looked up.
  ScrollLevelsController& OpenMap(std::string_view stages, int animate) {
    Data().setStoryStages(stages);
    Data().setAnimateNextStage(animate);
    AfterRun(0, 0, false);
    Enter();
    simulation_.Step();
    return *FindObjectOfType<ScrollLevelsController>();
  }
};

TEST_F(StageMapTest, OpenStagesShowTheirStarsAndLockedOnesALock) {
  // One entry per open stage, giving its stars; a 1 after the colon marks the prize as paid. Stage
  // 1 therefore shows no indicator although it is open, and stage 3, which has no entry, is
  // locked.
  ScrollLevelsController& map = OpenMap("3 1:1 0", 0);
  for (const auto& [stage, locked, stars, indicator] :
       {std::tuple(0, false, 3, true), std::tuple(1, false, 1, false), std::tuple(2, false, 0, true),
        std::tuple(3, true, 0, false)}) {
    ButtonArcadeLevelController& button = map.Button(stage);
    EXPECT_EQ(button.disabled(), locked) << stage;
    EXPECT_EQ(button.starsCount(), stars) << stage;
    EXPECT_EQ(button.GetComponent<engine::Button>()->interactable, !locked) << stage;
    EXPECT_EQ(button.allDotIndicatorBg->activeSelf(), indicator) << stage;
  }
  // The selection marker starts at the furthest open stage.
  EXPECT_EQ(map.imgSelectedTransform->anchoredPosition(), ScrollLevelsController::StagePosition(2));
}

TEST_F(StageMapTest, AFirstWinLightsTheStarsThenBreaksTheNextLock) {
  // Energy is set before the hub is entered, so that the unlocking is not cut short by the refill
  // popup.
  HoldEnergy(5);
  ScrollLevelsController& map = OpenMap("3 2", 2);
  ButtonArcadeLevelController& won = *map.buttonControllerToAnimate();
  ButtonArcadeLevelController& next = *map.buttonControllerToUnlock();
  EXPECT_EQ(won.stageIndex, 0);
  EXPECT_EQ(next.stageIndex, 1);
  // The stored result is already 3 stars, but the button starts at 0 because the animation is what
  // lights them.
  EXPECT_EQ(won.starsCount(), 0);
  EXPECT_TRUE(next.disabled());

  // Stars one by one, the marker shrinks, the map scrolls, the lock breaks, the marker moves.
  simulation_.Run(kArrivalSeconds - kFrame);
  EXPECT_TRUE(simulation_.RunUntil([&] { return won.starsCount() == 1; }, 1));
  EXPECT_NEAR(SecondsUntil([&] { return won.starsCount() == 2; }), 0.06, 1.5 * kFrame);
  EXPECT_NEAR(SecondsUntil([&] { return won.starsCount() == 3; }), 0.06, 1.5 * kFrame);
  const auto opened = [&] { return next.GetComponent<engine::Button>()->interactable; };
  EXPECT_FALSE(opened());
  // Each wait starts where the one before it ended: the lock goes 0.5 s after the third star, and
  // the button opens 0.3 s after that.
  EXPECT_NEAR(SecondsUntil([&] { return !next.icon->activeSelf(); }), 0.2 + 0.3, 2.5 * kFrame)
      << "the lock breaks";
  EXPECT_NEAR(SecondsUntil(opened), 0.3, 2.5 * kFrame);
  EXPECT_EQ(map.contentTransform->anchoredPosition(),
            map.ContentOffsetWithStagePosition(ScrollLevelsController::StagePosition(1)));
  simulation_.Run(0.5);
  EXPECT_EQ(map.imgSelectedTransform->anchoredPosition(), ScrollLevelsController::StagePosition(1));
  EXPECT_NEAR(map.imgSelectedTransform->transform().localScale().x, 1, 1e-4);
  EXPECT_TRUE(States().touchesEnabled());
}

TEST_F(StageMapTest, AfterTheLastStageTheMapLooksOnAtWhatIsComing) {
  const int n = Data().stagesCount();
  std::string all;
  // Stages are parted by single spaces, so the first entry gets none. The result gives every stage
  // 3 stars.
  for (int i = 0; i < n; ++i) all += (i ? " 3" : "3");
  ScrollLevelsController& map = OpenMap(all, 2);
  EXPECT_EQ(map.buttonControllerToUnlock(), nullptr);
  simulation_.Run(kArrivalSeconds + 1);
  // With no next stage to move to, the marker stays shrunk at half its size.
  EXPECT_NEAR(map.imgSelectedTransform->transform().localScale().x, 0.5f, 1e-4);
  // The map scrolls to a point 61 units to the right of the last stage.
  const Vec2 target = ScrollLevelsController::StagePosition(n - 1) + Vec2{61, 0};
  EXPECT_EQ(map.contentTransform->anchoredPosition(), map.ContentOffsetWithStagePosition(target));
  EXPECT_TRUE(States().touchesEnabled());
}

TEST_F(StageMapTest, WithoutEnergyTheUnlockEndsAtTheRefill) {
  // Zero energy sends the end of the unlocking to the refill popup instead of the stage's own
  // popup.
  HoldEnergy(0);
  OpenMap("3 2", 1);
  simulation_.Run(2);
  EXPECT_NE(States().mainCanvas->FindChild("energy refill"), nullptr);
  EXPECT_EQ(States().mainCanvas->FindChild("stage info"), nullptr);
}

TEST(StageInfoPrize, ByIndex) {
  // The kind does not simply cycle by three: stage 0 has kind 0 but stage 3 has kind 2.
  for (const auto& [stage, kind] : {std::pair(0, 0), std::pair(3, 2), std::pair(5, 0), std::pair(7, 1),
                                    std::pair(8, 2), std::pair(1, 1), std::pair(149, 1)}) {
    EXPECT_EQ(StageInfoController::PrizeKind(stage), kind) << stage;
  }
}

class StageInfoTest : public HubTest {
 protected:
  StageInfoController& Open(int stage) {
    Enter();
    simulation_.Run(1);
    // ShowStageInfo takes no argument, so the stage must be made active before the call, and after
    // Enter has finished with the data.
    Data().setActiveStage(stage);
    States().ShowStageInfo();
    simulation_.Run(PopupController::kShowSeconds + kFrame);
    return *FindObjectOfType<StageInfoController>();
  }
};

TEST_F(StageInfoTest, ShieldsAreBoughtUpToTheCap) {
  Data().setCoinsCount(10'000);
  // Two below the cap, so the third of the three presses must neither add a shield nor take coins.
  Data().setPwShieldsCount(Data().pwShieldsCountMax() - 2);
  StageInfoController& info = Open(3);
  // Stage 3 has prize kind 2, and the description's key ends in that number.
  EXPECT_EQ(info.lblBonusSpinDescription->textKey(), "str.bonusDescription.2");
  for (int bought = 1; bought <= 3; ++bought) info.BtnBuyShieldPressed();
  EXPECT_EQ(Data().pwShieldsCount(), Data().pwShieldsCountMax());
  EXPECT_EQ(Data().coinsCount(), 10'000 - 2 * Data().pwShieldCost());
  EXPECT_EQ(info.lblBtnBuyShield->textKey(), "str.btn.upgrade.max");
  EXPECT_FALSE(info.btnBuyShield->GetComponent<engine::Button>()->interactable);
}

TEST_F(StageInfoTest, TheShieldsTimeIsShownAsTuned) {
  for (const auto& [seconds, shown] : {std::pair{30.0f, "30"}, {2.5f, "2.5"}, {0.25f, "0.25"}}) {
    // The value is set before the popup opens, so the text is made with it.
    Keys::pwShieldEffect.Set(seconds);
    StageInfoController& info = Open(0);
    // The spaces on both sides pin the whole number: 30 must not appear as 30.0, nor 2.5 as part
    // of 12.5.
    EXPECT_THAT(info.lblShieldDescription->text(), testing::HasSubstr(std::string(" ") + shown + " "))
        << shown;
    engine::Destroy(info.gameObject());
    simulation_.Step();
  }
}

TEST_F(StageInfoTest, TooFewCoinsChangeNothing) {
  // One coin short of the price: the press leaves coins and shields alone and opens the coins
  // shop.
  Data().setCoinsCount(Data().pwShieldCost() - 1);
  Data().setPwShieldsCount(1);
  StageInfoController& info = Open(0);
  info.BtnBuyShieldPressed();
  EXPECT_EQ(Data().coinsCount(), Data().pwShieldCost() - 1);
  EXPECT_EQ(Data().pwShieldsCount(), 1);
  EXPECT_NE(States().mainCanvas->FindChild("coins shop"), nullptr);
}

TEST_F(StageInfoTest, APaidPrizeTakesItsRowAway) {
  // Two stars with the prize already paid, so the third star is drawn unlit and the prize row is
  // gone.
  Data().setStoryStages("2:1");
  StageInfoController& info = Open(0);
  EXPECT_FALSE(info.lineBonusSpin->activeSelf());
  // The panel shrinks by the height of the missing row, and the play button moves up by 16 units,
  // from -58 to -42, to stay with it.
  EXPECT_EQ(info.bgSize().height, 150 - StageInfoController::kPrizeRowHeight);
  EXPECT_EQ(engine::RectTransform::Of(*info.btnPlay).anchoredPosition().y, -58 + 16);
  EXPECT_EQ(info.stars[0]->GetComponent<engine::Image>()->sprite.name,
            engine::LoadSprite("Sprites/Hub/star_big").name);
  EXPECT_EQ(info.stars[2]->GetComponent<engine::Image>()->sprite.name,
            engine::LoadSprite("Sprites/Hub/star_big_off").name);
}

// The shields row keeps its count in it, clear of the buy button, whether or not the prize row went.
TEST_F(StageInfoTest, TheShieldCountStaysInItsRowOnEveryShape) {
  for (const bool paid : {false, true}) {
    for (const float width : test::kScreenWidths) {
      SCOPED_TRACE(std::string(paid ? "prize paid, " : "prize to win, ") + std::to_string(width));
      Data().setStoryStages(paid ? "2:1" : "2");
      // The screen is fitted before the popup opens, so the popup is laid out for that shape.
      engine::FitScreenTo({width, 960});
      StageInfoController& info = Open(0);
      const engine::Rect count = test::ScreenRectOf(info.lblShieldsCount->gameObject());
      const engine::Rect row = test::ScreenRectOf(*info.lineShields);
      // The count is held to the row's height here; sideways it is kept apart from the buy button
      // and the shield picture instead.
      EXPECT_GE(count.y, row.y);
      EXPECT_LE(count.y + count.height, row.y + row.height);
      EXPECT_FALSE(count.Overlaps(test::ScreenRectOf(*info.btnBuyShield)));
      EXPECT_FALSE(count.Overlaps(test::ScreenRectOf(*info.imageShield)));
      engine::Destroy(info.gameObject());
      simulation_.Step();
    }
  }
}

TEST(EnergyCountdownText, KeysAndParameters) {
  struct Case {
    int seconds;
    const char* key;
    int first;
    int second;
  };
  // The largest whole unit chooses the key: 3725 s is 1 h and 2 min, with the 5 s dropped, and 60
  // s is already 1 min and 0 s. Negative times count as 0 s.
  for (const Case& c : {Case{3725, "str.time.next.h", 1, 2}, Case{3600, "str.time.next.h", 1, 0},
                        Case{59, "str.time.next.s", 59, 59}, Case{60, "str.time.next.m", 1, 0},
                        Case{0, "str.time.next.s", 0, 0}, Case{-5, "str.time.next.s", 0, 0}}) {
    const EnergyCountdown countdown(c.seconds);
    EXPECT_STREQ(countdown.textKey(), c.key) << c.seconds;
    EXPECT_EQ(countdown.firstParam(), c.first) << c.seconds;
    // The second number is compared from one minute up; in the shorter rows the field has no
    // effect.
    if (c.seconds >= 60) {
      EXPECT_EQ(countdown.secondParam(), c.second) << c.seconds;
    }
  }
}

TEST_F(HubTest, TheEnergyCounterShowsHoursOrMinutesAndTheAddButtonAtZero) {
  HoldEnergy(0);
  Enter();
  BlockEnergyController& counter = *FindObjectOfType<BlockEnergyController>();
  EXPECT_TRUE(counter.btnAddEnergy->gameObject().activeSelf());
  EXPECT_TRUE(counter.blockNextEnergy->gameObject().activeSelf());

  struct Case {
    int seconds;
    const char* firstValue;
    const char* firstUnit;
    const char* secondValue;
    const char* secondUnit;
  };
  // Two units are shown and the rest is cut off: 7322 s is 2 h 2 min 2 s and shows as 2 hours 2
  // minutes, while 125 s shows as 2 minutes 5 seconds.
  for (const Case& c :
       {Case{3725, "1", "str.hours", "2", "str.minutes"}, Case{125, "2", "str.minutes", "5", "str.seconds"},
        Case{7322, "2", "str.hours", "2", "str.minutes"}}) {
    counter.UpdateLabelsWithTimeValue(c.seconds);
    EXPECT_EQ(counter.blockNextEnergyMinValue->text(), c.firstValue) << c.seconds;
    EXPECT_EQ(counter.blockNextEnergyMin->textKey(), c.firstUnit) << c.seconds;
    EXPECT_EQ(counter.blockNextEnergySecValue->text(), c.secondValue) << c.seconds;
    EXPECT_EQ(counter.blockNextEnergySec->textKey(), c.secondUnit) << c.seconds;
  }

  // No step is taken between the change and the checks, so the counter must react to the new
  // energy at once.
  HoldEnergy(1);
  EXPECT_FALSE(counter.btnAddEnergy->gameObject().activeSelf());
  HoldEnergy(Data().energyMax());
  EXPECT_FALSE(counter.blockNextEnergy->gameObject().activeSelf());
  EXPECT_EQ(counter.lblEnergyValue->text(), std::to_string(Data().energyMax()));
}

// Every part of the energy counter lies inside its frame and clear of the others, in every language and for
// every count: the frame follows its texts.
TEST_F(HubTest, TheEnergyCounterKeepsItsPartsInsideItsFrameInEveryLanguage) {
  constexpr float kFrameLine = 2;  // canvas units of the frame's drawn edge
  struct Case {
    const char* state;
    int energy;
    int cooldown;  // seconds per point
  };
  // Together the rows cover the layouts with and without the add button, with waits in minutes and
  // in hours, and the full counter with no countdown.
  const Case cases[] = {{"none left, minutes", 0, 1800},
                        {"none left, hours", 0, 7200},
                        {"some left, minutes", 2, 1800},
                        {"some left, hours", 2, 36'000},
                        {"full", 5, 1800}};
  Enter();
  simulation_.Run(kArrivalSeconds);
  BlockEnergyController& counter = *FindObjectOfType<BlockEnergyController>();
  for (const Language::Entry& language : Language::kAll) {
    Data().setCurrentLanguage(language.name);
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(language.name) + ", " + c.state);
      // The cooldown goes first, because HoldEnergy then restarts the timer and the full new wait
      // is shown.
      Keys::energyCooldown.Set(c.cooldown);
      HoldEnergy(c.energy);
      simulation_.Step();
      const engine::Rect frame = test::ScreenRectOf(counter.gameObject());
      // The edge is given in canvas units but the rectangles are on the screen, so it is scaled by
      // the frame's two widths: a frame 100 units wide that covers 200 on the screen has an edge
      // of 4.
      const float line =
          kFrameLine * frame.width / engine::RectTransform::Of(counter.gameObject()).rect().width;
      const engine::Rect inside{frame.x + line, frame.y + line, frame.width - 2 * line,
                                frame.height - 2 * line};
      std::vector<const engine::GameObject*> parts{&counter.lblEnergyValue->gameObject(),
                                                   &counter.blockNextEnergyIn->gameObject(),
                                                   &counter.blockNextEnergyMinValue->gameObject(),
                                                   &counter.blockNextEnergyMin->gameObject(),
                                                   &counter.blockNextEnergySecValue->gameObject(),
                                                   &counter.blockNextEnergySec->gameObject(),
                                                   &counter.btnAddEnergy->gameObject()};
      // Hidden parts keep their rectangles, so they would be tested for places nobody sees.
      std::erase_if(parts, [](const engine::GameObject* part) { return !part->activeInHierarchy(); });
      // With no energy all seven parts show; with some, the add button goes; when full, the count
      // alone is left. Without this check a part hidden by mistake would pass unnoticed.
      EXPECT_EQ(parts.size(), c.energy == 0 ? 7u : c.energy < 5 ? 6u : 1u);
      for (const engine::GameObject* part : parts) {
        const engine::Rect rect = test::ScreenRectOf(*part);
        EXPECT_TRUE(test::Inside(rect, inside)) << part->name() << ": " << testing::PrintToString(rect)
                                                << " in " << testing::PrintToString(inside);
      }
      // The countdown's numbers and units are set close on purpose; the count and the add button stand apart.
      for (const engine::GameObject* apart :
           {&counter.lblEnergyValue->gameObject(), &counter.btnAddEnergy->gameObject()}) {
        // The add button shows at zero energy alone, so in the other cases it has nothing to keep
        // clear of.
        if (!apart->activeInHierarchy()) continue;
        for (const engine::GameObject* other : parts) {
          if (other == apart) continue;
          EXPECT_FALSE(test::ScreenRectOf(*apart).Overlaps(test::ScreenRectOf(*other)))
              << apart->name() << ", " << other->name();
        }
      }
    }
  }
}

// The arcade tab's texts and buttons keep apart from one another and from the offers below them, on every
// shape of the screen.
TEST_F(HubTest, TheArcadeTabsPartsKeepClearOfEachOtherAndOfTheOffers) {
  Data().setArcadeActive(true);
  Data().setBestScore(12'345'678);  // the widest best score a player will reach
  for (const float width : test::kScreenWidths) {
    SCOPED_TRACE(width);
    engine::FitScreenTo({width, 960});
    GameOverController& hub = Enter();
    simulation_.Run(kArrivalSeconds + kFrame);
    // The wheel button has two variants in different parents, and the one in use is picked so that
    // a hidden one is not measured. Pointers into the hub are valid for this pass only, as the
    // list is rebuilt for each width.
    const std::vector<const engine::GameObject*> parts{
        &hub.blockTopArcadeTransform->transform().children()[0]->gameObject(),
        &hub.gatesTransform->gameObject(),
        &hub.lblScoreTransform->gameObject(),
        &hub.blockScoreValueTransform->gameObject(),
        &hub.lblBestTransform->gameObject(),
        &hub.lblBestValueTransform->gameObject(),
        &hub.btnPlayArcadeTransform->gameObject(),
        &hub.lblArcadeDescriptionTransform->gameObject(),
        hub.screenArcade->FindChild("leaderboard"),
        hub.btnRouletteFullContent->transform().parent()->gameObject().activeInHierarchy()
            ? &hub.btnRouletteFullContent->transform().parent()->gameObject()
            : &hub.btnRouletteContent->transform().parent()->gameObject()};
    // Starting j after i takes each pair once and never compares a part with itself: ten parts
    // make 45 pairs.
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (std::size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(test::ScreenRectOf(*parts[i]).Overlaps(test::ScreenRectOf(*parts[j])))
            << parts[i]->name() << ", " << parts[j]->name();
      }
    }
  }
}

// Whatever popup the hub opens lies wholly over it: none of the prize-wheel button's pixels shows through
// as it was, on the tall phone, the drawn one and the tablet.
TEST_F(HubTest, EveryPopupLiesOverThePrizeWheelButton) {
  // Each entry opens its popup through the state controller, as no button is needed here; the name
  // serves the failure message.
  const std::pair<const char*, std::function<void()>> popups[] = {
      {"settings", [] { States().ShowSettings(); }},
      {"missions", [] { States().ShowMissions(); }},
      {"prize wheel", [] { States().ShowRoulette(); }},
      {"energy refill", [] { States().ShowEnergyRefill(); }},
      {"stage info", [] { States().ShowStageInfo(); }},
      {"level up", [] { States().ShowNewLevel(); }},
      {"special offer", [] { States().ShowSpecialOffer(); }},
      {"coins", [] { States().ShowCoinsShop(true); }},
  };
  for (const float width : test::kScreenWidths) {
    engine::FitScreenTo({width, 960});
    for (const auto& [popup, open] : popups) {
      SCOPED_TRACE(std::string(popup) + ", " + std::to_string(width));
      const engine::GameObject& wheel = Enter().btnRouletteFullContent->transform().parent()->gameObject();
      simulation_.Run(kArrivalSeconds + 0.1);
      // If the button were not shown, the comparison of pixels below would prove nothing.
      ASSERT_TRUE(wheel.activeInHierarchy());
      const engine::Rect button = test::ScreenRectOf(wheel);
      const test::Screenshot before = simulation_.Screenshot();
      open();
      // Long enough for the popup to finish appearing, so that a half-faded frame is not compared.
      simulation_.Run(1.5);
      const test::Screenshot after = simulation_.Screenshot();
      int unchanged = 0;
      // Every second pixel is sampled in both directions, starting one pixel inside the edge.
      for (float y = button.y + 1; y < button.y + button.height - 1; y += 2) {
        for (float x = button.x + 1; x < button.x + button.width - 1; x += 2) {
          const unsigned shown = before.At({x, y});
          // A pixel counts when it was not black and has exactly the same colour afterwards. A
          // black one cannot tell covered from uncovered, because darkening leaves it black.
          unchanged += shown != test::rgb::kBlack && after.At({x, y}) == shown;  // black stays black
        }
      }
      EXPECT_EQ(unchanged, 0);
      // All popups are removed before the next entry, so that its first picture shows the bare
      // button.
      while (auto* shown = FindObjectOfType<PopupController>()) {
        engine::Destroy(shown->gameObject());
        simulation_.Step();
      }
    }
  }
}

TEST_F(HubTest, TheCoinCounterFollowsTheBalance) {
  Data().setCoinsCount(40);
  Enter();
  BlockCoinsController& counter = *FindObjectOfType<BlockCoinsController>();
  // The label is the counter's second child, so this depends on the order in the scene.
  const TextFieldNew& label = *counter.transform().children()[1]->gameObject().GetComponent<TextFieldNew>();
  EXPECT_EQ(label.text(), "40");
  Data().setCoinsCount(123456);
  simulation_.Step();
  EXPECT_EQ(label.text(), "123456");
  // The counter is as wide as its label plus 42 units, so it has to grow from two digits to six
  // along with the text.
  EXPECT_NEAR(engine::RectTransform::Of(counter.gameObject()).rect().width,
              engine::RectTransform::Of(label.gameObject()).rect().width + 42, 1e-3);
}

class EnergyRefillTest : public HubTest {
 protected:
  EnergyRefillController& Open() {
    Enter();
    simulation_.Run(1);
    States().ShowEnergyRefill();
    simulation_.Run(PopupController::kShowSeconds + kFrame);
    return *FindObjectOfType<EnergyRefillController>();
  }
};

TEST_F(EnergyRefillTest, RefillsForCoinsOrOpensTheCoinsPopup) {
  // A refill costs 1000 coins: 2500 leaves 1500, exactly 1000 leaves 0, and 999 buys nothing and
  // stays whole.
  for (const auto& [coins, energyAfter, coinsAfter] :
       {std::tuple(1000, 5, 0), std::tuple(999, 0, 999), std::tuple(2500, 5, 1500)}) {
    HoldEnergy(0);
    Data().setCoinsCount(coins);
    EnergyRefillController& popup = Open();
    popup.BtnRefillEnergyPressed();
    EXPECT_EQ(Data().energyCount(), energyAfter) << coins;
    EXPECT_EQ(Data().coinsCount(), coinsAfter) << coins;
    // The popup waits a moment after a refill and then hides, so both times must pass before its
    // absence can be checked.
    simulation_.Run(EnergyRefillController::kRefillCloseDelay + PopupController::kHideSeconds + 2 * kFrame);
    // The popup must be gone after a purchase and still be there after a refusal; one comparison
    // covers both.
    EXPECT_EQ(FindObjectOfType<EnergyRefillController>() == nullptr, energyAfter == 5) << coins;
    if (auto* left = FindObjectOfType<EnergyRefillController>()) engine::Destroy(left->gameObject());
    if (auto* coinsShop = States().mainCanvas->FindChild("coins shop")) engine::Destroy(*coinsShop);
    States().setGameState(GameState::MainMenu);
    simulation_.Step();
  }
}

TEST_F(EnergyRefillTest, AtTheCapTheRefillButtonRests) {
  // At full energy there is nothing to sell, so the button shows its maximum text and cannot be
  // pressed.
  HoldEnergy(Data().energyMax());
  EnergyRefillController& popup = Open();
  EXPECT_EQ(popup.lblBtnRefillEnergy->textKey(), "str.btn.upgrade.max");
  EXPECT_FALSE(popup.btnRefillEnergy->GetComponent<engine::Button>()->interactable);
}

TEST_F(EnergyRefillTest, PlayArcadeChoosesTheTabFirstAndRunsAfterTheClose) {
  HoldEnergy(0);
  // The hub starts on the story tab, so the change to the arcade tab can be seen.
  Data().setArcadeActive(false);
  EnergyRefillController& popup = Open();
  popup.BtnPlayArcadePressed();
  EXPECT_EQ(hub().activeContent(), GameOverController::kArcadeTab);
  EXPECT_EQ(Data().activeStage(), 0) << "no run before the popup has gone";
  // The run is started from the end of the closing: the active stage stays 0 while the popup hides
  // and turns to -1 afterwards.
  simulation_.Run(PopupController::kHideSeconds + 2 * kFrame);
  EXPECT_EQ(Data().activeStage(), -1);
  EXPECT_TRUE(SecondsUntil([] { return States().gameState() == GameState::GameActive; }) < 1);
}

TEST_F(EnergyRefillTest, TheCountdownShowsTheWaitForTheNextPoint) {
  // Two points are below the cap, so a wait for the next one is running.
  HoldEnergy(2);
  EnergyRefillController& popup = Open();
  const int wait = static_cast<int>(Data().timeToNextEnergy());
  const EnergyCountdown countdown(wait);
  // Just the key is compared, which shows that popup and EnergyCountdown choose the same unit for
  // the same wait.
  EXPECT_EQ(popup.lblNextEnergiInValue->textKey(), countdown.textKey());
  EXPECT_EQ(popup.lblEnergyCount->text(), "2");
}

// The hub with platform services that note what they are asked.
class HubPlatformTest : public testing::Test {
 protected:
  HubPlatformTest() {
    test::LaunchToTitle(simulation_);
    Data().setTutorialStage(TutorialStage::Complete);
  }

  test::Simulation simulation_;
  // Declared after the simulation, so it is installed once that exists and before the
  // constructor's body launches the game.
  test::RecordingPluginManager& platform_ = test::RecordingPluginManager::Install();
};

TEST_F(HubPlatformTest, TheLeaderboardButtonOpensTheGamesServicesBestScores) {
  Data().setArcadeActive(true);
  States().setGameState(GameState::GameOver);
  ASSERT_TRUE(simulation_.RunUntil([] { return States().touchesEnabled(); }));
  simulation_.Run(1);  // the pieces have come in
  // Checked after the launch, so that the count at the end is surely taken from the manager the
  // game is using.
  ASSERT_EQ(PluginManager::Instance(), &platform_);
  const engine::GameObject* button =
      FindObjectOfType<GameOverController>()->screenArcade->FindChild("leaderboard");
  ASSERT_NE(button, nullptr);
  // A real tap rather than a call to the handler, so the button also has to be reachable on the
  // screen.
  simulation_.Tap(*button);
  simulation_.Run(0.1);
  EXPECT_EQ(platform_.leaderboardsShown, 1);
}

}  // namespace
}  // namespace game
