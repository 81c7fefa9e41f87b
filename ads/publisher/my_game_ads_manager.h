#pragma once

#include "ads/publisher/my_ads_manager.h"

namespace game {

// The game's publisher facade.
class MyGameAdsManager final : public MyAdsManager {
 public:
  // Made on first use.
  static MyGameAdsManager& Instance();

  void StartFiftyAdShow() override;
};

}  // namespace game
