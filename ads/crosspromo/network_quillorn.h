#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ads/ad_network.h"
#include "ads/ads_settings.h"
#include "engine/core/handle.h"

namespace game {

class QLImageController;

// Our own cross-promotion: the pictures of the settings' items, chosen by place rules, limits, priority and
// a chance cycle, kept in the cache folder and shown full-screen or in a corner.
class NetworkQuillorn final : public AdNetwork {
 public:
  // Reads the items from `settings` at each ask, so a new settings text takes effect at once.
  NetworkQuillorn(const AdsSettings& settings, std::span<const NetworkParams> params);
  ~NetworkQuillorn() override;

  void InitImage(std::span<const std::string> parameters) override;
  void InitCorner(std::span<const std::string> parameters) override;
  bool IsAdAvailable(std::string_view place, std::string_view kind, bool incrementRuns) override;
  bool PlayAd(std::string_view place, std::string_view kind, const SettingsMap& parameters) override;
  void CancelAds() override;
  std::string_view LogsColor() const override { return "magenta"; }
  std::string_view Name() const override { return "NetworkQuillorn"; }
  void ResetAllSettings() {}

  // The item to show, or null.
  const SettingsMap* HasQlItemToShow(std::string_view kind, std::string_view place, bool requireFile,
                                     bool incrementRuns);
  bool ShowQlItem(std::string_view kind, std::string_view place, const SettingsMap& parameters);
  void QlItemClosed(QLImageController& controller, bool clicked);
  // "+place" includes, "-place" excludes; a rule without a sign includes nothing.
  static bool FitPlusMinus(std::string_view place, std::span<const std::string_view> rules);
  void DownloadImage(const SettingsMap& item);
  void DownloadImages(std::span<const SettingsMap* const> items);
  // The address with the item's tracking tokens, or the global ones.
  std::string AddressWithTokens(std::string address, const SettingsMap& item) const;

  std::vector<engine::Handle<QLImageController>> qlItems;  // on screen, oldest first

 private:
  const std::vector<SettingsMap>* Items(std::string_view kind) const;
  std::string Global(std::string_view key) const;
  void Block(const SettingsMap& item, std::string_view place, bool clicked);

  const AdsSettings& settings_;
};

}  // namespace game
