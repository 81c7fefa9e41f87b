#include "economy/purchaser.h"

namespace game {

void Purchaser::Awake() {
  Instance = this;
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
