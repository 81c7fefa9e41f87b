#include <thread>

#include "ads/publisher/publisher_messages.h"
#include "ads/publisher/timer_scheduler.h"
#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/ui/builders.h"
#include "engine/ui/canvas.h"
#include "tests/ads/publisher_fixture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Bridge = PublisherFixture;

TEST_F(Bridge, ArgumentsArePackedAsThePluginExpects) {
  bridge().AppCallSDK("120");
  bridge().AppCallSDK("120", {"x"});
  bridge().AppCallSDK("120", {"x", "y"});
  bridge().AppCallSDK("120", {"x", "y", "z"});
  using Call = std::array<std::string, 3>;
  EXPECT_THAT(plugin->calls, ElementsAre(Call{"120", "strNull", "strNull"}, Call{"120", "x", "strNull"},
                                         Call{"120", "x", "y"}, Call{"120", "strNull", "strNull"}));
}

TEST_F(Bridge, AMissingOrEmptyAnswerIsTheFieldZero) {
  plugin->states = {{"400", ""}, {"902", "1,7,x"}};
  EXPECT_THAT(bridge().AppCallSDKReturnString("310"), ElementsAre("0"));
  EXPECT_THAT(bridge().AppCallSDKReturnString("400"), ElementsAre("0"));
  EXPECT_THAT(bridge().AppCallSDKReturnString("902"), ElementsAre("1", "7", "x"));
}

TEST(BridgeWithoutPlugin, AsksNothingAndAnswersNotAvailable) {
  test::Simulation sim;
  MyGameCallSDK::Instance().AppCallSDK("905");
  MyGameCallSDK::Instance().SendQueryStateID("104", [](const Data&) { FAIL(); });
  EXPECT_THAT(MyGameCallSDK::Instance().AppCallSDKReturnString("902"), ElementsAre("0"));
  EXPECT_FALSE(MyGameAdsManager::FeatureEnabled("400"));
  sim.Step(3);
}

