/*
 * Tests the ads manager from its settings text to the ads it starts. A test reads a signed text,
 * registers fake networks under the names that the text uses, asks for places, and then looks at
 * the answers, the saved preferences and the events. Frames and the device clock move only when a
 * test moves them, so limits can be checked to the second. The last group fetches the text from a
 * local server instead.
 */
#include "ads/ads_manager.h"

#include <algorithm>

#include "data/lists.h"
#include "engine/services/application.h"
#include "tests/ads/mediation_fixture.h"
#include "tests/support/http_server.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

using Mediation = MediationFixture;

// The place has three tickets: two for a, and one for the chain that tries b and then c. The tests
// never register a network called "gone", so b cannot win and the chain ends at c.
constexpr const char* kGameOverSettings =
    ":sources\n"
    "a image net1\n"
    "b image gone\n"
    "c video net2\n"
    ":places\n"
    "p_game_over runs:3 delay:1 a:2 b-c\n";

TEST_F(Mediation, WithoutSettingsNoPlaceHasAnAdAndNothingIsFetched) {
  int events = 0;
  ads().OnPlaceStarted.Subscribe([&](std::string_view) { ++events; });
  ads().OnPlaceFinished.Subscribe([&](std::string_view) { ++events; });
  ads().UpdateSettings();
  // Time for a download to begin and for queued events to come out, if there were any.
  sim.Run(3);
  for (const std::string_view place :
       {AdPlace::showVideo, AdPlace::showImage, AdPlace::alert, AdPlace::gameOver, AdPlace::startup,
        AdPlace::mainMenu, AdPlace::banner}) {
    EXPECT_FALSE(ads().IsAdAvailable(place)) << place;
    EXPECT_FALSE(ads().StartAdAtPlace(place)) << place;
  }
  sim.Step(3);
  EXPECT_EQ(events, 0);
  EXPECT_THAT(sim.web().requestedUrls, IsEmpty());
}

TEST_F(Mediation, RunsAndSkipsLimitWhenAPlaceShows) {
  Register("net1");
  Register("net2");
  ASSERT_TRUE(Read(kGameOverSettings));
  std::vector<std::string> started;
  ads().OnPlaceStarted.Subscribe([&](std::string_view place) { started.emplace_back(place); });

  std::vector<bool> shown;
  // With runs:3 the first two requests are turned down and the third shows. Then delay:1 skips the
  // fourth, and the fifth shows. The run count includes the requests turned down, hence 5.
  for (int request = 0; request < 5; ++request) shown.push_back(ads().StartAdAtPlace(AdPlace::gameOver));
  EXPECT_THAT(shown, ElementsAre(false, false, true, false, true));
  // No frame has passed, so the started event is raised inside the call itself.
  EXPECT_THAT(started, ElementsAre("p_game_over", "p_game_over"));
  EXPECT_EQ(prefs().GetInt("am.kAdsSettingsPlaceRunsp_game_over"), 5);
  EXPECT_EQ(prefs().GetInt("am.kAdsSettingsPlaceDelayp_game_over"), 1) << "the skips are kept for later";
}

TEST_F(Mediation, TheBagHoldsEachEntryByItsWeightAndAChainFallsBack) {
  FakeNetwork& net1 = Register("net1");
  Register("net2");
  ASSERT_TRUE(Read(kGameOverSettings));
  // Leaves only the chain able to win, whatever the order of the tickets.
  net1.available = false;
  int bagIndex = -1;
  // b has no source entry, so b-c yields c; a's tickets fail and leave the bag.
  EXPECT_EQ(ads().AvailableSourceIdForPlace(AdPlace::gameOver, bagIndex, false), "c");
  const std::vector<std::string>& left = ads().placesSourcesInWork.at("p_game_over");
  EXPECT_EQ(left.back(), "b-c") << "the winning ticket stays until its ad starts";
  EXPECT_LE(left.size(), 2u) << "every failed ticket of a was taken out";

  net1.available = true;
  std::map<std::string, int> wins;
  for (int request = 0; request < 30; ++request) {
    std::vector<std::string>& bag = ads().placesSourcesInWork.at("p_game_over");
    // Emptying the bag on every third request makes the next call fill it again. Thirty requests
    // are thus ten whole fillings, each with two tickets for a and one for the chain, so the
    // totals hold for any order of drawing.
    if (bag.empty() || request % 3 == 0) bag.clear();
    const std::optional<std::string> id = ads().AvailableSourceIdForPlace(AdPlace::gameOver, bagIndex, false);
    ASSERT_TRUE(id);
    if (request % 3 == 0) {
      EXPECT_EQ(bag.size(), 3u);
    }
    ++wins[*id];
    // Asking for a source leaves the winning ticket in the bag and gives its place in `bagIndex`.
    // The test takes it out, as no ad is started here.
    bag.erase(bag.begin() + bagIndex);
  }
  EXPECT_EQ(wins["a"], 20) << "each cycle of three gives a twice";
  EXPECT_EQ(wins["c"], 10);
}

