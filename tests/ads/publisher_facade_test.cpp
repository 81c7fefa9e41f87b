/*
 * Checks the publisher's ads from the game's side: a test scripts the fake plug-in's answers,
 * calls the facade or the rating page, lets simulated time pass and reads back the commands and
 * queries that arrived. Answers in states serve the availability check, those in asyncStates the
 * timed queries. They have to be scripted after Launch and before the call that needs them. The
 * tests step once before they look at what a message did.
 */
#include "ads/publisher/channel_manager.h"
#include "ads/publisher/demo_hao_ping_controller.h"
#include "data/data_manager.h"
#include "engine/services/crypto.h"
#include "engine/services/preferences.h"
#include "tests/ads/publisher_fixture.h"
#include "tests/support/http_server.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using Facade = PublisherFixture;
using FakeAsync = test::FakePublisherPlugin::AsyncState;

// The delay loses its fraction and gains a millisecond: 2 becomes 2.001 s, 0.5 becomes 0.001 s,
// while 0 sends without a wait. States 1 and 3 count as available, 0 and 2 do not.
TEST_F(Facade, ADelayedInterstitialIsSentAfterItsWholeSecondsIfAvailable) {
  const struct {
    const char* state;
    float delay;
    double earliest;  // seconds; negative: never
  } cases[] = {{"1", 2, 2.001}, {"3", 0.5, 0.001}, {"1", 0, 0}, {"0", 2, -1}, {"2", 0, -1}};
  for (const auto& [state, delay, earliest] : cases) {
    // A state is asked once per launch, so without a new launch the later cases would get the
    // first one's answer.
    Launch();
    plugin->states = {{"165", state}};
    const double asked = engine::Service<engine::Time>().unscaledTime();
    ads().ShowInsertAd(MyAdID::InsertAd_165, delay);
    const bool sent = sim.RunUntil([&] { return plugin->Count("165") > 0; }, 4);
    EXPECT_EQ(sent, earliest >= 0) << state << " " << delay;
    if (!sent) continue;
    const double waited = engine::Service<engine::Time>().unscaledTime() - asked;
    EXPECT_GE(waited + 1e-9, earliest) << delay;
    EXPECT_LT(waited, earliest + test::Simulation::kFrameSeconds + 1e-9) << delay;
  }
}

TEST_F(Facade, EachIdIsAskedOncePerLaunch) {
  plugin->states = {{"165", "0"}};
  ads().ShowInsertAd(MyAdID::InsertAd_165, 2);
  // The ad is available by now, but the 0 from the first call is kept.
  plugin->states = {{"165", "1"}};
  ads().ShowInsertAd(MyAdID::InsertAd_165, 0);
  sim.Run(3);
  EXPECT_THAT(Commands(), IsEmpty()) << "an unavailable ad stays so";
  EXPECT_THAT(plugin->stateQueries, ElementsAre("165"));
}

TEST_F(Facade, AnInterstitialsCloseRunsOnItsMessage) {
  plugin->states = {{"120", "1"}};
  int closes = 0;
  ads().ShowInsertAd(MyAdID::InsertAd_120, 0, [&] { ++closes; });
  Send("120");
  Send("120");
  sim.Step();
  EXPECT_EQ(closes, 1);
}

TEST_F(Facade, AVideoWithoutAdSaysSoAndPaysNothing) {
  plugin->states = {{"62", "3"}, {"61", "0"}};
  plugin->replies.insert({"62", {PublisherMethod::SDKCallApp, "62"}});
  int coins = 0;
  ads().ShowAVideo(MyAdID::Video_62, [&] { ++coins; });
  sim.Step();
  EXPECT_EQ(coins, 1);

  ads().ShowAVideo(MyAdID::Video_61, [&] { ++coins; });
  // Even a completion message pays nothing, as the refused video must not leave its reward
  // waiting.
  Send("61");
  sim.Step();
  EXPECT_EQ(coins, 1);
  EXPECT_TRUE(ToastShows("暂无广告！"));
  EXPECT_THAT(Commands(), ElementsAre("62"));
}

TEST_F(Facade, ABannerIsAskedForByItsRefreshInterval) {
  plugin->states = {{"126", "1,45"}};
  plugin->asyncStates = {{"126", {"1", "20"}}};
  ads().ShowBanner(BannerType::Bottom);
  EXPECT_EQ(bridge().updateInterval, 45);
  sim.Run(44.9);
  EXPECT_THAT(plugin->asyncQueries, IsEmpty());
  // Now at 45.1 s, one query has gone out and its answer sent the command. The next is due 20 s
  // later, near 65 s; the run below ends at 65.2 s.
  sim.Run(0.2);
  EXPECT_THAT(plugin->asyncQueries, ElementsAre("126"));
  EXPECT_THAT(Commands(), ElementsAre("126"));
  EXPECT_EQ(bridge().updateInterval, 20) << "the answer sets the next interval";
  sim.Run(20.1);
  EXPECT_EQ(plugin->Count("126"), 2);

  ads().CloseBanner();
  sim.Run(60);
  EXPECT_EQ(plugin->asyncQueries.size(), 2u) << "a closed banner is not asked for";
  EXPECT_EQ(Commands().back(), "112");
}