TEST(TimerQueue, RunsTimersWhenDueAndRepeatsByTheirInterval) {
  TimerScheduler timers;
  std::vector<std::string> ran;
  // 2^32 ms is 49.7 days: a queue made later than that still works.
  constexpr std::int64_t kLate = 5'000'000'000;
  for (const std::int64_t start : {std::int64_t{0}, kLate}) {
    ran.clear();
    timers.AddTimer(start, 2000, 0, [&] { ran.push_back("once"); });
    const std::uint32_t repeating = timers.AddTimer(start, 0, 500, [&] { ran.push_back("every"); });
    timers.Tick(start);
    EXPECT_THAT(ran, IsEmpty());
    timers.Tick(start + 1);
    EXPECT_THAT(ran, ElementsAre("every"));
    timers.Tick(start + 2000);
    EXPECT_THAT(ran, ElementsAre("every", "every", "every", "every"));
    timers.Tick(start + 2001);
    EXPECT_THAT(ran, ElementsAre("every", "every", "every", "every", "once", "every")) << "the older first";
    timers.RemoveTimer(repeating);
    timers.Tick(start + 10'000);
    EXPECT_EQ(ran.size(), 6u);
    EXPECT_EQ(timers.tick(), start + 10'000);
    EXPECT_EQ(timers.size(), 0u);
  }
}

TEST(TimerQueue, AnActionMayAddAndRemoveTimers) {
  TimerScheduler timers;
  std::vector<int> ran;
  std::uint32_t doomed = 0;
  timers.AddTimer(0, 0, 0, [&] {
    ran.push_back(1);
    timers.RemoveTimer(doomed);
    timers.AddTimer(timers.tick(), 0, 0, [&] { ran.push_back(3); });
  });
  doomed = timers.AddTimer(0, 5, 0, [&] { ran.push_back(2); });
  timers.Tick(100);
  EXPECT_THAT(ran, ElementsAre(1));
  timers.Tick(101);
  EXPECT_THAT(ran, ElementsAre(1, 3));
}

TEST_F(Bridge, ATimerOfTwoSecondsRunsOnTheFirstFrameTwoThousandAndOneMillisecondsLater) {
  const std::int64_t added = engine::Service<engine::Time>().realMilliseconds();
  std::int64_t ranAt = -1;
  bridge().AddTimer(2000, 0, [&] { ranAt = engine::Service<engine::Time>().realMilliseconds(); });
  ASSERT_TRUE(sim.RunUntil([&] { return ranAt >= 0; }, 3));
  EXPECT_GE(ranAt - added, 2001);
  EXPECT_LT(ranAt - added, 2001 + 17);
}

TEST_F(Bridge, AVideoIsRewardedOncePerRequestAndOnlyForItsOwnId) {
  plugin->states = {{"60", "1"}, {"61", "1"}};
  int rewards60 = 0;
  int rewards61 = 0;
  ads().ShowAVideo(MyAdID::Video_60, [&] { ++rewards60; });
  for (const char* message : {"61", "60|1", "60", "60"}) Send(message);
  sim.Step();
  EXPECT_EQ(rewards60, 1) << "a repeated message pays no second reward";

  ads().ShowAVideo(MyAdID::Video_60, [&] { ++rewards60; });
  ads().ShowAVideo(MyAdID::Video_61, [&] { ++rewards61; });
  Send("60");
  sim.Step();
  EXPECT_EQ(rewards60, 1) << "a replaced request is not paid";
  Send("61");
  sim.Step();
  EXPECT_EQ(rewards61, 1);
  EXPECT_THAT(Commands(), ElementsAre("60", "60", "61"));
}

TEST_F(Bridge, AFailedStartWithoutCallbackOnlyAsksForTheSplash) {
  plugin->states = {{"103", "3"}};
  Send("802");
  sim.Step();
  EXPECT_THAT(Commands(), ElementsAre("103"));
  EXPECT_FALSE(bridge().isInitSucced);
}

TEST_F(Bridge, OnlyThePeriodicAdsOwnMessageRestartsItsCount) {
  const struct {
    const char* text;
    bool restarts;
  } cases[] = {{"106_203_2", true}, {"106_203_3", true}, {"106_203_1", false}, {"106_203", false},
               {"106", false},      {"", false},         {"107_203_2", false}};
  for (const auto& [text, restarts] : cases) {
    bridge().m_FiftyAd = true;
    bridge().fiftyTime = 7;
    test::FakePublisherPlugin::Send(PublisherMethod::SDKCallAppNew, text);
    sim.Step();
    EXPECT_EQ(!bridge().m_FiftyAd, restarts) << text;
    EXPECT_EQ(bridge().fiftyTime < 1, restarts) << text;
  }
}

TEST_F(Bridge, StateAnswersAreHandledOncePerQueryAndBadOnesDropped) {
  test::LogCapture log;
  int answers = 0;
  bridge().SendQueryStateID("104", [&](const Data& data) {
    ++answers;
    EXPECT_EQ(data.state, "1");
    EXPECT_EQ(data.timeInterval, "20");
  });
  for (const char* json :
       {R"({"id":"104","state":"1","timeInterval":"20"})", R"({"id":"104","state":"1","timeInterval":"20"})",
        R"({"id":"999","state":"1"})", R"({"id":"104", "state":)", "[1,2]", "\xff\xfe", R"({"id":5})"}) {
    test::FakePublisherPlugin::Send(PublisherMethod::ThreadGetState, json);
  }
  sim.Step();
  EXPECT_EQ(answers, 1);
  EXPECT_EQ(log.lines().size(), 6u) << "every other answer is dropped with a line in the log";
}

TEST_F(Bridge, MessagesFromThePluginsThreadArriveOnTheNextFrameInOrder) {
  plugin->states = {{"62", "1"}};
  std::vector<int> paid;
  ads().ShowAVideo(MyAdID::Video_62, [&] { paid.push_back(1); });
  std::thread pluginThread([] {
    for (int i = 0; i < 200; ++i)
      test::FakePublisherPlugin::Send(PublisherMethod::GetCompanyName, std::to_string(i));
    Send("62");
  });
  pluginThread.join();
  EXPECT_TRUE(paid.empty()) << "nothing runs on the plug-in's thread";
  sim.Step();
  EXPECT_EQ(bridge().companyName, "199");
  EXPECT_THAT(paid, ElementsAre(1));
}

TEST_F(Bridge, StartUpSendsItsCommandsAndFortyTimerReports) {
  plugin->states = {{"103", "1"}, {"902", "1,5"}};
  plugin->replies.insert({"800", {PublisherMethod::SDKCallApp, "801|0"}});
  bridge().InitSDK();
  sim.Step();
  EXPECT_THAT(Commands(), ElementsAre("800", "103", "500"));
  EXPECT_TRUE(bridge().isInitSucced);
  EXPECT_TRUE(bridge().startProtection);
  EXPECT_EQ(bridge().str_902, "1");
  EXPECT_FALSE(bridge().m_FiftyAd);
  EXPECT_THAT(plugin->reports, ElementsAre("GS_0_TimerStep0_定时上报_0"));

  const double first = engine::Service<engine::Time>().unscaledTime();
  ASSERT_TRUE(sim.RunUntil([&] { return plugin->reports.size() == 40; }, 600));
  // Each step may begin up to a frame late.
  EXPECT_NEAR(engine::Service<engine::Time>().unscaledTime() - first, 585,
              40 * test::Simulation::kFrameSeconds);
  EXPECT_EQ(plugin->reports[1], "GS_0_TimerStep1_定时上报_15");
  EXPECT_EQ(plugin->reports.back(), "GS_0_TimerStep39_定时上报_585");
  sim.Run(60);
  EXPECT_EQ(plugin->reports.size(), 40u);

  Launch();
  bridge().InitSucced();
  EXPECT_THAT(plugin->reports, ElementsAre("GS_1_TimerStep0_定时上报_0")) << "the launches are counted";
}

TEST_F(Bridge, EveryFocusChangeIsReportedWithTheSecondsSinceTheFirst) {
  sim.engine().SetFocus(false);
  sim.Run(2.5);
  sim.engine().SetFocus(true);
  sim.Run(1);
  sim.engine().SetFocus(false);
  ASSERT_EQ(plugin->reports.size(), 3u);
  EXPECT_EQ(plugin->reports[0], "GS_0_BackGroundStep0_游戏切换到后台_0");
  const auto seconds = [](const std::string& report) {
    return std::stod(report.substr(report.rfind('_') + 1));
  };
  EXPECT_THAT(plugin->reports[1], testing::StartsWith("GS_0_BackGroundStep1_后台切回到游戏_"));
  EXPECT_NEAR(seconds(plugin->reports[1]), 2.5, 1e-9);
  EXPECT_THAT(plugin->reports[2], testing::StartsWith("GS_0_BackGroundStep2_游戏切换到后台_"));
  EXPECT_NEAR(seconds(plugin->reports[2]), 3.5, 1e-9);
}

TEST_F(Bridge, ANativeAdTravelsWithWhereItAndItsButtonSitOnTheScreen) {
  EXPECT_FLOAT_EQ(bridge().CalculateNativeAdjustor(), 1) << "no canvas";
  engine::NewObject("camera").AddComponent<engine::Camera>().orthographicSize = 4.8f;
  engine::Canvas& canvas = engine::NewObject("canvas").AddComponent<engine::Canvas>();
  sim.Step();
  const float adjustor = bridge().CalculateNativeAdjustor();
  EXPECT_FLOAT_EQ(adjustor, engine::ScreenSize().y / canvas.rectTransform().rect().height);

  // A panel in the canvas's top left quarter has its centre a quarter in from the top left.
  engine::GameObject& panel = canvas.gameObject().AddChild("panel");
  auto& rect = engine::RectTransform::Of(panel);
  rect.setAnchorMin({0, 0.5f});
  rect.setAnchorMax({0.5f, 1});
  sim.Step();
  const engine::Vec2 centre = bridge().UiPosToScreenPos(rect);
  EXPECT_NEAR(centre.x, engine::ScreenSize().x / 4, 0.01f);
  EXPECT_NEAR(centre.y, engine::ScreenSize().y / 4, 0.01f);

  PosJson ad;
  ad.width = 300;
  ad.x = centre.x;
  ButtonPosJson button;
  button.btn_name = "close";
  bridge().ShowNativeAd(MyAdID::Native_200, ad, button);
  ASSERT_FALSE(plugin->calls.empty());
  const auto& call = plugin->calls.back();
  EXPECT_EQ(call[0], "200");
  EXPECT_THAT(call[1], testing::HasSubstr(R"("width":300.0)"));
  EXPECT_THAT(call[2], testing::HasSubstr(R"("btn_name":"close")"));
}

TEST_F(Bridge, TheXKeyReplaysThePluginsStartAnswer) {
  for (const bool debug : {false, true}) {
    Launch(debug);
    plugin->states = {{"103", "1"}};
    sim.Run(0.1);
    ASSERT_FALSE(bridge().isInitSucced);
    engine::Service<engine::Input>().PressXKey();
    sim.Run(0.1);
    EXPECT_TRUE(bridge().isInitSucced) << debug;
    EXPECT_EQ(plugin->Count("103"), 1) << debug;
  }
}

}  // namespace
}  // namespace game
