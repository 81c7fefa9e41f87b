/*
 * Hooks the game into the bridge's life: InitSDK hands over the channel configuration, InitSucced
 * starts the timed ads and usage reports, and SDKCallApp pays the rate page's reward. Each
 * override runs the base step before its own work on the ads manager or the page.
 */
#include "ads/publisher/my_game_call_sdk.h"

#include "ads/publisher/demo_hao_ping_controller.h"
#include "ads/publisher/my_game_ads_manager.h"
#include "engine/core/scene.h"

namespace game {
namespace {

constexpr int kLogoSize = 100;

}  // namespace

MyGameCallSDK& MyGameCallSDK::Instance() {
  if (auto* bridge = dynamic_cast<MyGameCallSDK*>(Current())) return *bridge;
  return engine::NewObject("GameCallSDK").AddComponent<MyGameCallSDK>();
}

void MyGameCallSDK::ShowNativeAd(MyAdID id, const PosJson& ad, const ButtonPosJson& button) {
  GameCallSDK::ShowNativeAd(id, ad, button);
}

engine::Vec2 MyGameCallSDK::UiPosToScreenPos(const engine::RectTransform& rect) {
  return GameCallSDK::UiPosToScreenPos(rect);
}

float MyGameCallSDK::CalculateNativeAdjustor() {
  return GameCallSDK::CalculateNativeAdjustor();
}

void MyGameCallSDK::InitSDK() {
  // Cleared ahead of the base call, so that GameCallSDK::InitSDK runs with the flag already false.
  bGameEDITOR = false;
  GameCallSDK::InitSDK();
  MyGameAdsManager::Instance().InitAPPConfig("", "", kLogoSize, kLogoSize);
}

void MyGameCallSDK::InitSucced() {
  GameCallSDK::InitSucced();
  MyGameAdsManager& ads = MyGameAdsManager::Instance();
  ads.StartFiftyAdShow();
  ads.StartRepeatReportData();
}

void MyGameCallSDK::SDKCallApp(std::string_view text) {
  GameCallSDK::SDKCallApp(text);
  // Only the text before the first '|' is compared, so "151" and "151|x" both pass while "1510"
  // does not; without a '|', substr takes the whole text.
  if (text.substr(0, text.find('|')) != PublisherCodes::kRateReward) return;
  if (DemoHaoPingController* page = DemoHaoPingController::Instance.get(); page && page->bClickHaoPing)
    page->Reward();
}

}  // namespace game
