/*
 * Serves the game's ad requests, reads the channel configuration and sends the usage reports. The
 * state that belongs to one launch, which is the plug-in's answers by ad id and the current
 * interstitial and video, sits in launch(). Banners are not kept as objects: the functions here
 * set fields on the bridge, whose refresh then asks for the ad. Awake reads the launch number that
 * the reports carry, so it has to run before them.
 */
#include "ads/publisher/my_ads_manager.h"

#include <charconv>

#include "ads/publisher/channel_manager.h"
#include "ads/publisher/my_game_call_sdk.h"
#include "ads/publisher/publisher_plugin.h"
#include "data/log.h"
#include "data/secure_text.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/preferences.h"

namespace game {
namespace {

// Used when the plug-in gives no configuration.
constexpr std::string_view kDefaultConfig = R"({"APPID":"0","CPID":"0","OAID":"0"})";

engine::Handle<MyAdsManager>& CurrentHandle() {
  static engine::Handle<MyAdsManager> facade;
  return facade;
}

std::string LaunchCountKey() {
  return std::string(MyAdsManager::kLaunchCountKey) + std::string(MyAdsManager::kApplicationId);
}

// The shortest text that reads back as the same double, as the platform writes it.
std::string DoubleText(double value) {
  char text[32];
  // to_chars writes no terminating zero, so the text is cut at end. A value of 15.0 gives "15".
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
}

std::string ReportPrefix(int launches) {
  return "GS_" + std::to_string(launches);
}

}  // namespace

MyAdsManager* MyAdsManager::Current() {
  return CurrentHandle().get();
}

MyAdsManager::Launch& MyAdsManager::launch() {
  static Launch state;
  // The static outlives a launch within the same process. When the launch id differs, the
  // remembered answers and the held ads are dropped together.
  if (state.id != engine::Engine::launchId()) {
    state = Launch{};
    state.id = engine::Engine::launchId();
  }
  return state;
}

const std::vector<std::string>& MyAdsManager::GetAdState(std::string_view id) {
  auto& states = launch().adState;
  auto state = states.find(id);
  if (state == states.end())
    state = states.emplace(id, MyGameCallSDK::Instance().AppCallSDKReturnString(id)).first;
  // The first answer stands for the whole launch, even the "0" that means there was none; the
  // plug-in is not asked again for that id.
  return state->second;
}

int MyAdsManager::GetAdInternal(std::string_view id) {
  const std::vector<std::string>& state = GetAdState(id);
  // Fields "1", "30", "0" give 30. Fewer than three fields, or a second one that is not a number,
  // give -1.
  if (state.size() < 3) return -1;
  return ParseDecimal<int>(state[1]).value_or(-1);
}

void MyAdsManager::Awake() {
  CurrentHandle() = this;
  engine::Preferences& preferences = engine::Service<engine::Preferences>();
  // Holds the count from before this launch: with 4 stored, the reports start with "GS_4" and 5 is
  // saved.
  m_IntoGameTimes = preferences.GetInt(LaunchCountKey());
  // Widened before adding, so the largest int does not overflow.
  preferences.SetInt(LaunchCountKey(), static_cast<std::int64_t>(m_IntoGameTimes) + 1);
}

void MyAdsManager::ShowInsertAd(MyAdID id, float delaySeconds, MyADBase::CloseAction close) {
  auto& insert = launch().insert;
  // Destroys the interstitial held until now, and its destructor cancels a delayed send that is
  // still waiting.
  insert = std::make_unique<MyADBase>(std::to_string(static_cast<int>(id)), MyADType::InsertAd, delaySeconds,
                                      std::move(close));
  insert->Show();
}

void MyAdsManager::ShowInsertVd(MyAdID id, MyADBase::CloseAction close) {
  auto& insert = launch().insert;
  // Shares the slot with ShowInsertAd, so either kind replaces the other.
  insert = std::make_unique<MyADBase>(std::to_string(static_cast<int>(id)), MyADType::InsertVd, 0,
                                      std::move(close));
  insert->Show();
}

void MyAdsManager::ShowAVideo(MyAdID id, MyADBase::CloseAction reward) {
  // A slot of its own, so an interstitial requested meanwhile does not drop the video's reward.
  auto& video = launch().video;
  video =
      std::make_unique<MyADBase>(std::to_string(static_cast<int>(id)), MyADType::Video, 0, std::move(reward));
  video->Show();
}

void MyAdsManager::ShowBanner(BannerType type) {
  GameCallSDK& bridge = MyGameCallSDK::Instance();
  bridge.m_BannerState = type;
  const std::vector<std::string>& state =
      GetAdState(type == BannerType::Top ? ADsID::OpenBannerTop : ADsID::OpenBannerBottom);
  const std::optional<int> seconds = state.size() > 1 ? ParseDecimal<int>(state[1]) : std::nullopt;
  // Without a number in the second field, as with the lone "0", the interval and m_BannerOpened
  // stay as they were; only m_BannerState has changed.
  if (!seconds) return;
  bridge.updateInterval = static_cast<float>(*seconds);
  // Must come before OpenBanner below, which asks nothing while this is true.
  bridge.m_BannerOpened = false;
  // With an interval of 60 s or more the first banner would be long in coming, so it is asked for
  // now, once. Shorter intervals and later calls wait for the bridge's timer.
  if (bridge.updateInterval >= 60 && !bFirstOpen) {
    bFirstOpen = true;
    bridge.OpenBanner();
  }
}

void MyAdsManager::ChangeBannerState() {
  GameCallSDK& bridge = MyGameCallSDK::Instance();
  bridge.AppCallSDK(ADsID::CloseBanner);
  // BannerType::Both has no other side and stays. m_BannerOpened is left alone, so a running
  // refresh brings the banner up on its new side.
  if (bridge.m_BannerState == BannerType::Top) {
    bridge.m_BannerState = BannerType::Bottom;
  } else if (bridge.m_BannerState == BannerType::Bottom) {
    bridge.m_BannerState = BannerType::Top;
  }
}

void MyAdsManager::CloseBanner() {
  GameCallSDK& bridge = MyGameCallSDK::Instance();
  // Stops the refresh from asking; otherwise it would bring the banner back after the next
  // interval.
  bridge.m_BannerOpened = true;
  bridge.AppCallSDK(ADsID::CloseBanner);
}

void MyAdsManager::StartFiftyAdShow() {
  MyGameCallSDK::Instance().m_FiftyAd = false;
}

void MyAdsManager::OpenPrivacy() {
  MyGameCallSDK::Instance().AppCallSDK(PublisherCodes::kOpenPrivacy);
}

void MyAdsManager::CloseNativeAd() {
  MyGameCallSDK::Instance().AppCallSDK(PublisherCodes::kNativeAdClosed);
}

void MyAdsManager::InitAPPConfig(std::string_view /*appId*/, std::string_view /*cpId*/, int logoHeight,
                                 int logoWidth) {
  std::optional<std::string> text;
  if (auto* plugin = engine::FindService<PublisherPlugin>()) text = plugin->AppCallIOSBackAppIdCpId();
  // Only a missing answer is replaced by the default. An empty one skips the parsing below and
  // leaves the three ids unchanged.
  if (!text) {
    Log::Error("MyAdsManager: the publisher gave no channel configuration");
    text = std::string(kDefaultConfig);
  }
  if (!text->empty()) {
    const std::optional<AppConfig> config = AppConfig::Parse(*text);
    if (!config) {
      engine::LogWarning("MyAdsManager: the channel configuration is not a JSON object");
    } else {
      m_AppID = config->APPID;
      m_CPID = config->CPID;
      m_OAID = config->OAID;
      ChannelManager::Instance().SetConfig(*config, logoHeight, logoWidth);
    }
  }
  Log::Info("MyAdsManager: APPID " + m_AppID + ", CPID " + m_CPID + ", OAID " + m_OAID);
}

void MyAdsManager::StartRepeatReportData() {
  m_ReportDataTimer = 0;
  // The first report goes out at once, without waiting for kTimerReportSeconds.
  SendTimerReport();
  bRepeatReportData = m_TimerStep < kTimerReports;
}

void MyAdsManager::SendTimerReport() {
  const std::string report = ReportPrefix(m_IntoGameTimes) + "_TimerStep" + std::to_string(m_TimerStep) +
                             "_定时上报_" +
                             std::to_string(m_TimerStep * static_cast<int>(kTimerReportSeconds));
  MyGameCallSDK::Instance().AppCallSDKGameProgress(report, {"", "", "", ""});
  // Raised after the text is built, so step 3 reports 3 times kTimerReportSeconds.
  ++m_TimerStep;
}

void MyAdsManager::Update() {
  if (!bRepeatReportData) return;
  m_ReportDataTimer += engine::Service<engine::Time>().unscaledDeltaTime();
  if (m_ReportDataTimer < kTimerReportSeconds || m_TimerStep >= kTimerReports) return;
  m_ReportDataTimer = 0;
  SendTimerReport();
  // The last report also ends the timer, so Update returns at its first line from then on.
  if (m_TimerStep >= kTimerReports) bRepeatReportData = false;
}

void MyAdsManager::OnApplicationFocus(bool focused) {
  const double now = engine::Service<engine::Time>().unscaledTime();
  std::string value = "0";
  // Only the first focus change sets the start time. Later ones report the seconds since then, not
  // since the previous change: changes at 10, 25 and 40 s send 0, 15 and 30.
  if (m_BackGroundStep == 0) {
    m_BackGroundTime = now;
  } else {
    value = DoubleText(now - m_BackGroundTime);
  }
  const std::string report = ReportPrefix(m_IntoGameTimes) + "_BackGroundStep" +
                             std::to_string(m_BackGroundStep) +
                             (focused ? "_后台切回到游戏_" : "_游戏切换到后台_") + value;
  ++m_BackGroundStep;
  MyGameCallSDK::Instance().AppCallSDKGameProgress(report, {"", "", "", ""});
}

}  // namespace game
