#include "ads/plugin_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/push_sdk.h"
#include "data/data_manager.h"
#include "data/keys.h"
#include "engine/core/engine.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

class PlatformServices : public testing::Test {
 protected:
  PlatformServices() { DataManager::Instance(); }

  static PluginManager& platform() { return *PluginManager::Instance(); }

  test::Simulation sim;
};

std::tm At(int day, int hour, int minute, int month = 5) {
  std::tm date{};
  date.tm_year = 126;
  date.tm_mon = month;
  date.tm_mday = day;
  date.tm_hour = hour;
  date.tm_min = minute;
  return date;
}

// Notes what the game asks of the service.
class FakePushSdk : public PushSdk {
 public:
  void Start(std::string_view appId) override { calls.push_back("start " + std::string(appId)); }
  void SetNotificationOpenedHandler(OpenedHandler handler) override { opened = std::move(handler); }
  void SetAutoPrompt(bool enabled) override { calls.push_back(enabled ? "prompt on" : "prompt off"); }
  void SetInAppLaunchUrl(bool enabled) override { calls.push_back(enabled ? "links on" : "links off"); }

  std::vector<std::string> calls;
  OpenedHandler opened;
};

TEST_F(PlatformServices, ThePushServiceStartsQuietlyAndAnOpenedNoticeAsksForTheOffer) {
  platform().StartPushNotifications();  // no service here: nothing to start
  auto& push = sim.engine().Provide<PushSdk, FakePushSdk>();
  platform().StartPushNotifications();
  EXPECT_THAT(push.calls, testing::ElementsAre("start cinderclimb", "prompt off", "links off"));
  ASSERT_TRUE(push.opened);
  EXPECT_FALSE(DataManager::Instance()->showSpecialOfferPopup());
  push.opened({"{}"});
  EXPECT_TRUE(DataManager::Instance()->showSpecialOfferPopup());
}

TEST_F(PlatformServices, ANoticeIsMovedIntoTheNextAllowedWindow) {
  const struct {
    const char* windows;
    std::tm date;
    std::tm shifted;
  } cases[] = {
      {"09:00-21:00", At(10, 8, 30), At(10, 9, 0)},
      {"09:00-21:00", At(10, 12, 0), At(10, 12, 0)},
      {"09:00-21:00", At(10, 21, 0), At(10, 21, 0)},
      {"09:00-21:00", At(10, 22, 0), At(11, 9, 0)},
      {"09:00-21:00", At(30, 23, 59), At(1, 9, 0, 6)},  // into July
      {"", At(10, 3, 0), At(10, 3, 0)},
      {"07:00-08:00 18:30-20:00", At(10, 12, 0), At(10, 18, 30)},
      {"07:00-08:00 18:30-20:00", At(10, 21, 0), At(11, 7, 0)},
      {"broken 9-10 10:00-11:00", At(10, 9, 30), At(10, 10, 0)},
  };
  for (const auto& [windows, date, shifted] : cases) {
    Keys::notificationsWindows.Set(windows);
    const std::tm answer = platform().GetShiftedFireDate(date);
    EXPECT_EQ(std::tie(answer.tm_mon, answer.tm_mday, answer.tm_hour, answer.tm_min),
              std::tie(shifted.tm_mon, shifted.tm_mday, shifted.tm_hour, shifted.tm_min))
        << windows << " at " << date.tm_hour << ":" << date.tm_min;
  }
}

TEST_F(PlatformServices, ThisEditionAnswersNoToEveryQuery) {
  EXPECT_FALSE(platform().StopVideoRecord());
  EXPECT_FALSE(platform().VideoRecordAvailable());
  EXPECT_FALSE(platform().NotificationsEnabled());
  EXPECT_EQ(platform().ScheduleLocalNotification(60, "text", "info", {}), "");
  platform().CancelNotification("a b");
  EXPECT_TRUE(platform().delayedEvents.empty());
}

TEST_F(PlatformServices, ARegistrationTurnsTheSwitchToTheServicesAnswerAfterAFifthOfASecond) {
  for (const char* error : {"", "no permission"}) {
    DataManager::Instance()->setNotificationsEnabled(true);
    platform().DidFinishRegisterForRemoteNotificationEvent("token", error);
    sim.Run(0.15);
    EXPECT_TRUE(DataManager::Instance()->notificationsEnabled()) << error;
    sim.Run(0.1);
    EXPECT_FALSE(DataManager::Instance()->notificationsEnabled()) << error;
  }
}

TEST_F(PlatformServices, HidingTheGameStopsItsTimeAndAnOpenedNoticeAsksForTheOffer) {
  platform().OnHideGame(false);
  sim.Step();
  EXPECT_EQ(engine::Service<engine::Time>().timeScale(), 0);
  platform().OnHideGame(true);
  EXPECT_EQ(engine::Service<engine::Time>().timeScale(), 1);

  EXPECT_FALSE(DataManager::Instance()->showSpecialOfferPopup());
  platform().OpenedWithRemoteNotificationEvent({});
  EXPECT_TRUE(DataManager::Instance()->showSpecialOfferPopup());
}

}  // namespace
}  // namespace game