// With 45 s the first query waits out the interval; with 60 s it goes out within one step.
TEST_F(Facade, ALongIntervalRequestsTheFirstBannerAtOnceOnlyOnce) {
  plugin->states = {{"126", "1,60"}};
  ads().ShowBanner(BannerType::Bottom);
  sim.Step();
  EXPECT_THAT(plugin->asyncQueries, ElementsAre("126"));
  ads().ShowBanner(BannerType::Bottom);
  sim.Step();
  EXPECT_EQ(plugin->asyncQueries.size(), 1u);
}

TEST_F(Facade, ABannerWithoutAWholeIntervalStaysAsItWas) {
  for (const char* state : {"1", "1,4.5", "1,", "1,x"}) {
    Launch();
    plugin->states = {{"126", state}};
    ads().ShowBanner(BannerType::Bottom);
    EXPECT_TRUE(bridge().m_BannerOpened) << state;
  }
}

// An interval of 0 in the state puts the first query at 30 s. An answer without a banner, or with
// an interval of 0 or less, does the same to the next one: in {0, 20} the 20 is ignored.
TEST_F(Facade, NoIntervalOrNoBannerIsAskedAgainAfterThirtySeconds) {
  // An interval of 0 would ask every frame.
  const struct {
    const char* state;
    FakeAsync answer;
    double nextQuery;  // seconds after the first
  } cases[] = {{"1,0", {"1", "20"}, 20},
               {"1,30", {"1", "0"}, 30},
               {"1,30", {"0", "20"}, 30},
               {"1,30", {"1", "-5"}, 30}};
  for (const auto& [state, answer, nextQuery] : cases) {
    Launch();
    plugin->states = {{"126", state}};
    plugin->asyncStates = {{"126", answer}};
    ads().ShowBanner(BannerType::Bottom);
    ASSERT_TRUE(sim.RunUntil([&] { return plugin->asyncQueries.size() == 1; }, 31)) << state;
    sim.Run(nextQuery - 0.1);
    EXPECT_EQ(plugin->asyncQueries.size(), 1u) << state << " " << answer.timeInterval;
    sim.Run(0.2);
    EXPECT_EQ(plugin->asyncQueries.size(), 2u) << state << " " << answer.timeInterval;
  }
}

// The answer's 0 keeps the 50 s interval and the later 20 replaces it, so the three commands fall
// near 50, 100 and 120 s.
TEST_F(Facade, ThePeriodicInterstitialIsAskedEveryFiftySecondsOfRealTime) {
  plugin->asyncStates = {{"106", {"1", "0"}}};
  ads().StartFiftyAdShow();
  sim.engine().SetFocus(true);
  engine::Service<engine::Time>().setTimeScale(0);  // a paused game does not stop it
  sim.Run(49.9);
  EXPECT_THAT(plugin->asyncQueries, IsEmpty());
  sim.Run(0.2);
  EXPECT_THAT(plugin->asyncQueries, ElementsAre("106"));
  EXPECT_THAT(Commands(), ElementsAre("106"));
  EXPECT_EQ(bridge().waiteTime, 50);
  plugin->asyncStates = {{"106", {"3", "20"}}};
  sim.Run(50);
  EXPECT_EQ(bridge().waiteTime, 20);
  sim.Run(20);
  EXPECT_EQ(plugin->Count("106"), 3);
}

// A toast lasts 3 s from the first text, and a later text does not extend it: "two" comes at 2 s
// and is gone by 3.05 s.
TEST_F(Facade, ASecondToastTakesTheFirstOnesTime) {
  DialogMgr::_Instance->ShowDialog("one");
  sim.Run(2);
  DialogMgr::_Instance->ShowDialog("two");
  EXPECT_TRUE(ToastShows("two"));
  sim.Run(0.95);
  EXPECT_TRUE(ToastShows("two"));
  sim.Run(0.1);
  EXPECT_FALSE(DialogMgr::_Instance->dialog->activeSelf());
}

// Adds the rating page to the launch made by the base constructor. The page belongs to that
// launch, so a test that calls Launch again has to call MakePage too.
class RatePage : public Facade {
 protected:
  RatePage() { MakePage(); }

