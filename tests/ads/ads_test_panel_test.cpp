#include "ads/ads_managet_test.h"

#include "engine/core/scene.h"
#include "tests/ads/mediation_fixture.h"
#include "tests/support/log_capture.h"

namespace game {
namespace {

using testing::ElementsAre;

TEST_F(MediationFixture, TheTestPanelStartsItsPlacesAndLogsWhatTheManagerReports) {
  FakeNetwork& network = Register("net");
  ASSERT_TRUE(
      Read(":sources\nn image net\nv video net\nb banner net\nc corner net\n"
           ":places\np_game_over n\np_watch_video v\np_banner b\np_corner_game_over c\n"));
  engine::GameObject& object = engine::NewObject("ads test");
  auto& panel = object.AddComponent<AdsManagetTest>();
  sim.Step();

  const test::LogCapture log;
  panel.BtnCornerPressed();
  panel.BtnVideoPressed();
  panel.BtnImagePressed();
  panel.BtnBannerPressed();
  EXPECT_THAT(network.played, ElementsAre("p_corner_game_over corner", "p_watch_video video",
                                          "p_game_over image", "p_banner banner"));
  ads().OnBannerStarted.Raise(AdsManager::kBannerBottom, 0.0833f);
  ads().OnBannerFinished.Raise(AdsManager::kBannerBottom);
  ads().OnPlaceFinished.Raise("p_game_over");
  const std::vector<std::string> lines = log.lines();
  EXPECT_THAT(std::vector(lines.end() - 3, lines.end()),
              ElementsAre("OnBannerStarted: 0.08", "OnBannerFinished", "OnAdPlaceFinished: p_game_over"));
  EXPECT_NE(std::find(lines.begin(), lines.end(), "OnAdPlaceStarted: p_game_over"), lines.end());

  engine::Destroy(object);
  sim.Step();
  const test::LogCapture after;
  ads().OnPlaceStarted.Raise("p_game_over");
  EXPECT_TRUE(after.lines().empty()) << "the panel that went no longer listens";
}

}  // namespace
}  // namespace game
