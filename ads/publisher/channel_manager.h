#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ads/publisher/publisher_records.h"
#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/services/picture.h"
#include "engine/services/web_client.h"

namespace game {

// The publisher's channel configuration: the rights-holder notice, the channel's logo and its age rating.
// Made on first use on the scene object "ChannelManager"; survives scene loads.
class ChannelManager : public engine::Component {
 public:
  static ChannelManager& Instance();

  // The rights-holder notice; "" without a configuration or without any of its fields.
  static std::string GetCopyright(bool oneLine);

  // Keeps the configuration, decodes the logo the plug-in gives and asks the age-rating address.
  void SetConfig(const AppConfig& config, int logoHeight, int logoWidth);

  std::optional<AppConfig> m_CurChannelCfg;
  std::string m_Copyright;
  std::optional<engine::Picture> m_GameLogo;
  std::optional<AgeConfig> m_CurAgeCfg;
  engine::Sprite m_AgeSprite;
  int m_LogoHeight = 0;
  int m_LogoWidth = 0;

 private:
  void Update() override;

  std::shared_ptr<const engine::WebRequest> ageRequest_;
};

}  // namespace game
