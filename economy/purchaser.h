#pragma once

#include <optional>
#include <string>
#include <string_view>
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

  // Each store id is the application's store package name followed by one of these.
  static constexpr std::string_view iapCoinPack0 = ".iap.p0";
  static constexpr std::string_view iapCoinPack1 = ".iap.p1";
  static constexpr std::string_view iapCoinPack2 = ".iap.p2";
  static constexpr std::string_view iapCoinPack3 = ".iap.p3";
  static constexpr std::string_view iapCoinPack4 = ".iap.p4";
  static constexpr std::string_view iapCoinPack5 = ".iap.p5";
  static constexpr std::string_view iapDoubleCoins = ".iap.dc";
  static constexpr std::string_view iapRemoveAds = ".iap.ra";
  static constexpr std::string_view iapSpecialOffer = ".iap.so";

  std::vector<IapInfo> iapsInfo;  // by product index

  // Empty for an unknown product.
  std::string ProductHeaderKey(int ind) const;
  std::string ProductDescriptionKey(int ind) const;

  // The price as the store writes it.
  virtual std::optional<std::string> ProductCost(int /*ind*/) const { return std::nullopt; }
  virtual std::optional<std::string> ProductCost(std::string_view /*productId*/) const { return std::nullopt; }
  // Both answer whether the store took the request on; its outcome then reaches DataManager's Iap callbacks.
  virtual bool BuyProduct(int /*ind*/) { return false; }
  virtual bool BuyProduct(std::string_view /*productId*/) { return false; }
  virtual bool RestorePurchases() { return false; }
  virtual bool IsInitialized() const { return false; }
  // No store to reach from here.
  virtual void InitializePurchasing() {}
  // The store's own log line; it logs nothing in this edition.
  void LogBlue(std::string_view /*text*/) const {}

 private:
  void Awake() override;
  IapInfo Product(int ind) const;
};

}  // namespace game
