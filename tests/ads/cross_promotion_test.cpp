#include <cmath>
#include <filesystem>

#include "ads/crosspromo/network_quillorn.h"
#include "ads/crosspromo/ql_image_controller.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/png.h"
#include "engine/services/application.h"
#include "engine/services/files.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "tests/ads/mediation_fixture.h"
#include "tests/support/http_server.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The bytes of a PNG file of that size.
std::string PngOf(int width, int height) {
  const test::TempDir folder;
  const std::filesystem::path file = folder.path() / "made.png";
  engine::SavePng(
      {width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height * 4), 200)}, file);
  return engine::ReadFile(file).value();
}

class CrossPromotion : public MediationFixture {
 protected:
  CrossPromotion() { MakeScene(); }

  static void MakeScene() {
    engine::NewObject("camera").AddComponent<engine::Camera>().orthographicSize = 4.8f;
    engine::NewObject("canvas").AddComponent<engine::Canvas>();
    engine::NewObject("event system").AddComponent<engine::EventSystem>();
  }

  // The adapter of the settings, as the manager makes it.
  NetworkQuillorn& Quillo() { return static_cast<NetworkQuillorn&>(*ads().network("quillo")); }

  static void Put(std::string_view name, int width = 64, int height = 64) {
    AdsManager::basePath().Write(name, PngOf(width, height));
  }

  static int Stored(const std::string& key) { return prefs().GetInt(key); }

  static int Pictures(std::string_view name) {
    int count = 0;
    for (const engine::Canvas* canvas : {engine::FindObjectOfType<engine::Canvas>()}) {
      for (const engine::Transform* child : canvas->transform().children())
        count += child->gameObject().name() == name;
    }
    return count;
  }
};

TEST_F(CrossPromotion, EqualPrioritiesShareEachCycleByTheirChances) {
  ASSERT_TRUE(
      Read(":sources\nq image quillo\n:quillo\n"
           "image A\npic a.png\naction close\npriority 1\nchance 2\n"
           "image B\npic b.png\naction close\npriority 1\nchance 1\n"
           "image C\npic c.png\naction close\npriority 0\nchance 5\nmax 1\n"));
  prefs().SetInt("am.kAdsSettingsQuilloItemShows_C", 1);  // shown its most
  std::string order;
  for (int pick = 0; pick < 9; ++pick) {
    const SettingsMap* item = Quillo().HasQlItemToShow("image", "p_game_over", false, false);
    ASSERT_TRUE(item);
    const std::string& id = item->at("qlItemId");
    order += id;
    prefs().SetInt("am.kAdsSettingsQuilloItemChance_" + id,
                   Stored("am.kAdsSettingsQuilloItemChance_" + id) + 1);
  }
  for (int cycle = 0; cycle < 3; ++cycle) {
    const std::string three = order.substr(cycle * 3, 3);
    EXPECT_EQ(std::count(three.begin(), three.end(), 'A'), 2) << order;
    EXPECT_EQ(std::count(three.begin(), three.end(), 'B'), 1) << order;
  }
}

TEST(PlaceRules, SignsIncludeAndExclude) {
  const struct {
    std::vector<std::string_view> rules;
    const char* place;
    bool fits;
  } cases[] = {{{"+p_game_over", "-p_startup"}, "p_game_over", true},
               {{"+p_game_over", "-p_startup"}, "p_alert", false},
               {{"+p_game_over", "-p_startup"}, "p_startup", false},
               {{"-p_startup"}, "p_alert", true},
               {{"-p_startup"}, "p_startup", false},
               {{"p_alert"}, "p_alert", false},
               {{}, "p_alert", true}};
  for (const auto& [rules, place, fits] : cases)
    EXPECT_EQ(NetworkQuillorn::FitPlusMinus(place, rules), fits) << place;
}

TEST_F(CrossPromotion, AnItemWithoutItsKeysBlocksItsWholeKind) {
  ASSERT_TRUE(
      Read(":sources\nq image quillo\n:quillo\nimage A\npic a.png\naction close\nimage B\npic b.png\n"));
  EXPECT_FALSE(Quillo().HasQlItemToShow("image", "p_alert", false, false));
}

TEST_F(CrossPromotion, ATappedDelayBlocksTheItemForSoManyRunsOfThePlace) {
  ASSERT_TRUE(
      Read(":sources\nq image quillo\n:places\np_game_over q\n:quillo\n"
           "image A\npic a.png\naction delay:5\nchance 1\n"));
  Put("a.png");
  prefs().SetInt("am.kAdsSettingsQuilloImageRuns_p_game_over", 11);
  ASSERT_TRUE(ads().StartAdAtPlace("p_game_over"));
  auto* shown = engine::FindObjectOfType<QLImageController>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(Stored("am.kAdsSettingsQuilloImageRuns_p_game_over"), 12) << "a start counts a run";
  shown->BtnActivatePressed();
  EXPECT_EQ(Stored("am.kAdsSettingsQuilloImageRuns_A"), 17);
  for (int run = 13; run < 17; ++run) {
    EXPECT_FALSE(Quillo().HasQlItemToShow("image", "p_game_over", true, true)) << run;
  }
  EXPECT_TRUE(Quillo().HasQlItemToShow("image", "p_game_over", true, true)) << "at 17";
}

