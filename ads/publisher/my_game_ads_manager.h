#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/publisher/publisher_codes.h"
#include "engine/core/game_object.h"

namespace game {

// The screens' way to the publisher's ads. Made on first use.
class MyGameAdsManager : public engine::Component {
 public:
  static MyGameAdsManager& Instance();

  // The state fields of an ad or a feature; never empty. The plug-in is asked once per id.
  static const std::vector<std::string>& GetAdState(std::string_view id);
  // Whether the publisher has switched a feature (not an ad) on.
  static bool FeatureEnabled(std::string_view code) { return GetAdState(code).front() == "1"; }

  // Asks for the interstitial at once if it is available.
  void ShowInsertAd(MyAdID id);
  void OpenPrivacy();

 private:
  std::map<std::string, std::vector<std::string>, std::less<>> m_AdState;
};

}  // namespace game