TEST_F(Mediation, ARefusingNetworkIsTriedWithAtMostTwoFillingsOfTheBag) {
  FakeNetwork& net1 = Register("net1");
  ASSERT_TRUE(Read(":sources\na image net1\n:places\np_alert a:2\n"));
  int bagIndex = 0;
  // a:2 fills the bag with two tickets and the started ad uses one.
  ASSERT_TRUE(ads().StartAdAtPlace(AdPlace::alert));  // one old ticket stays
  net1.available = false;
  net1.asked = 0;
  EXPECT_FALSE(ads().AvailableSourceIdForPlace(AdPlace::alert, bagIndex, false));
  EXPECT_EQ(net1.asked, 3) << "the old ticket, then one filling of two";
  net1.asked = 0;
  // The bag is empty by now, so only one filling of two is tried.
  EXPECT_FALSE(ads().IsAdAvailable(AdPlace::alert));
  EXPECT_EQ(net1.asked, 2);
}

TEST_F(Mediation, DelayTokensAreSkipCountsOrTimes) {
  const struct {
    const char* token;
    const char* key;
    const char* value;
  } cases[] = {{"delay:1h30m", "am.kAdsSettingsPlaceDelayTime", "5400"},
               {"delay:45", "am.kAdsSettingsPlaceDelay", "45"},
               {"delay:2d", "am.kAdsSettingsPlaceDelayTime", "172800"},
               {"delay:", "am.kAdsSettingsPlaceDelay", ""},
               {"delay:1d2h3m4s", "am.kAdsSettingsPlaceDelayTime", "93784"}};
  for (const auto& [token, key, value] : cases) {
    ASSERT_TRUE(Read(std::string(":places\np_alert a ") + token + "\n"));
    const SettingsMap& place = ads().settings().placesSettings.at("p_alert");
    ASSERT_EQ(place.count(key), 1u) << token;
    EXPECT_EQ(place.at(key), value) << token;
    // One token sets one key, never both kinds of delay.
    EXPECT_EQ(place.size(), 1u) << token;
  }
}

// The version tested is 1.2. A minus turns away exactly that version. A list of plain versions
// lets in only those it names, but one minus entry for another version is enough to let 1.2 in, as
// {"-1.0", "1.3"} shows. An empty list fits.
TEST(VersionList, IncludesAndExcludes) {
  const struct {
    std::vector<std::string_view> list;
    bool fits;
  } cases[] = {{{"1.1", "1.2"}, true},  {{"-1.2"}, false}, {{"-1.0"}, true},
               {{"1.1"}, false},        {{}, true},        {{"-1.0", "1.3"}, true},
               {{"1.1", "-1.2"}, false}};
  for (const auto& [list, fits] : cases) EXPECT_EQ(validateInPlusMinusList("1.2", list), fits) << Join(list);
  // With no version known, even a list that names another one fits.
  EXPECT_TRUE(validateInPlusMinusList("", std::vector<std::string_view>{"1.1"}));
}

