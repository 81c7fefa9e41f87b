/*
 * Shows one banner at a time through the SDK and reports it only once it has loaded. PlayAd picks
 * a random unit and requests it; the loaded event shows it, and the failed event may request
 * again. shownUnitId is set from the request on and blocks a second one, while bannerState stays 0
 * until the banner is shown, then is 1 for position 0 and -1 for others.
 */
#include "ads/networks/network_mopub.h"

#include "ads/ad_keys.h"
#include "data/string_ext.h"
#include "engine/core/engine.h"
#include "engine/services/random.h"

namespace game {

// The SDK pointer is set before Initialize runs, since InitBanner reads it.
NetworkMopub::NetworkMopub(std::span<const NetworkParams> params, BannerAdSdk* sdk) : sdk_(sdk) {
  Initialize(params);
}

NetworkMopub::~NetworkMopub() {
  // The SDK does not belong to this object, and its events refer to it, so they have to let go of
  // it here.
  if (!sdk_) return;
  sdk_->OnLoaded.Unsubscribe(this, &NetworkMopub::OnBannerLoaded);
  sdk_->OnFailed.Unsubscribe(this, &NetworkMopub::OnBannerFailed);
  sdk_->OnClicked.Unsubscribe(this, &NetworkMopub::OnBannerClicked);
  sdk_->OnExpanded.Unsubscribe(this, &NetworkMopub::OnBannerExpanded);
  sdk_->OnCollapsed.Unsubscribe(this, &NetworkMopub::OnBannerCollapsed);
}

int& NetworkMopub::failureAllowance() {
  static std::uint64_t launch = 0;
  static int left = kFailureAllowance;
  // A changed launch id restores the full 2 attempts. Until then all instances share the count,
  // and a loaded banner does not refill it.
  if (launch != engine::Engine::launchId()) {
    launch = engine::Engine::launchId();
    left = kFailureAllowance;
  }
  return left;
}

void NetworkMopub::InitBanner(std::span<const std::string> parameters) {
  DebugLog("Init Banner parameters count: " + std::to_string(parameters.size()));
  if (parameters.empty()) DebugLog("Init Banner failed: no ad unit");
  adUnitIds.assign(parameters.begin(), parameters.end());
  if (!sdk_) return;
  // Subscribing comes before PrepareBanners, so an event raised while preparing already finds its
  // handler.
  sdk_->OnLoaded.Subscribe(this, &NetworkMopub::OnBannerLoaded);
  sdk_->OnFailed.Subscribe(this, &NetworkMopub::OnBannerFailed);
  sdk_->OnClicked.Subscribe(this, &NetworkMopub::OnBannerClicked);
  sdk_->OnExpanded.Subscribe(this, &NetworkMopub::OnBannerExpanded);
  sdk_->OnCollapsed.Subscribe(this, &NetworkMopub::OnBannerCollapsed);
  sdk_->PrepareBanners(adUnitIds);
}

bool NetworkMopub::IsAdAvailable(std::string_view, std::string_view kind, bool) {
  // Without a banner SDK there is no banner network at all.
  const bool available = kind == AdType::banner && !adUnitIds.empty() && sdk_;
  DebugLog(available ? "Banner is available." : "Banner is NOT available.");
  return available;
}

bool NetworkMopub::PlayAd(std::string_view, std::string_view kind, const SettingsMap& parameters) {
  if (kind != AdType::banner || !shownUnitId.empty() || adUnitIds.empty() || !sdk_) return false;
  const auto position = parameters.find(AdKeys::kPlacePosition);
  bannerPosition = position == parameters.end() ? 0 : StringExt::ToInt(position->second);
  Create();
  return false;
}

void NetworkMopub::Create() {
  // Both callers make sure that the list has units, so the range is not empty.
  shownUnitId = adUnitIds[engine::Service<engine::Random>().Range(0, static_cast<int>(adUnitIds.size()))];
  sdk_->CreateBanner(shownUnitId, bannerPosition == 0 ? BannerAdSdk::Position::TopCenter
                                                      : BannerAdSdk::Position::BottomCenter);
}

void NetworkMopub::OnBannerLoaded(float) {
  // An event that arrives after CancelBanner finds no unit and is ignored, as is one for a banner
  // already up.
  if (bannerState != 0 || shownUnitId.empty()) return;
  sdk_->ShowBanner(shownUnitId, true);
  bannerState = bannerPosition == 0 ? 1 : -1;
  AdBannerShown(bannerPosition);
}

void NetworkMopub::OnBannerFailed(std::string_view error) {
  DebugLog("Banner failed: " + std::string(error));
  if (bannerState != 0) {
    bannerState = 0;
    AdBannerHidden();
  }
  shownUnitId.clear();
  // From a full allowance, the first two failures each request a new banner and the third gives
  // up. shownUnitId is empty by then, so PlayAd can start over.
  if (failureAllowance() <= 0 || adUnitIds.empty()) return;
  --failureAllowance();
  Create();
}

void NetworkMopub::OnBannerClicked() {
  DebugLog("Banner clicked");
}

void NetworkMopub::OnBannerExpanded() {
  DebugLog("Banner expanded");
}

void NetworkMopub::OnBannerCollapsed() {
  DebugLog("Banner collapsed");
}

void NetworkMopub::CancelBanner() {
  DebugLog("CancelBanner");
  if (!shownUnitId.empty() && sdk_) {
    sdk_->ShowBanner(shownUnitId, false);
    sdk_->DestroyBanner(shownUnitId);
  }
  shownUnitId.clear();
  // A banner cancelled before it loaded was not reported as shown, so no hidden report follows.
  if (bannerState == 0) return;
  bannerState = 0;
  AdBannerHidden();
}

void NetworkMopub::UpdateBanner() {
  if (shownUnitId.empty() || bannerState == 0 || !sdk_) return;
  sdk_->ShowBanner(shownUnitId, false);
  sdk_->ShowBanner(shownUnitId, true);
}

}  // namespace game
