/*
 * Sorts a network's settings entries to the matching Init hooks and passes banner changes on to
 * the listeners. A banner event carries the adapter itself, not a position, so the adapter must
 * set bannerState before it calls AdBannerShown or AdBannerHidden.
 */
#include "ads/ad_network.h"

#include "ads/ad_keys.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/application.h"

namespace game {

void AdNetwork::Initialize(std::span<const NetworkParams> params) {
  for (const NetworkParams& entry : params) {
    if (entry.type == AdType::image) {
      InitImage(entry.parameters);
    } else if (entry.type == AdType::video) {
      InitVideo(entry.parameters);
    } else if (entry.type == AdType::banner) {
      InitBanner(entry.parameters);
    } else if (entry.type == AdType::corner) {
      InitCorner(entry.parameters);
    } else if (entry.type == AdType::tracking) {
      InitTracking(entry.parameters);
    }
  }
}

void AdNetwork::AdBannerShown(int position) {
  DebugLog("AdBannerShown bPosition: " + std::to_string(position));
  OnAdBannerChanged.Raise(*this);
}

void AdNetwork::AdBannerHidden() {
  DebugLog("AdBannerHidden");
  OnAdBannerChanged.Raise(*this);
}

void AdNetwork::DebugLog(std::string_view text) const {
  // The lookup may give null, for instance before there is an Application; the text is then
  // dropped.
  const engine::Application* application = engine::FindService<engine::Application>();
  if (application && application->debugBuild) engine::LogInfo(std::string(Name()) + ": " + std::string(text));
}

}  // namespace game
