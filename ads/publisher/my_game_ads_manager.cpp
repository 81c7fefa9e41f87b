#include "ads/publisher/my_game_ads_manager.h"

#include "ads/publisher/my_game_call_sdk.h"
#include "engine/core/scene.h"

namespace game {

MyGameAdsManager& MyGameAdsManager::Instance() {
  static engine::Handle<MyGameAdsManager> instance;
  if (!instance) instance = engine::NewObject("MyAdsManager").AddComponent<MyGameAdsManager>();
  return *instance;
}

const std::vector<std::string>& MyGameAdsManager::GetAdState(std::string_view id) {
  auto& states = Instance().m_AdState;
  auto state = states.find(id);
  if (state == states.end())
    state = states.emplace(id, MyGameCallSDK::Instance().AppCallSDKReturnString(id)).first;
  return state->second;
}

void MyGameAdsManager::ShowInsertAd(MyAdID id) {
  const std::string code = std::to_string(static_cast<int>(id));
  const std::string& state = GetAdState(code).front();
  if (state == "1" || state == "3") MyGameCallSDK::Instance().AppCallSDK(code);
}

void MyGameAdsManager::OpenPrivacy() {
  MyGameCallSDK::Instance().AppCallSDK(PublisherCodes::kOpenPrivacy);
}

}  // namespace game
