/*
 * Gives the game one ads manager, found or created on demand, and clears the bridge's m_FiftyAd
 * once the base start of the periodic interstitial has returned.
 */
#include "ads/publisher/my_game_ads_manager.h"

#include "ads/publisher/my_game_call_sdk.h"
#include "engine/core/scene.h"

namespace game {

MyGameAdsManager& MyGameAdsManager::Instance() {
  if (auto* facade = dynamic_cast<MyGameAdsManager*>(Current())) return *facade;
  return engine::NewObject("MyAdsManager").AddComponent<MyGameAdsManager>();
}

void MyGameAdsManager::StartFiftyAdShow() {
  MyAdsManager::StartFiftyAdShow();
  MyGameCallSDK::Instance().m_FiftyAd = false;
}

}  // namespace game
