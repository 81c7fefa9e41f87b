/*
 * Takes one ad request from its state check to its close action. Show sends the id at once or
 * through the bridge's timers, and Close runs when a message names that id. The closed_ flag makes
 * an unavailable ad and a repeated message end without running m_CloseAction.
 */
#include "ads/publisher/my_ad_base.h"

#include <cmath>

#include "ads/publisher/dialog_mgr.h"
#include "ads/publisher/my_ads_manager.h"
#include "ads/publisher/my_game_call_sdk.h"

namespace game {
namespace {

constexpr std::string_view kNoVideoToast = "暂无广告！";

}  // namespace

MyADBase::~MyADBase() {
  // A delayed interstitial that a newer request replaced is not sent any more.
  if (m_AdTimer == 0) return;
  // The timer's action holds this object's address, so it must go before the object does.
  if (GameCallSDK* bridge = GameCallSDK::Current()) bridge->RemoveTimer(m_AdTimer);
}

void MyADBase::Show() {
  const bool available = IsAvailableState(MyAdsManager::GetAdState(m_AdID).front());
  GameCallSDK& bridge = MyGameCallSDK::Instance();
  if (!available) {
    closed_ = true;  // never asked for, so never paid
    if (m_AdType == MyADType::Video && DialogMgr::_Instance) DialogMgr::_Instance->ShowDialog(kNoVideoToast);
    return;
  }
  if (m_AdType == MyADType::Video) return bridge.AppCallSDK(m_AdID);
  if (m_AdDelayTime <= 0) return bridge.AppCallSDK(m_AdID);
  // Only whole seconds count: 2.7 waits 2000 ms, and 0.5 becomes a timer with no delay.
  const auto delayMs = static_cast<std::int64_t>(std::trunc(m_AdDelayTime)) * 1000;
  m_AdTimer = bridge.AddTimer(delayMs, 0, [this] {
    // The timer has fired, so the destructor has nothing left to remove.
    m_AdTimer = 0;
    MyGameCallSDK::Instance().AppCallSDK(m_AdID);
  });
}

void MyADBase::Close() {
  if (closed_) return;
  closed_ = true;
  if (m_CloseAction) m_CloseAction();
}

}  // namespace game
