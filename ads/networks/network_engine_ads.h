/*
 * Keeps the game id and placements of a video network and refuses every request to play. Tracking
 * and video set-up have a flag each, so both can take effect once, in either order, and the game
 * id of the later one stays.
 */
#pragma once

#include "ads/ad_keys.h"
#include "ads/ad_network.h"

namespace game {

// The engine maker's video network. No ad service stands behind it here, so its videos are never there.
class NetworkEngineAds final : public AdNetwork {
 public:
  explicit NetworkEngineAds(std::span<const NetworkParams> params) { Initialize(params); }

  void InitTracking(std::span<const std::string> parameters) override {
    if (trackingConfigured || parameters.empty()) return;
    gameId = parameters[0];
    trackingConfigured = true;
  }
  void InitVideo(std::span<const std::string> parameters) override {
    if (configured) return;
    const std::string given = parameters.empty() ? std::string() : parameters[0];
    // A missing id and an empty one end here alike, before the flag is set, so a later call can
    // try again.
    if (given.empty()) return DebugLog("Init Video failed: no game id");
    gameId = given;
    // A list of "42", "a", "b" gives game id 42 and placements a and b.
    placements.assign(parameters.begin() + 1, parameters.end());
    DebugLog("Init Video: " + gameId + ", test mode " + (enableTestMode ? "enabled" : "disabled"));
    configured = true;
  }
  bool PlayAd(std::string_view, std::string_view kind, const SettingsMap&) override {
    if (kind == AdType::video) DebugLog("Can't Play Video, Not Available");
    return false;
  }
  std::string_view Name() const override { return "NetworkEngineAds"; }

  std::string gameId;
  std::vector<std::string> placements;
  int placementIndex = 0;
  bool configured = false;
  bool trackingConfigured = false;
};

}  // namespace game
