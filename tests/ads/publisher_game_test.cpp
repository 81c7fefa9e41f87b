#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/publisher/demo_hao_ping_controller.h"
#include "ads/publisher/my_game_ads_manager.h"
#include "data/data_manager.h"
#include "tests/support/fake_publisher_plugin.h"
#include "tests/support/game_driver.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

// The whole game with a plug-in that starts, shows what it is asked for and confirms ratings.
class PublisherInTheGame : public testing::Test {
 protected:
  PublisherInTheGame() {
    plugin.states = {{"103", "1"}, {"120", "1"}, {"63", "3"}, {"310", "1"}, {"400", "1"}};
    plugin.replies.insert({"800", {PublisherMethod::SDKCallApp, "801|0"}});
    plugin.replies.insert({"63", {PublisherMethod::SDKCallApp, "63"}});
    plugin.replies.insert({"907", {PublisherMethod::SDKCallApp, "151"}});
    test::LaunchPastIntro(sim);
  }

  test::Simulation sim;
  test::FakePublisherPlugin& plugin = test::FakePublisherPlugin::Install();
};

TEST_F(PublisherInTheGame, StartsShowsItsAdsAndPaysForAWatchedVideoAndARating) {
  // The store facade starts the plug-in as the main scene is made, before the title asks for its ad.
  EXPECT_THAT(plugin.commands, ElementsAre("800", "103", "500", "120", "904"));
  ASSERT_FALSE(plugin.reports.empty());
  EXPECT_EQ(plugin.reports.front(), "GS_0_TimerStep0_定时上报_0");

  int revives = 0;
  MyGameAdsManager::Instance().ShowAVideo(MyAdID::Video_63, [&] { ++revives; });
  sim.Step();
  EXPECT_EQ(revives, 1);

  DemoHaoPingController& page = *DemoHaoPingController::Instance;
  page.ShowHaoPingPage();
  ASSERT_TRUE(page.m_page->activeSelf());
  page.ClickHaoPing();
  sim.Step();
  EXPECT_TRUE(DataManager::Instance()->IsMaskPurchased(DemoHaoPingController::kRewardMask));
  EXPECT_THAT(test::ShownTexts(), Contains("好评成功，奖励已下发"));
  EXPECT_FALSE(page.m_page->activeSelf());
}

}  // namespace
}  // namespace game