TEST_F(CrossPromotion, AddressesGainTheTokensOnceAndOnlyWhenThereAreTokens) {
  ASSERT_TRUE(Read(
      ":cfg\naffTkn G\ncmpTkn K\n:sources\nq image quillo\n:quillo\nimage A\npic a.png\naction close\n"));
  const SettingsMap own{{"affTkn", "own"}};
  const SettingsMap none{{"affTkn", ""}, {"cmpTkn", ""}};
  const struct {
    const char* address;
    const SettingsMap& item;
    const char* opened;
  } cases[] = {
      {"https://games.example/app", {}, "https://games.example/app?at=G&ct=K"},
      {"https://games.example/app?id=3", {}, "https://games.example/app?id=3&at=G&ct=K"},
      {"https://games.example/app?id=3&at=X", {}, "https://games.example/app?id=3&at=X&ct=K"},
      {"https://games.example/app?at=X", own, "https://games.example/app?at=X&ct=K"},
      {"https://games.example/app", own, "https://games.example/app?at=own&ct=K"},
      {"https://games.example/app", none, "https://games.example/app"},
  };
  for (const auto& [address, item, opened] : cases)
    EXPECT_EQ(Quillo().AddressWithTokens(address, item), opened);
}

TEST_F(CrossPromotion, ATappedUrlOpensOnlyWebAddresses) {
  engine::Service<engine::Application>().debugBuild = true;  // where the ads library logs
  const test::LogCapture log;
  for (const char* action :
       {"url:https://games.example/x", "url:file:///etc/passwd", "url:javascript:alert(1)"}) {
    ASSERT_TRUE(Read(std::string(":cfg\naffTkn T\n:sources\nq image quillo\n:places\np_alert q\n:quillo\n"
                                 "image A\npic a.png\nchance 1\naction ") +
                     action + "\n"));
    Put("a.png");
    ASSERT_TRUE(ads().StartAdAtPlace("p_alert")) << action;
    engine::FindObjectOfType<QLImageController>()->BtnActivatePressed();
    sim.Step(30);
  }
  EXPECT_THAT(sim.openedUrls(), ElementsAre("https://games.example/x?at=T"));
  const std::vector<std::string> lines = log.lines();
  EXPECT_EQ(
      std::count_if(lines.begin(), lines.end(),
                    [](const std::string& line) { return line.find("Open url: ") != std::string::npos; }),
      3)
      << "every tapped address is logged, also those that are not opened";
}

TEST_F(CrossPromotion, APictureOfNinePixelsOrLessIsDeletedAndNotShown) {
  ASSERT_TRUE(Read(
      ":sources\nq image quillo\n:places\np_alert q\n:quillo\nimage A\npic a.png\naction close\nchance 1\n"));
  for (const auto& [width, height, shows] : {std::tuple{8, 100, false}, {100, 9, false}, {10, 10, true}}) {
    Put("a.png", width, height);
    EXPECT_EQ(ads().StartAdAtPlace("p_alert"), shows) << width << "x" << height;
    EXPECT_EQ(AdsManager::basePath().Exists("a.png"), shows) << width << "x" << height;
    ads().CancelAllAds();
    sim.Step(20);
  }
}

TEST_F(CrossPromotion, ACornerClosesItselfAfterItsTimeAndATapBeforeItWins) {
  ASSERT_TRUE(
      Read(":cfg\nc_time 6\n:sources\nc corner quillo\n:places\np_corner_game_over c position:3 animation:2\n"
           ":quillo\ncorner K\npic k.png\naction disable\nclose delay:2\nchance 9\n"));
  Put("k.png");
  for (const bool tapped : {false, true}) {
    ASSERT_TRUE(ads().StartAdAtPlace("p_corner_game_over"));
    EXPECT_EQ(Pictures("QLCorner"), 1);
    auto* corner = engine::FindObjectOfType<QLImageController>();
    sim.Run(0.5);
    EXPECT_EQ(engine::RectTransform::Of(corner->gameObject()).anchorMin(), (engine::Vec2{1, 0}));
    if (tapped) corner->BtnActivatePressed();
    sim.Run(5.4);
    EXPECT_EQ(Pictures("QLCorner"), tapped ? 0 : 1);
    sim.Run(0.5);
    EXPECT_EQ(Pictures("QLCorner"), 0) << "slid out, and a frame later gone";
    // Closed without a tap: the close action, whose delay takes no argument (3 runs); after a tap only the
    // tap's.
    EXPECT_EQ(Stored("am.kAdsSettingsQuilloImageRuns_K"), tapped ? -1 : 4) << tapped;
    prefs().DeleteKey("am.kAdsSettingsQuilloImageRuns_K");
  }
}

