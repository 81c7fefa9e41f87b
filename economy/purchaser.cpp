#include "economy/purchaser.h"

#include "ads/publisher/my_game_call_sdk.h"

namespace game {

void Purchaser::Awake() {
  Instance = this;
  // The store's object is made once per launch, so the publisher's plug-in is started here.
  MyGameCallSDK::Instance().InitSDK();
}

std::string Purchaser::ProductHeaderKey(int ind) const {
  return Product(ind).headerKey;
}

std::string Purchaser::ProductDescriptionKey(int ind) const {
  return Product(ind).descriptionKey;
}

IapInfo Purchaser::Product(int ind) const {
  return ind >= 0 && ind < std::ssize(iapsInfo) ? iapsInfo[ind] : IapInfo();
}

}  // namespace game
