#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "ads/ad_network.h"
#include "ads/ads_settings.h"

namespace game {

// The adapter of a network id of the settings, with the parameters of its sources; nothing for an unknown
// id. The cross-promotion adapter reads the settings' items as they are at each ask.
std::unique_ptr<AdNetwork> MakeNetwork(std::string_view id, std::span<const NetworkParams> params,
                                       const AdsSettings& settings);

}  // namespace game
