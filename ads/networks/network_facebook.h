/*
 * Keeps one placement id each for image, video and banner. The three set-up calls pass their own
 * field to a shared helper, which checks and stores the id. No flag blocks a repeat, so a later
 * valid id replaces the earlier one.
 */
#pragma once

#include "ads/ad_network.h"

namespace game {

// An ad network. No ad service stands behind it here.
class NetworkFacebook final : public AdNetwork {
 public:
  NetworkFacebook(std::string_view handlerName, std::span<const NetworkParams> params)
      : handler(handlerName) {
    Initialize(params);
  }

  void InitImage(std::span<const std::string> parameters) override {
    Placement(imageId, "image", parameters);
  }
  void InitVideo(std::span<const std::string> parameters) override {
    Placement(videoId, "video", parameters);
  }
  void InitBanner(std::span<const std::string> parameters) override {
    Placement(bannerId, "banner", parameters);
  }
  void CancelBanner() override { DebugLog("CancelBanner"); }
  std::string_view Name() const override { return "NetworkFacebook"; }

  std::string handler;
  std::string imageId;
  std::string videoId;
  std::string bannerId;
  bool imageLoaded = false;
  bool videoLoaded = false;
  bool bannerLoaded = false;

 private:
  void Placement(std::string& id, std::string_view kind, std::span<const std::string> parameters) {
    const std::string given = parameters.empty() ? std::string() : parameters[0];
    // Missing and empty ids end here alike, before the assignment, so a failed call keeps the id
    // stored earlier.
    if (given.empty()) return DebugLog("Init " + std::string(kind) + " failed: no placement id");
    id = given;
    DebugLog("Init " + std::string(kind) + ": " + id);
  }
};

}  // namespace game
