/*
 * Drives the ad manager by hand from a scene: its buttons ask for an ad at a fixed place or
 * cancel, and the manager's events are written to the log. Awake requests the settings, Start
 * subscribes and OnDestroy takes the subscriptions back. A button pressed before the settings have
 * arrived gets no ad.
 */
#include "ads/ads_managet_test.h"

#include <cstdio>
#include <string>

#include "ads/ad_place.h"
#include "ads/ads_manager.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"

namespace game {

void AdsManagetTest::Awake() {
  AdsManager::Instance()->UpdateSettings();
}

void AdsManagetTest::Start() {
  AdsManager& ads = *AdsManager::Instance();
  ads.OnPlaceStarted.Subscribe(this, &AdsManagetTest::OnAdPlaceStarted);
  ads.OnPlaceFinished.Subscribe(this, &AdsManagetTest::OnAdPlaceFinished);
  ads.OnBannerStarted.Subscribe(this, &AdsManagetTest::OnBannerStarted);
  ads.OnBannerFinished.Subscribe(this, &AdsManagetTest::OnBannerFinished);
  subscribed_ = true;
}

void AdsManagetTest::OnDestroy() {
  // The manager may have gone first, as the application ends.
  AdsManager* ads = engine::FindObjectOfType<AdsManager>();
  // subscribed_ is still false when the object goes before its Start has run.
  if (!subscribed_ || !ads) return;
  // The manager can outlive this object and would otherwise call handlers of a destroyed one.
  ads->OnPlaceStarted.Unsubscribe(this, &AdsManagetTest::OnAdPlaceStarted);
  ads->OnPlaceFinished.Unsubscribe(this, &AdsManagetTest::OnAdPlaceFinished);
  ads->OnBannerStarted.Unsubscribe(this, &AdsManagetTest::OnBannerStarted);
  ads->OnBannerFinished.Unsubscribe(this, &AdsManagetTest::OnBannerFinished);
}

void AdsManagetTest::BtnCornerPressed() {
  // A corner raises no OnPlaceStarted, so a successful start leaves no line from the handlers
  // here.
  AdsManager::Instance()->StartAdAtPlace(AdPlace::cornerGameOver);
}

void AdsManagetTest::BtnVideoPressed() {
  AdsManager::Instance()->StartAdAtPlace(AdPlace::showVideo);
}

void AdsManagetTest::BtnImagePressed() {
  // The place, not the button, settles the kind of ad: gameOver shows whatever its sources in the
  // settings offer.
  AdsManager::Instance()->StartAdAtPlace(AdPlace::gameOver);
}

void AdsManagetTest::BtnBannerPressed() {
  AdsManager::Instance()->StartAdAtPlace(AdPlace::banner);
}

void AdsManagetTest::BtnCancelAllPressed() {
  AdsManager::Instance()->CancelAllAds();
}

void AdsManagetTest::BtnCancelBannerPressed() {
  AdsManager::Instance()->CancelBanner();
}

void AdsManagetTest::OnAdPlaceStarted(std::string_view place) {
  engine::LogInfo("OnAdPlaceStarted: " + std::string(place));
}

void AdsManagetTest::OnAdPlaceFinished(std::string_view place) {
  engine::LogInfo("OnAdPlaceFinished: " + std::string(place));
}

void AdsManagetTest::OnBannerStarted(int, float aspect) {
  char text[32];
  // Rounds to two decimals, so a share of 0.078 is logged as 0.08.
  std::snprintf(text, sizeof text, "%.2f", aspect);
  engine::LogInfo("OnBannerStarted: " + std::string(text));
}

void AdsManagetTest::OnBannerFinished(int) {
  engine::LogInfo("OnBannerFinished");
}

}  // namespace game