TEST_F(Mediation, LinesForAnotherVersionAreLeftOut) {
  // Built from the running version, so the test holds when that changes.
  const std::string version = engine::Service<engine::Application>().version;
  ASSERT_TRUE(
      Read(":sources\n"
           "a image net1 versions:-" +
           version +
           "\n"
           "b image net1 key1 versions:" +
           version +
           " key2\n"
           ":places\n"
           "p_alert a versions:-" +
           version +
           "\n"
           "p_startup b versions:" +
           version + "\n"));
  const AdsSettings& read = ads().settings();
  EXPECT_FALSE(read.sourcesSettings.contains("a"));
  // The versions token is cut out of the middle of a source's settings and the rest is joined. In
  // a place's list, checked below, it stays as an entry.
  EXPECT_EQ(read.sourcesSettings.at("b").at("am.kAdsSettingsSourceSettings"), "key1 key2");
  EXPECT_FALSE(read.placesSettings.contains("p_alert"));
  EXPECT_THAT(read.placesSources.at("p_startup"), ElementsAre("b", "versions:" + version));
  // The line of a and the line of p_alert.
  EXPECT_EQ(read.skipped.size(), 2u);
}

TEST_F(Mediation, ASecondReadReplacesTheTablesInPlaceOfAddingToThem) {
  Register("net1");
  ASSERT_TRUE(
      Read(":cfg\nreset 1\n:sources\na image net1\nold image net1\n:places\np_alert a:2\np_startup old\n"));
  // The first read of a text keeps the reset at 1; reading the same text again turns it to 0.
  EXPECT_EQ(ads().settings().qlSettings.at("reset"), "1");
  ASSERT_TRUE(Read(
      ":cfg\nreset 1\n:sources\na image net1\n:places\np_alert a:2\np_startup old\n:quillo\nimage i1\n"));
  // Word for word the text before it, so anything that adds instead of replacing would show up
  // twice.
  ASSERT_TRUE(Read(
      ":cfg\nreset 1\n:sources\na image net1\n:places\np_alert a:2\np_startup old\n:quillo\nimage i1\n"));
  const AdsSettings& read = ads().settings();
  EXPECT_EQ(read.qlSettings.at("reset"), "0") << "the same file again";
  EXPECT_FALSE(read.sourcesSettings.contains("old"));
  EXPECT_EQ(read.qlData.at("image").size(), 1u);
  // p_startup still names old, but that source went with the second text.
  EXPECT_FALSE(ads().IsAdAvailable(AdPlace::startup));
  int bagIndex = 0;
  ASSERT_TRUE(ads().AvailableSourceIdForPlace(AdPlace::alert, bagIndex, false));
  // Two tickets for a:2, not two more for each read.
  EXPECT_EQ(ads().placesSourcesInWork.at("p_alert").size(), 2u);
}

TEST_F(Mediation, AnUnsignedOrTamperedTextChangesNothing) {
  Register("net1");
  const std::string good = Signed(":sources\na image net1\n:places\np_alert a\n");
  ASSERT_TRUE(ads().ParseAdsSettingsWithFileContent(good));
  const std::string digest = prefs().GetString("am.kAdsSettingsSavedMD5");
  std::string tampered = good;
  // Both names have seven letters, so the length stays the same and only the signature can tell.
  tampered.replace(tampered.find("p_alert"), 7, "p_start");
  // Four ways to be turned down: a changed text, one with no signature, one with only a first line
  // in its place, and an empty one.
  for (const std::string& text : {tampered, std::string(":places\np_startup a\n"),
                                  std::string("timestamp\n:places\np_startup a\n"), std::string()}) {
    EXPECT_FALSE(ads().ParseAdsSettingsWithFileContent(text));
  }
  EXPECT_EQ(prefs().GetString("am.kAdsSettingsSavedMD5"), digest);
  // The good settings read before are still in force.
  EXPECT_TRUE(ads().IsAdAvailable(AdPlace::alert));
  EXPECT_FALSE(ads().IsAdAvailable(AdPlace::startup));
}

