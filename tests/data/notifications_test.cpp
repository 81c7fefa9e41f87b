/*
 * Checks which local notices are scheduled, with what delay, text and repetitions, and when the
 * player may be asked about notifications. The fixture brings the data store to a quiet state,
 * each test changes one thing through dm() or Keys, and the recording platform shows the notices
 * that result. Delays are seconds from the simulated device clock, so advancing it shortens what
 * remains.
 */
#include "economy/purchaser.h"
#include "tests/data/data_fixture.h"

namespace game {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

// The product number becomes the dollar part, so a price in a text tells which product was looked
// up: $1.99 means product 1.
class StoreWithPrices : public Purchaser {
  std::optional<std::string> ProductCost(int product) const override { return Format("${0}.99", product); }
};

// Starts with the tutorial done, the permission given, everything full and no notice scheduled.
class NotificationsTest : public DataFixture {
 protected:
  NotificationsTest() {
    dm().setTutorialStage(TutorialStage::Complete);
    dm().setCurrentLanguage("french");
    dm().setRoulettePlaysCount(1);
    // Otherwise the coming local offer would add a notice of its own to every list.
    Keys::notifyLocalOffer.Set(false);
    platform->notificationsPermitted = true;
    AwaitClock();
  }

  const auto& notices() const { return platform->notices; }
};

TEST_F(NotificationsTest, SpendingTheLastSpinSchedulesItsReturn) {
  EXPECT_THAT(notices(), IsEmpty());
  Keys::notificationFreeSpinsRepetitions.Set("3600 7200");
  dm().setFreeSpins(0);
  EXPECT_THAT(notices(), ElementsAre(FieldsAre(14'400, "spins", "Ton tour gratuit est prêt !",
                                               ElementsAre(3600, 7200))));
  EXPECT_EQ(Keys::notificationFreeSpins.Get(), "id of spins");
}

// The numbers fit a cooldown of 1800 seconds per unit and a full store of 5. After 1200 seconds
// 600 remain, so from 1 unit it takes 600 + 3 * 1800 = 6000, and from none 600 + 4 * 1800 = 7800.
TEST_F(NotificationsTest, EnergyNoticesCountTheRunningCooldownAndObeyTheirFlags) {
  dm().setEnergyCount(4);
  sim.AdvanceDeviceClock(1200);
  Keys::notifyEnergyFirst.Set(true);
  dm().setEnergyCount(1);
  EXPECT_THAT(notices(), ElementsAre(FieldsAre(6000, "energy", _, IsEmpty())));

  // With this flag set, 2 units left give no notice and withdraw the earlier one; only at 0 do the
  // notices return, with one more for the first unit.
  Keys::notifyAfterEmptyEnergy.Set(true);
  dm().setEnergyCount(2);
  EXPECT_THAT(notices(), IsEmpty());
  dm().setEnergyCount(0);
  EXPECT_THAT(notices(), ElementsAre(FieldsAre(7800, "energy", _, _), FieldsAre(600, "oneEnergy", _, _)));
}

TEST_F(NotificationsTest, AComingOfferIsAnnouncedWithItsPriceWhenOneIsKnown) {
  Keys::notifyLocalOffer.Set(true);
  dm().RescheduleNotifications();
  // No store object exists yet, so the text has to do without a price.
  EXPECT_THAT(notices(),
              ElementsAre(FieldsAre(2 * kDay, "offer", "Pack de départ : 1100 pièces et 3 tours !", _)));

  engine::NewObject("store").AddComponent<StoreWithPrices>();
  dm().ResetLocalOffer(true);
  EXPECT_THAT(notices(),
              ElementsAre(FieldsAre(5 * kDay, "offer",
                                    testing::HasSubstr("3500 pièces et 3 tours pour seulement $1.99"), _)));

  // The offer has now opened, so there is no coming one to announce.
  sim.AdvanceDeviceClock(5 * kDay);
  dm().RescheduleNotifications();
  EXPECT_THAT(notices(), IsEmpty());
}

TEST_F(NotificationsTest, NoticesNeedBothTheSwitchAndThePermission) {
  // Setting the switch is followed by the change call, which brings the scheduled notices in line
  // with it.
  const auto turn = [](bool on) {
    dm().setNotificationsEnabled(on);
    dm().EnableNotificationsChanged();
  };
  dm().setFreeSpins(0);
  turn(false);
  EXPECT_THAT(notices(), IsEmpty());
  dm().RescheduleNotifications();
  EXPECT_THAT(notices(), IsEmpty());
  turn(true);
  EXPECT_EQ(notices().size(), 1u);
  // The permission is already there, so switching on doesn't ask for it; without it, the same
  // switch asks once.
  EXPECT_EQ(platform->permissionRequests, 0);

  platform->notificationsPermitted = false;
  dm().RescheduleNotifications();
  EXPECT_THAT(notices(), IsEmpty());
  turn(true);
  EXPECT_EQ(platform->permissionRequests, 1);
  EXPECT_FALSE(dm().doAskNotification());
}

TEST_F(NotificationsTest, TheQuestionWaitsForAnEmptyWheelAndComesBackOnlyWithADelay) {
  EXPECT_FALSE(dm().doAskNotification());
  dm().setFreeSpins(0);
  EXPECT_TRUE(dm().doAskNotification());

  // The wait runs from the moment the question is put back: not due after 599 seconds, due after
  // 600. A delay of -1 keeps it away.
  Keys::askNotificationDelay.Set(600);
  dm().setDoAskNotification(true);
  sim.AdvanceDeviceClock(599);
  EXPECT_FALSE(dm().doAskNotification());
  sim.AdvanceDeviceClock(1);
  EXPECT_TRUE(dm().doAskNotification());

  Keys::askNotificationDelay.Set(-1);
  dm().setDoAskNotification(true);
  EXPECT_FALSE(dm().doAskNotification());
}

TEST_F(NotificationsTest, DeliveryWindowsAreNoneWhenEmptyOrZero) {
  EXPECT_THAT(dm().notificationsWindows(), IsEmpty());
  Keys::notificationsWindows.Set("0");
  EXPECT_THAT(dm().notificationsWindows(), IsEmpty());
  Keys::notificationsWindows.Set("09:00-12:00 15:00-21:00");
  EXPECT_THAT(dm().notificationsWindows(), ElementsAre("09:00-12:00", "15:00-21:00"));
}

TEST_F(NotificationsTest, TheDeviceIdIsSixteenDigitsDrawnOnce) {
  const std::string id = dm().deviceId();
  // Leading zeros are allowed, so the id has to remain text.
  EXPECT_THAT(id, testing::MatchesRegex("[0-9]{16}"));
  EXPECT_EQ(dm().deviceId(), id);
}

}  // namespace
}  // namespace game
