#include "ads/publisher/demo_hao_ping_controller.h"

#include "ads/publisher/my_game_ads_manager.h"
#include "engine/services/preferences.h"

namespace game {
namespace {

constexpr std::string_view kAskedToRateKey = "HaveClickHaoPing";

}  // namespace

void DemoHaoPingController::ShowHaoPingPage() {
  if (shown_ || !MyGameAdsManager::FeatureEnabled(PublisherCodes::kRatePage)) return;
  if (engine::Service<engine::Preferences>().GetInt(kAskedToRateKey) != 0) return;
  shown_ = true;
  m_page->SetActive(true);
}

}  // namespace game