TEST_F(Mediation, APlacesDelayTimeKeepsItsAdsApart) {
  Register("net1");
  ASSERT_TRUE(Read(":sources\na image net1\n:places\np_alert a delay:1m\n"));
  EXPECT_TRUE(ads().StartAdAtPlace(AdPlace::alert));
  // One second short of the minute is refused; the full 60 seconds are enough.
  sim.AdvanceDeviceClock(59);
  EXPECT_FALSE(ads().StartAdAtPlace(AdPlace::alert));
  sim.AdvanceDeviceClock(1);
  EXPECT_TRUE(ads().StartAdAtPlace(AdPlace::alert));
  sim.AdvanceDeviceClock(-3600);  // the player set the clock back
  // The last ad now lies in the future, which counts as too soon.
  EXPECT_FALSE(ads().StartAdAtPlace(AdPlace::alert));
}

TEST_F(Mediation, CountsAndStampsAtTheEndsOfTheirRangeStayThere) {
  Register("net1");
  Register("net2");
  ASSERT_TRUE(Read(kGameOverSettings));
  prefs().SetInt("am.kAdsSettingsPlaceRunsp_game_over", INT64_MAX);
  prefs().SetInt("am.kAdsSettingsPlaceDelayp_game_over", INT64_MIN);
  EXPECT_TRUE(ads().StartAdAtPlace(AdPlace::gameOver));
  // Adding one would overflow, so the count stays at its top.
  EXPECT_EQ(prefs().GetLong("am.kAdsSettingsPlaceRunsp_game_over"), INT64_MAX);

  ASSERT_TRUE(Read(":sources\na image net1\n:places\np_alert a delay:1m\n"));
  // The earliest stamp is longer ago than any delay, so the ad shows, although the plain
  // difference would not fit in 64 bits. The latest one lies in the future and is refused.
  for (const std::int64_t stamp : {INT64_MIN, INT64_MAX}) {
    prefs().SetInt("am.kAdsSettingsPlaceDelayTimep_alert", stamp);
    EXPECT_EQ(ads().StartAdAtPlace(AdPlace::alert), stamp < 0) << stamp;
  }
}

TEST_F(Mediation, EventsAreRaisedOneAFramePlacesFirst) {
  std::vector<std::string> heard;
  ads().OnPlaceFinished.Subscribe([&](std::string_view place) { heard.emplace_back(place); });
  ads().OnBannerStarted.Subscribe([&](int position, float aspect) {
    heard.push_back("banner " + std::to_string(position));
    EXPECT_FLOAT_EQ(aspect, 50.0f / 960);
  });
  float canvas = 0;
  ads().OnCanvasChanged.Subscribe([&](bool, float share) { canvas = share; });
  FakeNetwork& net = Register("net1");
  net.bannerState = -1;
  // The banner is reported first and heard last, since finished places go before it.
  net.AdBannerShown(1);
  net.AdFinished("p_one");
  net.AdFinished("p_two");
  // The network is set within the call, before any event goes out.
  EXPECT_EQ(ads().bannerNetwork, &net);
  std::vector<std::size_t> perFrame;
  for (int frame = 0; frame < 4; ++frame) {
    sim.Step();
    perFrame.push_back(heard.size());
  }
  // One event in each of the first three frames, none in the fourth.
  EXPECT_THAT(perFrame, ElementsAre(1, 2, 3, 3));
  EXPECT_THAT(heard, ElementsAre("p_one", "p_two", "banner 1"));
  // What the banner leaves of the height: its share is 50 of 960.
  EXPECT_FLOAT_EQ(canvas, 1 - 50.0f / 960);
}