  void MakePage() {
    DataManager::Instance();
    engine::GameObject& object = engine::NewObject("rate");
    page = &object.AddComponent<DemoHaoPingController>();
    page->m_page = object.AddChild("page");
    page->m_page->SetActive(false);
  }
  DemoHaoPingController* page;
};

// Only state 1 opens the page; 3 is enough for an interstitial but not here. A stored click keeps
// it shut even with state 1.
TEST_F(RatePage, ShowsOnceWhereThePublisherWantsItUntilThePlayerAsked) {
  const struct {
    const char* state;
    int asked;
    bool shows;
  } cases[] = {{"1", 0, true}, {"3", 0, false}, {"0", 0, false}, {"1", 1, false}};
  for (const auto& [state, asked, shows] : cases) {
    Launch();
    MakePage();
    plugin->states = {{"310", state}};
    engine::Service<engine::Preferences>().SetInt("HaveClickHaoPing", asked);
    page->ShowHaoPingPage();
    EXPECT_EQ(page->m_page->activeSelf(), shows) << state << " " << asked;
  }
}

TEST_F(RatePage, TheConfirmedRatingGivesTheMaskOnce) {
  plugin->states = {{"310", "1"}};
  plugin->replies.insert({"907", {PublisherMethod::SDKCallApp, "151"}});
  page->ShowHaoPingPage();
  page->ShowHaoPingPage();
  ASSERT_TRUE(page->m_page->activeSelf());
  Send("151");
  sim.Step();
  EXPECT_FALSE(DataManager::Instance()->IsMaskPurchased(11)) << "not before the player asked to rate";

  page->ClickHaoPing();
  // The click is stored before the step that brings the confirmation, so it does not depend on an
  // answer.
  EXPECT_EQ(engine::Service<engine::Preferences>().GetInt("HaveClickHaoPing"), 1);
  sim.Step();
  EXPECT_TRUE(DataManager::Instance()->IsMaskPurchased(11));
  EXPECT_TRUE(ToastShows("好评成功，奖励已下发"));
  EXPECT_FALSE(page->m_page->activeSelf());
  EXPECT_FALSE(page->bClickHaoPing);
}

TEST_F(Facade, TheChannelConfigurationGivesTheNoticeTheLogoAndTheAgeRating) {
  test::HttpServer server;
  server.Answer("/age", R"({"result":1,"data":{"age":12,"info":"12+"}})");
  // The age rating is fetched over HTTP, so this launch replaces the fixture's, and the fake is
  // installed again.
  sim.RelaunchWithRealWeb();
  plugin = &test::FakePublisherPlugin::Install();
  plugin->config =
      R"({"APPID":"a1","CPID":"c1","OAID":"o1","ZZQR":"Holder","CBDW":"Press","SPWH":"S-1","AGEURL":")" +
      server.Url("/age") + R"("})";
  // Joined, the parts are not valid base64: the logo stays null while the other settings still
  // apply.
  plugin->logo = std::vector<std::string>{"not", " base64"};
  EXPECT_EQ(ChannelManager::GetCopyright(true), "");

  ads().InitAPPConfig("", "", 100, 100);
  EXPECT_EQ(ads().m_AppID, "a1");
  EXPECT_EQ(ads().m_CPID, "c1");
  EXPECT_EQ(ads().m_OAID, "o1");
  EXPECT_FALSE(ChannelManager::Instance().m_GameLogo);
  EXPECT_EQ(ChannelManager::GetCopyright(true), "著作权人：Holder  出版单位：Press  审批文号：S-1");
  EXPECT_EQ(ChannelManager::GetCopyright(false), "著作权人：Holder  出版单位：Press\n审批文号：S-1");
  ASSERT_TRUE(sim.RunUntil([] { return ChannelManager::Instance().m_CurAgeCfg.has_value(); }, 5));
  EXPECT_EQ(ChannelManager::Instance().m_CurAgeCfg->data.age, 12);
}

// Without a configuration the app id is 0, with one that does not parse it is empty; the "x"
// passed in is used in neither case.
TEST_F(Facade, WithoutAConfigurationTheIdsAreTheBuiltInOnes) {
  for (const std::optional<std::string>& config :
       {std::optional<std::string>(), std::optional<std::string>("{")}) {
    Launch();
    plugin->config = config;
    ads().InitAPPConfig("x", "y", 100, 100);
    EXPECT_EQ(ads().m_AppID, config ? "" : "0");
    EXPECT_EQ(ChannelManager::GetCopyright(false), "");
  }
}

}  // namespace
}  // namespace game
