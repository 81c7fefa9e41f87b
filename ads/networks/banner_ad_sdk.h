#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace game {

// A banner ad SDK, where the platform has one: an engine service. Linux has none. Its events may come from
// the SDK's own thread.
class BannerAdSdk {
 public:
  enum class Position { TopCenter, BottomCenter };

  virtual ~BannerAdSdk() = default;
  virtual void PrepareBanners(std::span<const std::string> unitIds) = 0;
  virtual void CreateBanner(std::string_view unitId, Position position) = 0;
  virtual void ShowBanner(std::string_view unitId, bool shown) = 0;
  virtual void DestroyBanner(std::string_view unitId) = 0;

  engine::Event<float> OnLoaded;  // the banner's height
  engine::Event<std::string_view> OnFailed;
  engine::Event<> OnClicked;
  engine::Event<> OnExpanded;
  engine::Event<> OnCollapsed;
};

// An analytics SDK, where the platform has one: an engine service. Linux has none.
class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Start(std::string_view apiKey, bool ownLogging) = 0;
  virtual void StartSession() = 0;
};

}  // namespace game
