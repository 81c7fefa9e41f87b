/*
 * Turns a network id from the settings into a newly built adapter by comparing it with the known
 * ids one after another. Each adapter receives the network's parameters through its constructor.
 * Some also need the handler name, an SDK looked up among the engine services, or the settings
 * themselves.
 */
#include "ads/network_factory.h"

#include "ads/ad_keys.h"
#include "ads/crosspromo/network_quillorn.h"
#include "ads/networks/network_ad_colony.h"
#include "ads/networks/network_applovin.h"
#include "ads/networks/network_appodeal.h"
#include "ads/networks/network_apps_flyer.h"
#include "ads/networks/network_engine_ads.h"
#include "ads/networks/network_facebook.h"
#include "ads/networks/network_flurry.h"
#include "ads/networks/network_google.h"
#include "ads/networks/network_mopub.h"
#include "ads/networks/network_tapjoy.h"
#include "engine/core/service.h"

namespace game {
namespace {

// The scene object that the plug-ins of these networks would answer.
constexpr std::string_view kHandler = "AdsManager";

}  // namespace

std::unique_ptr<AdNetwork> MakeNetwork(std::string_view id, std::span<const NetworkParams> params,
                                       const AdsSettings& settings) {
  // This adapter goes on reading the settings later, so the object passed in has to outlive it.
  if (id == AdNetworkName::quillo) return std::make_unique<NetworkQuillorn>(settings, params);
  if (id == AdNetworkName::adColony) return std::make_unique<NetworkAdColony>(params);
  if (id == AdNetworkName::applovin) return std::make_unique<NetworkApplovin>(kHandler, params);
  if (id == AdNetworkName::appodeal) return std::make_unique<NetworkAppodeal>(params);
  if (id == AdNetworkName::appsflyer) return std::make_unique<NetworkAppsFlyer>(params);
  if (id == AdNetworkName::engineAds) return std::make_unique<NetworkEngineAds>(params);
  if (id == AdNetworkName::facebook) return std::make_unique<NetworkFacebook>(kHandler, params);
  // FindService gives null where the platform has no such SDK; the adapter tests the pointer
  // before it starts anything.
  if (id == AdNetworkName::flurry)
    return std::make_unique<NetworkFlurry>(params, engine::FindService<AnalyticsSdk>());
  if (id == AdNetworkName::google) return std::make_unique<NetworkGoogle>(params);
  // Without the SDK this adapter is still built, but it reports no banner as available.
  if (id == AdNetworkName::mopub)
    return std::make_unique<NetworkMopub>(params, engine::FindService<BannerAdSdk>());
  if (id == AdNetworkName::tapjoy) return std::make_unique<NetworkTapjoy>(params);
  return nullptr;
}

}  // namespace game
