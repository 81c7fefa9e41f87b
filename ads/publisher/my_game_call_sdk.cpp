#include "ads/publisher/my_game_call_sdk.h"

#include <sstream>

#include "ads/publisher/publisher_plugin.h"
#include "engine/core/scene.h"

namespace game {
namespace {

// What the plug-in expects in place of an argument.
constexpr std::string_view kNoArgument = "strNull";

}  // namespace

MyGameCallSDK& MyGameCallSDK::Instance() {
  static engine::Handle<MyGameCallSDK> instance;
  if (!instance) {
    instance = engine::NewObject("GameCallSDK").AddComponent<MyGameCallSDK>();
    engine::DontDestroyOnLoad(instance->gameObject());
  }
  return *instance;
}

void MyGameCallSDK::AppCallSDK(std::string_view code) {
  if (auto* plugin = engine::FindService<PublisherPlugin>())
    plugin->AppCallIOS(code, kNoArgument, kNoArgument);
}

std::vector<std::string> MyGameCallSDK::AppCallSDKReturnString(std::string_view code) {
  std::vector<std::string> fields;
  if (auto* plugin = engine::FindService<PublisherPlugin>()) {
    std::istringstream answer(plugin->AppCallIOSBackString(code, kNoArgument, kNoArgument).value_or(""));
    for (std::string field; std::getline(answer, field, ',');) fields.push_back(field);
  }
  if (fields.empty()) fields.emplace_back("0");
  return fields;
}

}  // namespace game
