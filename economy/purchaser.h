#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace game {

struct IapInfo {
  std::string productId;
  std::string headerKey;  // text keys of its name and description
  std::string descriptionKey;
  bool consumable = false;
};

// The door to a phone's store. None is attached here: it knows no prices and refuses to buy or restore.
class Purchaser : public engine::Component {
 public:
  static inline engine::Handle<Purchaser> Instance;  // set when one is created

  std::vector<IapInfo> iapsInfo;  // by product index

  // Empty for an unknown product.
  std::string ProductHeaderKey(int ind) const;
  std::string ProductDescriptionKey(int ind) const;

  // The price as the store writes it.
  virtual std::optional<std::string> ProductCost(int /*ind*/) const { return std::nullopt; }
  // Both answer whether the store took the request on; its outcome then reaches DataManager's Iap callbacks.
  virtual bool BuyProduct(int /*ind*/) { return false; }
  virtual bool RestorePurchases() { return false; }

 private:
  void Awake() override;
  IapInfo Product(int ind) const;
};

}  // namespace game
