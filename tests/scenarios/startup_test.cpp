/*
 * Follows the game from launch over the logo, the loading splash and the title to the first run or
 * the hub, checking times, texts, sounds, pixels and recorded events on the way. Simulated time
 * moves only when a test steps, runs or taps, so delays can be compared with narrow tolerances.
 * Fakes for ads, platform and publisher record what the game asks of them. They are put in place
 * before the launch, because the game already calls on them while it starts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "ads/ads_manager.h"
#include "ads/publisher/dialog_mgr.h"
#include "app/scenes.h"
#include "data/data_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "frontend/audio/music_controller.h"
#include "frontend/startup/main_menu_controller.h"
#include "frontend/startup/screen_mask_controller.h"
#include "frontend/startup/splash_screen_controller.h"
#include "frontend/startup/start_splash_controller.h"
#include "frontend/state/game_state_controller.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/game_driver.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_plugin_manager.h"

namespace game {
namespace {

using engine::FindObjectOfType;
using engine::LoadAudioClip;
using testing::AnyOf;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr engine::Vec2 kMiddle = engine::kScreenSize / 2;
// Two frames at 60 a second take 0.0333 s; 2.1 leaves a little room for rounding, 0.035 s in all.
constexpr double kTwoFrames = 2.1 / 60;
constexpr const char* kPrivacyToast = "请阅读并接受《隐私政策》";

// Notes each place in the order it is asked for and answers false, so no ad is ever started.
struct RecordingAdsManager : AdsManager {
  bool StartAdAtPlace(std::string_view place) override {
    places.emplace_back(place);
    return false;
  }
  std::vector<std::string> places;
};

class StartupTest : public testing::Test {
 protected:
  // These helpers look their object up at every call, so they stay valid when a scene change or a
  // relaunch replaces it.
  static MainMenuController& title() { return *FindObjectOfType<MainMenuController>(); }
  static GameState state() { return GameStateController::instance->gameState(); }
  static int scene() { return engine::Service<engine::Scene>().activeSceneIndex(); }
  static const engine::AudioSource& music() { return MusicController::instance->aSource(); }

  // How long it takes until the condition holds.
  double SecondsUntil(const std::function<bool()>& condition) {
    // The engine's clock is read, not the computer's, so the result does not depend on how quickly
    // the test runs. If the condition never holds, the check on RunUntil fails and the time spent
    // waiting is still returned.
    const engine::Time& time = engine::Service<engine::Time>();
    const double start = time.time();
    EXPECT_TRUE(simulation_.RunUntil(condition));
    return time.time() - start;
  }

  test::Simulation simulation_;
  // Declared after the simulation, and so installed once that has been constructed.
  test::RecordingPluginManager& platform_ = test::RecordingPluginManager::Install();
};

TEST_F(StartupTest, AFirstLaunchLeadsThroughTheTitleIntoTheTutorial) {
  const test::LogCapture log;
  auto& ads = engine::NewObject("ads").AddComponent<RecordingAdsManager>();
  // The object is made before the launch and must outlive the change from the logo scene to the
  // main scene.
  engine::DontDestroyOnLoad(ads.gameObject());
  LaunchGame();

  // Each wait starts where the one before ended, so these figures are the lengths of single phases
  // and not times since the launch.
  EXPECT_NEAR(SecondsUntil([] { return scene() == kMainScene; }), 0.32, kTwoFrames);
  EXPECT_FALSE(engine::Service<engine::Input>().multiTouchEnabled());
  EXPECT_THAT(test::ShownTexts(), ElementsAre("載入中"));
  EXPECT_EQ(platform_.signIns, 1);

  bool poolFilled = false;
  // Replaces the splash's own prefill with a marker, which shows when that step runs: half a
  // second after the stages are loaded. It has to be set before the splash gets that far.
  FindObjectOfType<SplashScreenController>()->prefillPool = [&] { poolFilled = true; };
  EXPECT_NEAR(SecondsUntil([] { return DataManager::Instance()->stagesCount() > 0; }), 1, 0.001);
  EXPECT_NEAR(SecondsUntil([&] { return poolFilled; }), 0.5, 0.001);
  EXPECT_NEAR(SecondsUntil([] { return state() == GameState::MainMenu; }), 0.4, 0.001);

  EXPECT_NEAR(SecondsUntil([] { return title().logo->activeSelf(); }), 0.1, 0.001);
  EXPECT_THAT(test::PlayingEffects(),
              ElementsAre(AnyOf(LoadAudioClip("Audio/jingle_0"), LoadAudioClip("Audio/jingle_1"))));
  // The hero's place is kept, as the same pixel is read twice: black while the mask is up, and
  // coloured once the mask has gone.
  const engine::Vec2 hero = test::Simulation::ScreenCenter(*title().gameObject().FindChild("hero1"));
  EXPECT_EQ(simulation_.Screenshot().At(hero), 0u) << "the mask hides all but the logo";

  EXPECT_NEAR(SecondsUntil([] { return music().isPlaying(); }), 2, 0.001);
  EXPECT_THAT(ads.places, IsEmpty());
  EXPECT_NEAR(SecondsUntil([&] { return !ads.places.empty(); }), 2, kTwoFrames);
  // The wait ends with the first request, and both places must be there by then, in this order.
  EXPECT_THAT(ads.places, ElementsAre("p_alert", "p_startup"));
  EXPECT_FALSE(title().mask->activeSelf());
  EXPECT_NEAR(music().volume(), 0.8f, 0.001f);

  EXPECT_THAT(test::ShownTexts(), ElementsAre("點擊開始遊戲", "© ZVRN\n", "餘燼攀登"));
  const test::Screenshot picture = simulation_.Screenshot();
  EXPECT_NE(picture.At(hero), 0u);
  EXPECT_GT(picture.Count(0xffc83d), 100) << "the prompt's letters";
  // The picture must fill most of the screen's height, so a title that draws only its prompt would
  // not pass.
  EXPECT_GT(picture.InkBounds().height, 900);

  simulation_.Tap(kMiddle);
  // The exact list also shows that the jingle has ended by the time of the tap.
  EXPECT_THAT(test::PlayingEffects(), ElementsAre(LoadAudioClip("Audio/screen_fade")));
  EXPECT_FALSE(DataManager::Instance()->gameStart());
  EXPECT_NEAR(SecondsUntil([] { return state() != GameState::MainMenu; }), 0.72, kTwoFrames);
  EXPECT_EQ(state(), GameState::GameActive);
  EXPECT_EQ(DataManager::Instance()->activeStage(), 0);
  EXPECT_EQ(music().clip(), LoadAudioClip("Audio/story_music")) << "the title's music gave way to the run's";
  EXPECT_LT(music().volume(), 0.01f) << "which fades in";
  // The whole strings are compared, so the two spaces in the first event count.
  EXPECT_THAT(platform_.events, ElementsAre("tutorial_started  0", "stage_started 0001 1"));
  EXPECT_THAT(test::ShownTexts(), Not(Contains("點擊開始遊戲")));
  // The capture has been open since before the launch, so any further line logged on the way fails
  // the test.
  EXPECT_THAT(log.lines(), ElementsAre("StartGame", "Player ResetState"));
}

TEST_F(StartupTest, SlowFramesDoNotSwallowTheLogosFade) {
  LaunchGame();
  // Five frames of 0.1 s give an alpha of 0.5 and ten give 1, so a slow frame moves the fade by
  // its full length and by no more.
  simulation_.Step(5, 0.1);
  const engine::Image& logo = *FindObjectOfType<StartSplashController>()->logo->GetComponent<engine::Image>();
  EXPECT_NEAR(logo.color.a, 0.5f, 1e-5);
  simulation_.Step(5, 0.1);
  // The comparison is exact: the fade must end on 1 itself and not merely close to it.
  EXPECT_EQ(logo.color.a, 1);
  simulation_.Step(1, 0.1);  // asks for the main scene
  // The request alone does not change the scene; the next step does.
  EXPECT_EQ(scene(), kLogoScene);
  simulation_.Step(1, 0.1);
  EXPECT_EQ(scene(), kMainScene);
}

TEST_F(StartupTest, OnlyAFinishedTutorialLeadsToTheHubAtTheNextLaunch) {
  // A stage short of Complete leads back into a run, while Complete leads to the hub, whose state
  // is GameOver. Both cases share one simulation, so the stage is set anew before each relaunch.
  for (const auto& [reached, next] : {std::pair(TutorialStage::Shop, GameState::GameActive),
                                      std::pair(TutorialStage::Complete, GameState::GameOver)}) {
    DataManager::Instance()->setTutorialStage(reached);
    simulation_.Relaunch();
    test::LaunchPastIntro(simulation_);
    simulation_.Tap(kMiddle);
    simulation_.Run(1);
    EXPECT_EQ(state(), next);
  }
}

TEST_F(StartupTest, TapsCountFromWhenTheTitleBeginsToShowAndOnlyOnce) {
  test::LaunchToTitle(simulation_);
  // Set before the tap. With this key on, the tap sets gameStart at once and a group event comes
  // ahead of the tutorial's; in the first launch above, the flag was still false after the tap.
  Keys::testIapMonetization.Set(true);
  simulation_.Run(1);
  simulation_.Tap(kMiddle);
  EXPECT_TRUE(DataManager::Instance()->gameStart());

  simulation_.Run(1.2);
  // None of these ten taps may add an event: the list below holds each event once, from the first
  // tap.
  for (int i = 0; i < 10; ++i) simulation_.Tap(kMiddle);
  simulation_.Run(1);
  // The test user's index decides the group: 1 gives the a_ event, any other index the b_ event.
  const char* group =
      DataManager::Instance()->testUserIndex() == 1 ? "a_game_started  0" : "b_game_started  0";
  EXPECT_THAT(platform_.events, ElementsAre(group, "tutorial_started  0", "stage_started 0001 1"));
}

TEST_F(StartupTest, ThePrivacySwitchHoldsThePlayerBackUntilItIsOn) {
  auto& publisher = test::FakePublisherPlugin::Install();
  // The fake's answers by command number. They must be in place before the launch, which already
  // sends commands.
  publisher.states = {{"120", "3,30"}, {"400", "1,0"}, {"902", "1"}};
  test::LaunchPastIntro(simulation_);
  EXPECT_THAT(publisher.commands, ElementsAre("800", "120", "904"));

  simulation_.Tap(*title().more);
  simulation_.Tap(*title().gameObject().FindChild("str.title.privacyPolicy"));
  // The switch starts on. This tap turns it off, so the tap on the middle brings up the toast
  // instead of starting the game.
  simulation_.Tap(title().tg->gameObject());
  simulation_.Tap(kMiddle);
  EXPECT_THAT(test::ShownTexts(), Contains(kPrivacyToast));
  simulation_.Run(2);
  simulation_.Tap(kMiddle);  // a second toast does not start the time over
  // The first toast came 2 s ago, so 0.95 s more makes a total of about 2.95 s. Had the second tap
  // restarted the time, nearly 3 s would still be left.
  EXPECT_NEAR(SecondsUntil([] { return !DialogMgr::_Instance->dialog->activeSelf(); }), 0.95, kTwoFrames);
  EXPECT_EQ(state(), GameState::MainMenu);

  simulation_.Tap(title().tg->gameObject());
  simulation_.Tap(kMiddle);
  simulation_.Run(1);
  EXPECT_EQ(state(), GameState::GameActive);
  // The list is complete and in order, so a command that is missing, repeated or early fails here.
  EXPECT_THAT(publisher.commands, ElementsAre("800", "120", "904", "902", "911", "905"));
}

TEST_F(StartupTest, WhatThePublisherHasNotSwitchedOnStaysAway) {
  auto& publisher = test::FakePublisherPlugin::Install();
  publisher.states = {{"120", "0"}, {"400", "3"}, {"902", ""}};
  test::LaunchPastIntro(simulation_);
  // With the switch hidden there is nothing to accept, so a single tap on the middle gets through
  // without the toast.
  EXPECT_FALSE(title().tg->gameObject().activeSelf());
  EXPECT_FALSE(title().more->activeSelf());

  simulation_.Tap(kMiddle);
  EXPECT_THAT(test::ShownTexts(), Not(Contains(kPrivacyToast)));
  // Unlike in the test above, "120" is never sent.
  EXPECT_THAT(publisher.commands, ElementsAre("800", "904", "905"));
}

TEST_F(StartupTest, SevenCloudsKeepDriftingAlongTheirLanes) {
  test::LaunchToTitle(simulation_);
  const engine::Transform& sky = title().cloudsNode->transform();
  // The same cloud is followed for the whole test to show that it crosses.
  const engine::Handle<engine::Transform> firstCloud = sky.GetChild(0);
  float firstCloudX = firstCloud->localPosition().x;
  bool firstCloudCrossed = false;
  for (int second = 0; second < 45; ++second) {
    // Four frames of a quarter second make one second, so the sky is inspected 45 times.
    simulation_.Step(4, 0.25);
    // A multiset sorts the heights and keeps duplicates, so two clouds in one lane or an empty
    // lane both break the match below.
    std::multiset<float> lanes;
    for (const engine::Transform* cloud : sky.children()) {
      if (!cloud->gameObject().activeSelf()) continue;  // crossed, waiting to come back from the left
      lanes.insert(cloud->localPosition().y);
      ASSERT_THAT(cloud->localPosition().x, testing::AllOf(testing::Ge(-200), testing::Le(140)));
    }
    ASSERT_THAT(lanes, ElementsAre(-60, -45, -30, -15, 0, 15, 30));
    // Having crossed, a cloud is gone from the sky, or back in it further left.
    const float x = firstCloud->localPosition().x;
    // Clouds drift to the right, so a smaller x than a second ago means that this one has started
    // over.
    firstCloudCrossed |= !firstCloud->gameObject().activeSelf() || x < firstCloudX;
    firstCloudX = x;
  }
  EXPECT_TRUE(firstCloudCrossed) << "even the slowest has crossed by now";
}

// A drifting sky makes nothing: the title's frames allocate nothing while it stays.
TEST_F(StartupTest, CloudsThatCrossComeBackRatherThanBeingMadeAnew) {
  test::LaunchToTitle(simulation_);
  const engine::Transform& sky = title().cloudsNode->transform();
  // A handle turns false once its object is destroyed, which a plain pointer could not tell.
  std::vector<engine::Handle<engine::Transform>> made;
  for (engine::Transform* cloud : sky.children()) made.emplace_back(*cloud);
  simulation_.Run(90);  // each cloud crosses at least twice

  for (const engine::Handle<engine::Transform>& cloud : made) EXPECT_TRUE(cloud);
  std::vector<engine::Handle<engine::Transform>> now;
  for (engine::Transform* cloud : sky.children()) now.emplace_back(*cloud);
  // The order may differ, but the clouds must be the very same ones, with none added and none
  // lost.
  EXPECT_THAT(now, testing::UnorderedElementsAreArray(made));
}

}  // namespace
}  // namespace game
