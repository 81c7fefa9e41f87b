#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_keys.h"
#include "ads/ads_manager.h"
#include "data/lists.h"
#include "data/settings.h"
#include "data/string_ext.h"
#include "engine/services/preferences.h"
#include "tests/support/simulation.h"

namespace game {

// A network that has an ad wherever it is told, and notes what it is asked.
class FakeNetwork : public AdNetwork {
 public:
  bool available = true;
  bool plays = true;
  int asked = 0;
  std::vector<std::string> played;  // "place kind"
  std::vector<std::pair<float, std::string>> purchases;
  bool acceptsPurchases = true;

  bool IsAdAvailable(std::string_view, std::string_view, bool) override {
    ++asked;
    return available;
  }
  bool PlayAd(std::string_view place, std::string_view kind, const SettingsMap&) override {
    played.push_back(std::string(place) + " " + std::string(kind));
    return plays;
  }
  bool TrackPurchase(float price, std::string_view currency) override {
    purchases.emplace_back(price, currency);
    return acceptsPurchases;
  }
  std::string_view Name() const override { return "FakeNetwork"; }
};

// The mediation on a fresh launch, with settings signed by the deployment's signing text.
class MediationFixture : public testing::Test {
 protected:
  static AdsManager& ads() { return *AdsManager::Instance(); }
  static engine::Preferences& prefs() { return engine::Service<engine::Preferences>(); }

  // The text with its signature line in front.
  static std::string Signed(const std::string& body) {
    std::string unsignedBody;
    for (const std::string_view line : Tokens(body, "\r\n")) {
      const std::string_view trimmed = Trim(line);
      if (!trimmed.starts_with('#') && !trimmed.starts_with("timestamp")) unsignedBody += line;
    }
    const std::string& key = Settings::Current().signingText;
    return "timestamp " + StringExt::Md5Sum(key + unsignedBody + key) + "\n" + body;
  }

  FakeNetwork& Register(std::string_view id) {
    return static_cast<FakeNetwork&>(ads().RegisterNetwork(id, std::make_unique<FakeNetwork>()));
  }

  bool Read(const std::string& body) { return ads().ParseAdsSettingsWithFileContent(Signed(body)); }

  test::Simulation sim;
};

}  // namespace game
