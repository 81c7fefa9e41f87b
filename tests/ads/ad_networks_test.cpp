/*
 * Tests the adapters that sit between the ads manager and the outside ad SDKs: how settings
 * entries reach the right Init method, which parameter becomes the unit, what an adapter answers
 * when it has no ad, and how a banner lives and dies. The fakes write down each call in order, so
 * a test can check the sequence as well as the result. The banner tests share one fake SDK and
 * drive the adapter by raising the SDK's events by hand.
 */
#include "ads/ad_keys.h"
#include "ads/network_factory.h"
#include "ads/networks/network_appodeal.h"
#include "ads/networks/network_google.h"
#include "ads/networks/network_mopub.h"
#include "engine/services/application.h"
#include "tests/ads/mediation_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct RoutingNetwork : AdNetwork {
  // `Initialize` is called from this constructor and not from the base's, because virtual calls
  // reach the overrides below only once the base is built. By then `routed` exists too, as members
  // are set up before the constructor's body runs.
  explicit RoutingNetwork(std::span<const NetworkParams> params) { Initialize(params); }
  void InitImage(std::span<const std::string>) override { routed.push_back("image"); }
  void InitVideo(std::span<const std::string>) override { routed.push_back("video"); }
  void InitBanner(std::span<const std::string>) override { routed.push_back("banner"); }
  void InitCorner(std::span<const std::string>) override { routed.push_back("corner"); }
  void InitTracking(std::span<const std::string> parameters) override {
    // The count shows that the parameters came along with the entry.
    routed.push_back("tracking " + std::to_string(parameters.size()));
  }
  std::string_view Name() const override { return "RoutingNetwork"; }
  std::vector<std::string> routed;
};

// Only records what the adapter asks for. It never answers by itself: loading and failing happen
// when a test raises `OnLoaded` or `OnFailed`.
class FakeBannerSdk : public BannerAdSdk {
 public:
  void PrepareBanners(std::span<const std::string> unitIds) override {
    prepared.assign(unitIds.begin(), unitIds.end());
  }
  void CreateBanner(std::string_view unitId, Position position) override {
    created.push_back(std::string(unitId) + (position == Position::TopCenter ? " top" : " bottom"));
  }
  void ShowBanner(std::string_view unitId, bool shown) override {
    shows.push_back(std::string(shown ? "show " : "hide ") + std::string(unitId));
  }
  void DestroyBanner(std::string_view unitId) override { destroyed.emplace_back(unitId); }

  std::vector<std::string> prepared;
  std::vector<std::string> created;
  std::vector<std::string> shows;
  std::vector<std::string> destroyed;
};

using Adapters = MediationFixture;

TEST(AdNetwork, EachEntryGoesToTheInitOfItsKindAndUnknownOnesNowhere) {
  // The unknown kind leaves no trace and does not stop the entry after it. An entry with no
  // parameters is still passed on.
  const std::vector<NetworkParams> params{{"tracking", {"key", "x"}}, {"unknown", {"k"}}, {"corner", {}}};
  EXPECT_THAT(RoutingNetwork(params).routed, ElementsAre("tracking 2", "corner"));
}

TEST(AdNetwork, TheGoogleUnitIsTheOnlyParameterOrTheSecond) {
  const struct {
    std::vector<std::string> parameters;
    // Three parameters give "y", so the rule is the second one and not the last.
    const char* unit;
  } cases[] = {{{"x", "y"}, "y"}, {{"x"}, "x"}, {{}, ""}, {{"x", "y", "z"}, "y"}};
  for (const auto& [parameters, unit] : cases) {
    const std::vector<NetworkParams> params{{"banner", parameters}, {"video", parameters}};
    const NetworkGoogle google(params);
    EXPECT_EQ(google.bannerUnitId, unit);
    EXPECT_EQ(google.videoUnitId, unit);
  }
}

TEST_F(Adapters, OutsideNetworksHaveNoAdOnThisMachine) {
  const std::vector<NetworkParams> params{{"image", {"id1", "id2"}},
                                          {"video", {"id1", "zone"}},
                                          {"banner", {"unit"}},
                                          {"tracking", {"key", "app"}}};
  for (const std::string_view id :
       {AdNetworkName::engineAds, AdNetworkName::adColony, AdNetworkName::facebook, AdNetworkName::google,
        AdNetworkName::mopub, AdNetworkName::appodeal, AdNetworkName::flurry, AdNetworkName::tapjoy,
        AdNetworkName::applovin, AdNetworkName::appsflyer}) {
    // Each known name must give an adapter, even though it can show nothing here.
    const std::unique_ptr<AdNetwork> network = MakeNetwork(id, params, ads().settings());
    ASSERT_TRUE(network) << id;
    for (const std::string_view kind : {AdType::image, AdType::video, AdType::banner}) {
      EXPECT_FALSE(network->IsAdAvailable(AdPlace::gameOver, kind, true)) << id << " " << kind;
      EXPECT_FALSE(network->PlayAd(AdPlace::gameOver, kind, {})) << id << " " << kind;
    }
    // True means the report was taken. A false would make the manager keep the purchase and try
    // again later.
    EXPECT_TRUE(network->TrackPurchase(1, "USD")) << id;
  }
  // A name that no adapter has gives null.
  EXPECT_FALSE(MakeNetwork("elsewhere", params, ads().settings()));
}

