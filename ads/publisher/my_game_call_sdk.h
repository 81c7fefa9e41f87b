#pragma once

#include "ads/publisher/game_call_sdk.h"

namespace game {

// The game's bridge: it reads the channel configuration at start, starts the periodic interstitial and the
// usage reports once the plug-in is up, and pays the rate page's reward.
class MyGameCallSDK final : public GameCallSDK {
 public:
  // Made on first use; survives scene loads.
  static MyGameCallSDK& Instance();

  void ShowNativeAd(MyAdID id, const PosJson& ad, const ButtonPosJson& button) override;
  engine::Vec2 UiPosToScreenPos(const engine::RectTransform& rect) override;
  float CalculateNativeAdjustor() override;
  void InitSDK() override;
  void InitSucced() override;
  void SDKCallApp(std::string_view text) override;
};

}  // namespace game