TEST_F(Mediation, RefusedPurchaseReportsWaitUntilTheirNetworkTakesThem) {
  FakeNetwork& net1 = Register("net1");
  FakeNetwork& net2 = Register("net2");
  net2.acceptsPurchases = false;
  ads().TrackPurchase(1.99f, "USD");
  ads().TrackPurchase(0.5f, "EUR");
  // Only net2 refused, so only its reports are kept, the newest first.
  EXPECT_THAT(AdsManager::GetStringArrayFromString("adsmdpt"), ElementsAre("net2 0.5 EUR", "net2 1.99 USD"));
  EXPECT_EQ(net1.purchases.size(), 2u);

  // Adds two entries to the saved list by hand: one that cannot be read as a purchase and one for
  // a network that is not registered.
  prefs().SetInt("adsmdpt_length", 4);
  prefs().SetString("adsmdpt_2", "net2 broken");
  prefs().SetString("adsmdpt_3", "unknown 3 USD");
  ads().TrackDelayedPurchases();
  // The unreadable entry is dropped. The others wait in the same order, since their network
  // refused them or is not there.
  EXPECT_THAT(AdsManager::GetStringArrayFromString("adsmdpt"),
              ElementsAre("net2 0.5 EUR", "net2 1.99 USD", "unknown 3 USD"));
  net2.acceptsPurchases = true;
  ads().TrackDelayedPurchases();
  EXPECT_THAT(AdsManager::GetStringArrayFromString("adsmdpt"), ElementsAre("unknown 3 USD"));
  // The list shrank to one entry, and the keys past its end are removed.
  EXPECT_FALSE(prefs().HasKey("adsmdpt_1"));
}

// Runs the manager against a local HTTP server. Tests call `UseServer` before they register
// networks, because it relaunches the game; the server's address is set only after that relaunch.
class MediationOnTheWeb : public MediationFixture {
 protected:
  void UseServer(const test::HttpServer& server) {
    sim.RelaunchWithRealWeb();
    Settings::Current().adsServer = server.Url("");
  }
};

TEST_F(MediationOnTheWeb, ASignedFileIsFetchedAndRead) {
  test::HttpServer server;
  server.Answer("/ads_settings.txt", Signed(":sources\na image net1\n:places\np_alert a\n"));
  UseServer(server);
  Register("net1");
  ads().UpdateSettings();
  // The answer takes real time to arrive, so the test waits for its effect, for at most 2 seconds.
  ASSERT_TRUE(sim.RunUntil([] { return AdsManager::Instance()->IsAdAvailable(AdPlace::alert); }, 2));
  EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(MediationOnTheWeb, ADebugBuildFetchesTheTestFile) {
  test::HttpServer server;
  // Only the test file has an answer here, so an ad at the place proves which file was asked for.
  server.Answer("/ads_settings_test.txt", Signed(":sources\na image net1\n:places\np_alert a\n"));
  sim.config().application.debugBuild = true;
  UseServer(server);
  Register("net1");
  ads().UpdateSettings();
  ASSERT_TRUE(sim.RunUntil([] { return AdsManager::Instance()->IsAdAvailable(AdPlace::alert); }, 2));
}

TEST_F(MediationOnTheWeb, ATamperedFileOrAnErrorPageChangesNothing) {
  std::string tampered = Signed(":sources\na image net1\n:places\np_alert a\n");
  tampered.replace(tampered.find("p_alert"), 7, "p_start");
  // Each case is wrong in one way only: a changed text with a good status, then a well signed text
  // with status 404.
  for (const auto& [body, status] : {std::pair{tampered, 200}, {Signed(":places\np_alert a\n"), 404}}) {
    test::HttpServer server;
    server.Answer("/ads_settings.txt", body, status);
    UseServer(server);
    Register("net1");
    ads().UpdateSettings();
    sim.Run(1);
    // The file was asked for, so the empty settings below come from turning the answer down.
    EXPECT_EQ(server.requestCount(), 1);
    EXPECT_TRUE(ads().settings().placesSettings.empty());
    EXPECT_FALSE(prefs().HasKey("am.kAdsSettingsSavedMD5"));
  }
}

TEST_F(MediationOnTheWeb, ASilentServerIsGivenUpAfterTwoSeconds) {
  test::HttpServer server;
  server.NeverAnswer("/ads_settings.txt");
  UseServer(server);
  test::LogCapture log;
  ads().UpdateSettings();
  // 1.9 seconds is just inside the limit and the 0.2 after it goes past, so the message must fall
  // between 1.9 and 2.1.
  sim.Run(1.9);
  EXPECT_THAT(log.lines(), IsEmpty());
  sim.Run(0.2);
  EXPECT_THAT(log.lines(), ElementsAre(testing::HasSubstr("no answer in time")));
  EXPECT_FALSE(ads().IsAdAvailable(AdPlace::alert));
}

}  // namespace
}  // namespace game
