/*
 * Builds the rights-holder notice from the channel's configuration and fetches the pictures that
 * go with it. SetConfig stores the configuration, decodes the logo from the plug-in's pieces and
 * starts a web request for the age rating. Update picks that answer up on a later frame, so
 * m_CurAgeCfg and m_AgeSprite are filled some time after SetConfig has returned. Instance and
 * GetCopyright share one static handle, but only Instance creates the component.
 */
#include "ads/publisher/channel_manager.h"

#include "ads/publisher/publisher_plugin.h"
#include "data/log.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprites.h"
#include "engine/services/crypto.h"

namespace game {
namespace {

engine::Handle<ChannelManager>& CurrentHandle() {
  static engine::Handle<ChannelManager> channel;
  return channel;
}

// The logo is small; a bigger answer is no logo.
constexpr engine::PictureLimits kLogoLimits{1 << 20, 1024};

}  // namespace

ChannelManager& ChannelManager::Instance() {
  if (!CurrentHandle()) {
    engine::GameObject& object = engine::NewObject("ChannelManager");
    engine::DontDestroyOnLoad(object);
    CurrentHandle() = object.AddComponent<ChannelManager>();
  }
  return *CurrentHandle();
}

std::string ChannelManager::GetCopyright(bool oneLine) {
  // Reads the handle and not Instance(), so asking for the notice creates no scene object.
  ChannelManager* channel = CurrentHandle().get();
  if (!channel || !channel->m_CurChannelCfg) {
    Log::Error("ChannelManager: no channel configuration for the rights-holder notice");
    return {};
  }
  const AppConfig& config = *channel->m_CurChannelCfg;
  const std::pair<const char*, const std::string*> fields[] = {
      {"著作权人：", &config.ZZQR}, {"出版单位：", &config.CBDW}, {"登记号：", &config.RZDJNum},
      {"审批文号：", &config.SPWH}, {"出版物号：", &config.CBWH},
  };
  std::string text;
  int written = 0;
  for (const auto& [label, value] : fields) {
    // Empty fields are not counted, so the line break follows the second field written: with CBDW
    // empty, ZZQR and RZDJNum share the first line.
    if (value->empty()) continue;
    // Two lines: the holder and the publisher first, the numbers after.
    if (written > 0) text += !oneLine && written == 2 ? "\n" : "  ";
    text.append(label).append(*value);
    ++written;
  }
  channel->m_Copyright = text;
  return text;
}

void ChannelManager::SetConfig(const AppConfig& config, int logoHeight, int logoWidth) {
  m_CurChannelCfg = config;
  m_LogoHeight = logoHeight;
  m_LogoWidth = logoWidth;

  if (auto* plugin = engine::FindService<PublisherPlugin>()) {
    std::string joined;
    for (const std::string& piece :
         plugin->AppCallIOSBackAppIdCpIdArray().value_or(std::vector<std::string>{}))
      joined += piece;
    if (!joined.empty()) {
      const std::optional<std::string> file = engine::DecodeBase64(joined);
      // The pieces are decoded as one base64 text, so they are joined first. A failure in either
      // decoding step leaves m_GameLogo empty.
      m_GameLogo = file ? engine::DecodePicture(*file, kLogoLimits) : std::nullopt;
      if (!m_GameLogo) engine::LogWarning("ChannelManager: the channel's logo is no picture");
    }
  }
  if (!config.AGEURL.empty()) ageRequest_ = engine::Service<engine::WebClient>().Get(config.AGEURL);
}

void ChannelManager::Update() {
  if (!ageRequest_ || !ageRequest_->done) return;
  // Moving the pointer out leaves ageRequest_ null, so an answer is handled once, a failed one
  // included.
  const std::shared_ptr<const engine::WebRequest> request = std::move(ageRequest_);
  if (!request->succeeded()) return engine::LogWarning("ChannelManager: no age rating: " + request->error);
  m_CurAgeCfg = AgeConfig::Parse(request->body);
  if (!m_CurAgeCfg) return engine::LogWarning("ChannelManager: the age rating is not a JSON object");
  // The rating picks the sprite by name: age 12 loads "AgeSprite/age_12".
  if (auto* sprites = engine::FindService<engine::Sprites>())
    m_AgeSprite = sprites->Load("AgeSprite/age_" + std::to_string(m_CurAgeCfg->data.age));
}

}  // namespace game