TEST_F(CrossPromotion, AFullScreenPictureGrowsShowsItsCloseButtonAndFinishesThePlace) {
  ASSERT_TRUE(
      Read(":sources\nq image quillo\n:places\np_watch_image q\n:quillo\n"
           "image A\npic a.png\naction close\nchance 1\n"));
  Put("a.png", 32, 20);
  std::vector<std::string> heard;
  ads().OnPlaceStarted.Subscribe(
      [&](std::string_view place) { heard.push_back("start " + std::string(place)); });
  ads().OnPlaceFinished.Subscribe(
      [&](std::string_view place) { heard.push_back("end " + std::string(place)); });
  sim.Step();  // the picture opens in the middle of play, after a frame
  ASSERT_TRUE(ads().StartAdAtPlace("p_watch_image"));
  auto* picture = engine::FindObjectOfType<QLImageController>();
  // Each frame's step is written in its frame, the first one in the frame the picture opens.
  const float frame = engine::Service<engine::Time>().deltaTime();
  ASSERT_GT(frame, 0);
  const int steps = static_cast<int>(std::ceil(0.2f / frame - 1e-3f));
  for (int step = 1; step <= steps; ++step) {
    const float rest = std::max(0.2f - step * frame, 0.0f);
    const float expected = 1 - ProgressFactorWithTime(Easing::easeOut(), rest / 0.2f);
    EXPECT_NEAR(picture->qlImage->transform().localScale().x, expected, 1e-5) << step;
    sim.Step();
  }
  EXPECT_EQ(picture->qlImage->transform().localScale(), (engine::Vec2{1, 1}));
  EXPECT_FALSE(picture->btnClose->activeSelf());
  sim.Run(1.1);
  EXPECT_TRUE(picture->btnClose->activeSelf());
  picture->BtnClosePressed();
  sim.Run(0.3);
  EXPECT_EQ(Pictures("QLImage"), 0);
  EXPECT_THAT(heard, ElementsAre("start p_watch_image", "end p_watch_image"));
  EXPECT_EQ(Stored("am.kAdsSettingsQuilloItemShows_A"), 1);
}

TEST(Easing, FactorsRunFromOneToZero) {
  for (const Easing easing :
       {Easing::linear(), Easing::easeIn(), Easing::easeOut(), Easing::easeInOut(),
        Easing{Ease::EaseIn, Graph::Sqrt, 2}, Easing{Ease::EaseOut, Graph::Circle, 3}}) {
    EXPECT_NEAR(ProgressFactorWithTime(easing, 1), 1, 1e-6);
    EXPECT_NEAR(ProgressFactorWithTime(easing, 0), 0, 1e-6);
  }
  EXPECT_FLOAT_EQ(ProgressFactorWithTime(Easing::easeOut(), 0.5f), 0.25f);
  EXPECT_FLOAT_EQ(ProgressFactorWithTime(Easing::easeIn(), 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(ProgressFactorWithTime(Easing::easeInOut(), 0.25f), 0.125f);
}

class CrossPromotionOnTheWeb : public CrossPromotion {
 protected:
  explicit CrossPromotionOnTheWeb() {
    sim.RelaunchWithRealWeb();
    MakeScene();
  }
};

TEST_F(CrossPromotionOnTheWeb, APictureIsDownloadedShownAndClosedAfterItsTime) {
  test::HttpServer server;
  server.Answer("/pics/k.png", PngOf(40, 40));
  server.Answer("/pics/broken.png", "<html>not found</html>");
  server.Answer("/pics/evil.png", PngOf(40, 40));
  ASSERT_TRUE(
      Read(":cfg\nc_time 3\n:sources\nc corner quillo\n:places\np_corner_game_over c\n:quillo\n"
           "corner K\npic k.png\nbase " +
           server.Url("/pics/") +
           "\naction close\nchance 1\n"
           "corner E\npic ../evil.png\nbase " +
           server.Url("/pics/") +
           "\naction close\nchance 1\n"
           "corner B\npic broken.png\nbase " +
           server.Url("/pics/") + "\naction close\nchance 1\n"));
  ASSERT_TRUE(sim.RunUntil([] { return AdsManager::basePath().Exists("k.png"); }, 5));
  sim.Run(0.5);
  EXPECT_EQ(server.requestCount(), 2) << "a name that leaves the folder is never fetched";
  EXPECT_FALSE(AdsManager::basePath().Exists("broken.png"));
  EXPECT_FALSE(std::filesystem::exists(engine::Service<engine::Application>().cacheDir / "evil.png"));

  ASSERT_TRUE(ads().StartAdAtPlace("p_corner_game_over"));
  EXPECT_EQ(Pictures("QLCorner"), 1);
  sim.Run(2.9);
  EXPECT_EQ(Pictures("QLCorner"), 1);
  sim.Run(0.4);
  EXPECT_EQ(Pictures("QLCorner"), 0);
}

}  // namespace
}  // namespace game
