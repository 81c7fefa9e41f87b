/*
 * Shows the rating page, opens the rating and gives the mask once it is confirmed. The calls run
 * ShowHaoPingPage, ClickHaoPing, Reward; bClickHaoPing carries the pending reward between the last
 * two, and the saved key keeps the page from returning after a click.
 */
#include "ads/publisher/demo_hao_ping_controller.h"

#include "ads/publisher/dialog_mgr.h"
#include "ads/publisher/my_game_ads_manager.h"
#include "ads/publisher/my_game_call_sdk.h"
#include "data/data_manager.h"
#include "engine/services/preferences.h"

namespace game {
namespace {

constexpr std::string_view kRewardToast = "好评成功，奖励已下发";

}  // namespace

void DemoHaoPingController::ShowHaoPingPage() {
  if (isFirst || !MyGameAdsManager::FeatureEnabled(PublisherCodes::kRatePage)) return;
  if (engine::Service<engine::Preferences>().GetInt(kAskedToRateKey) != 0) return;
  isFirst = true;
  m_page->SetActive(true);
}

void DemoHaoPingController::ClickHaoPing() {
  MyGameCallSDK::Instance().AppCallSDK(PublisherCodes::kOpenRating);
  bClickHaoPing = true;
  engine::Service<engine::Preferences>().SetInt(kAskedToRateKey, 1);
}

void DemoHaoPingController::Reward() {
  if (!bClickHaoPing) return;
  // Cleared before the mask is given, so a second confirmation of the same click gives nothing.
  bClickHaoPing = false;
  if (DialogMgr::_Instance) DialogMgr::_Instance->ShowDialog(kRewardToast);
  DataManager::Instance()->PurchaseMask(kRewardMask);
  m_page->SetActive(false);
}

}  // namespace game