TEST_F(Adapters, AnUnfinishedVideoFinishesAPlaceThatNoScreenRewards) {
  NetworkAppodeal appodeal({});
  std::vector<std::string> finished;
  appodeal.OnAdFinished.Subscribe([&](std::string_view place) { finished.emplace_back(place); });
  // A video watched to the end finishes the place that started it, an unfinished one finishes
  // "p_undefined" instead.
  for (const bool watched : {true, false}) {
    appodeal.startedPlaceId = "p_watch_video";
    appodeal.OnNonSkippableVideoClosed(watched);
  }
  // Three closings give two events, so the started place is forgotten once its video has closed.
  appodeal.OnNonSkippableVideoClosed(true);  // nothing was started
  EXPECT_THAT(finished, ElementsAre("p_watch_video", "p_undefined"));
}

// Registers one adapter over a fake SDK. The manager owns the adapter and `mopub` only points at
// it. `sdk` is set by its member initializer, which runs before the constructor's body takes its
// address.
class BannerAdapter : public MediationFixture {
 protected:
  BannerAdapter() {
    const std::vector<NetworkParams> params{{"banner", {"u1", "u2"}}};
    mopub = &static_cast<NetworkMopub&>(
        ads().RegisterNetwork("mopub", std::make_unique<NetworkMopub>(params, &sdk)));
  }
  // A service, as on a phone: it outlives the scene's objects.
  FakeBannerSdk& sdk = sim.engine().Provide<BannerAdSdk, FakeBannerSdk>();
  NetworkMopub* mopub;
};

TEST_F(BannerAdapter, ABannerShowsWhenLoadedAndTheManagerHearsIt) {
  // Both units are prepared when the adapter is built, before anything asks for a banner.
  EXPECT_THAT(sdk.prepared, ElementsAre("u1", "u2"));
  std::vector<int> started;
  ads().OnBannerStarted.Subscribe([&](int position, float) { started.push_back(position); });
  ASSERT_TRUE(mopub->IsAdAvailable(AdPlace::banner, AdType::banner, false));
  EXPECT_FALSE(mopub->IsAdAvailable(AdPlace::banner, AdType::image, false));

  // False although a banner is now being made: it is not on screen until the SDK has loaded it.
  // The second request finds one under way and makes no other.
  EXPECT_FALSE(mopub->PlayAd(AdPlace::banner, AdType::banner, {{"am.kAdsSettingsPlacePosition", "1"}}))
      << "the banner reports itself";
  EXPECT_FALSE(mopub->PlayAd(AdPlace::banner, AdType::banner, {}));
  ASSERT_EQ(sdk.created.size(), 1u) << "one banner at a time";
  // Only the place is checked, so the test does not depend on which of the two units was picked.
  EXPECT_THAT(sdk.created[0], testing::EndsWith(" bottom"));
  sdk.OnLoaded.Raise(50);
  // The manager passes its events on in a later frame, so one has to go by.
  sim.Step();
  EXPECT_THAT(started, ElementsAre(AdsManager::kBannerBottom));
  EXPECT_EQ(ads().bannerNetwork, mopub);

  ads().AdFinished(AdPlace::gameOver);
  // The banner was shown on loading; when the full-screen ad finishes it is hidden and shown
  // again, with the same unit throughout.
  EXPECT_THAT(sdk.shows, ElementsAre("show " + mopub->shownUnitId, "hide " + mopub->shownUnitId,
                                     "show " + mopub->shownUnitId));
  ads().CancelBanner();
  EXPECT_EQ(sdk.destroyed.size(), 1u);
  EXPECT_EQ(ads().bannerNetwork, nullptr);
}

TEST_F(BannerAdapter, HearsEveryEventOfTheSdkUntilItGoes) {
  engine::Service<engine::Application>().debugBuild = true;  // where adapters log
  {
    const std::vector<NetworkParams> params{{"banner", {"u3"}}};
    NetworkMopub other(params, &sdk);
    const test::LogCapture log;
    sdk.OnClicked.Raise();
    sdk.OnExpanded.Raise();
    sdk.OnCollapsed.Raise();
    EXPECT_THAT(
        log.lines(),
        ElementsAre(HasSubstr("NetworkMopub: Banner clicked"), HasSubstr("NetworkMopub: Banner clicked"),
                    HasSubstr("NetworkMopub: Banner expanded"), HasSubstr("NetworkMopub: Banner expanded"),
                    HasSubstr("NetworkMopub: Banner collapsed"), HasSubstr("NetworkMopub: Banner collapsed")))
        << "both adapters hear each event";
  }
  // A new capture, so that the lines from the block above are not counted.
  const test::LogCapture log;
  sdk.OnClicked.Raise();
  EXPECT_THAT(log.lines(), ElementsAre(HasSubstr("Banner clicked"))) << "the one that went no longer hears";
}

TEST_F(BannerAdapter, FailuresAreRetriedTwiceInTheWholeProcess) {
  mopub->PlayAd(AdPlace::banner, AdType::banner, {});
  // The first two failures each create a new banner, the third creates none and clears the shown
  // unit.
  for (int failure = 0; failure < 3; ++failure) sdk.OnFailed.Raise("no fill");
  EXPECT_EQ(sdk.created.size(), 3u) << "the first and two new attempts";
  EXPECT_TRUE(mopub->shownUnitId.empty());

  // A new request may still create a banner, the fourth. Neither it nor the successful load gives
  // back the two retries, so the failure after it only resets the state.
  mopub->PlayAd(AdPlace::banner, AdType::banner, {});
  sdk.OnLoaded.Raise(50);
  EXPECT_EQ(mopub->bannerState, 1);
  sdk.OnFailed.Raise("gone");
  EXPECT_EQ(mopub->bannerState, 0);
  EXPECT_EQ(sdk.created.size(), 4u) << "no allowance is left";
}

}  // namespace
}  // namespace game
