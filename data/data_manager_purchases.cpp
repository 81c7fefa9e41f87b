#include "ads/ads_manager.h"
#include "ads/plugin_manager.h"
#include "data/data_manager.h"
#include "data/store_screen_role.h"
#include "economy/purchaser.h"

namespace game {
namespace {

constexpr std::array kCoinPacks = {Keys::rcPackOfCoinsValue0, Keys::rcPackOfCoinsValue1,
                                   Keys::rcPackOfCoinsValue2, Keys::rcPackOfCoinsValue3,
                                   Keys::rcPackOfCoinsValue4, Keys::rcPackOfCoinsValue5};
constexpr int kDoubleCoinsProduct = 6;
constexpr int kNoAdsProduct = 7;
constexpr int kSpecialOfferProduct = 8;
constexpr float kUsualRevenueShare = 0.7f;

// The store may answer while no screen exists.
void ShowLoadingOverlay(bool show) {
  if (StoreScreenRole* screens = StoreScreenRole::current()) screens->ShowLoadingOverlay(show);
}

}  // namespace

std::optional<std::string> DataManager::IapPrice(int product) const {
  return Purchaser::Instance ? Purchaser::Instance->ProductCost(product) : std::nullopt;
}

std::string DataManager::IapNameKey(int product) const {
  return Purchaser::Instance ? Purchaser::Instance->ProductHeaderKey(product) : std::string();
}

std::string DataManager::IapDescriptionKey(int product) const {
  return Purchaser::Instance ? Purchaser::Instance->ProductDescriptionKey(product) : std::string();
}

void DataManager::IapPurchase(int product) {
  ShowLoadingOverlay(true);
  if (!Purchaser::Instance || !Purchaser::Instance->BuyProduct(product)) {
    specialOfferPurchasing_ = false;  // else the next coin pack would be delivered as the offer
    ShowLoadingOverlay(false);
  }
}

void DataManager::IapRestore() {
  ShowLoadingOverlay(true);
  if (!Purchaser::Instance || !Purchaser::Instance->RestorePurchases()) ShowLoadingOverlay(false);
}

void DataManager::IapPurchased(int product, float price, std::string_view currency) {
  ShowLoadingOverlay(false);
  {
    const auto delivery = BeginTransaction();  // the store has been paid
    if (ProcessPurchase(product)) {
      if (StoreScreenRole* screens = StoreScreenRole::current()) screens->PlayBuySound();
      setPlayerType(PlayerType::Buyer);
      setPlayerTypeCounter(0);
    }
  }
  OnIapPurchased.Raise(product);
  if (price > 0 && !currency.empty()) {
    PluginManager::Instance()->TrackPurchase(trackRevenue() ? price * trackRevenueFactorA() : price, currency,
                                             true);
    AdsManager::Instance()->TrackPurchase(price, currency);
  }
}

void DataManager::IapPurchaseFailed(int /*product*/) {
  specialOfferPurchasing_ = false;
  ShowLoadingOverlay(false);
}

void DataManager::IapRestored(int product) {
  ProcessPurchase(product);
  OnIapPurchased.Raise(product);
}

void DataManager::IapRestoringFinish() {
  ShowLoadingOverlay(false);
  OnIapRestored.Raise(0);
}

bool DataManager::ProcessPurchase(int product) {
  const bool isCoinPack = product >= 0 && product < std::ssize(kCoinPacks);
  if (isCoinPack && specialOfferPurchasing_) {
    specialOfferPurchasing_ = false;  // the offer is charged as a coin pack
    DeliverSpecialOffer();
  } else if (isCoinPack) {
    setCoinsCount(LimitedSum(coinsCount(), kCoinPacks[product].Get()));
  } else if (product == kDoubleCoinsProduct) {
    setRcDoubleCoinsPurchased(true);
  } else if (product == kNoAdsProduct) {
    setRcNoAdsPurchased(true);
  } else if (product == kSpecialOfferProduct) {
    DeliverSpecialOffer();
  } else {
    return false;
  }
  return true;
}

void DataManager::DeliverSpecialOffer() {
  const engine::Preferences::Transaction together(PreferenceStore());
  setCoinsCount(LimitedSum(coinsCount(), specialOfferCoins()));
  setFreeSpins(LimitedSum(freeSpins(), specialOfferSpins()));
  DisableSpecialOffer();
}

void DataManager::setRcNoAdsPurchased(bool owned) {
  Keys::rcNoAdsPurchased.Set(owned);
  if (owned) AdsManager::Instance()->CancelBanner();
}

float DataManager::trackRevenueFactorA() const {
  return Keys::trackRevenueFactorA.Get(kUsualRevenueShare);
}

float DataManager::trackRevenueFactorI() const {
  return Keys::trackRevenueFactorI.Get(kUsualRevenueShare);
}

}  // namespace game
