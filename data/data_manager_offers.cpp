#include "data/data_manager.h"
#include "data/time_manager.h"
#include "engine/services/random.h"

namespace game {
namespace {

constexpr int kOfferClosed = 2;
constexpr int kTestGroups = 2;
constexpr int kTestGroupWithVideos = 1;

UnixTime Now() {
  return TimeManager::Instance()->CurrentTime();
}

bool IsClosed(UnixTime offerStart) {
  return Keys::specialOfferPrefix[offerStart].Get() == kOfferClosed;
}

UnixTime ServerOfferEnd() {
  return Keys::specialOfferTimestamp.Get() + Keys::specialOfferTimeLimit.Get();
}

UnixTime LocalOfferEnd() {
  return Keys::localOfferTimestamp.Get() + Keys::localOfferTimeLimit.Get();
}

}  // namespace

int DataManager::specialOfferAvailable() {
  const UnixTime now = Now();
  const UnixTime serverStart = Keys::specialOfferTimestamp.Get();
  if (!IsClosed(serverStart) && serverStart <= now && now < ServerOfferEnd()) return kServerOffer;

  const UnixTime localStart = Keys::localOfferTimestamp.Get();
  if (IsClosed(localStart) || now < localStart) return kNoOffer;
  if (now < LocalOfferEnd()) return kLocalOffer;
  if (localStart > 0) ResetLocalOffer(true);
  return kNoOffer;
}

int DataManager::specialOfferCoins() {
  if (specialOfferAvailable() == kLocalOffer) return Keys::localOfferCoins.Item(offerIndex());
  return Keys::specialOfferCoins.Get();
}

int DataManager::specialOfferSpins() {
  if (specialOfferAvailable() == kLocalOffer) return Keys::localOfferSpins.Item(offerIndex());
  return Keys::specialOfferSpins.Get();
}

float DataManager::specialOfferTimeRest() {
  const UnixTime end = specialOfferAvailable() == kLocalOffer ? LocalOfferEnd() : ServerOfferEnd();
  return static_cast<float>(std::max<UnixTime>(end - Now(), 0));
}

int DataManager::offerIndex() const {
  return localOfferIndex() % ItemCount(Keys::localOfferTimeLimits.Get());
}

void DataManager::ResetLocalOffer(bool incrementIndex) {
  {
    const engine::Preferences::Transaction together(PreferenceStore());
    setLocalOfferIndex(LimitedSum(localOfferIndex(), incrementIndex ? 1 : 0));
    Keys::localOfferTimestamp.Set(Now() + Keys::localOfferTimeOffsets.Item(localOfferIndex()));
    Keys::localOfferTimeLimit.Set(Keys::localOfferTimeLimits.Item(offerIndex()));
  }
  RescheduleNotifications();
}

void DataManager::DisableSpecialOffer() {
  const bool local = specialOfferAvailable() == kLocalOffer;
  const UnixTime start = local ? Keys::localOfferTimestamp.Get() : Keys::specialOfferTimestamp.Get();
  if (IsClosed(start)) return;
  // A local offer that is stored as closed without its successor would end the chain for good.
  const engine::Preferences::Transaction together(PreferenceStore());
  Keys::specialOfferPrefix[start].Set(kOfferClosed);
  SpecialOfferDisabled.Raise(true);
  if (local) ResetLocalOffer(true);
}

void DataManager::setPlayerTypeCounter(int deaths) {
  if (playerType() == PlayerType::NotBuyer) return;
  if (deaths >= playerTypeCounterMax()) setPlayerType(PlayerType::NotBuyer);
  Keys::playerTypeCounter.Set(deaths);
}

void DataManager::CountPlayerDeath(int dValue) {
  setPlayerTypeCounter(LimitedSum(playerTypeCounter(), dValue));
}

bool DataManager::videoAdsEnabledForUser() {
  if (playerType() != PlayerType::Undefined) return playerType() != PlayerType::Buyer;
  return testIapMonetization() ? testUserIndex() == kTestGroupWithVideos : playerUndefinedType();
}

int DataManager::testUserIndex() {
  if (Keys::testUserIndex.Get() == 0) {
    Keys::testUserIndex.Set(1 + engine::Service<engine::Random>().Range(0, kTestGroups));
  }
  return Keys::testUserIndex.Get();
}

bool DataManager::canShowRefillPopup() const {
  const int count = outOfEnergyCount();
  return count > 0 && GetIntFromLineWithIndex(Keys::showRefillMap.Get(), count - 1, false) > 0;
}

bool DataManager::ShowRateUsAfterLevel(int pLevel) const {
  return !rateUsDone() && Keys::rateUsMap.Item(pLevel - 1) > 0;
}

}  // namespace game
