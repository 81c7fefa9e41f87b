#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ads/publisher/my_ad_base.h"
#include "ads/publisher/publisher_codes.h"
#include "engine/core/game_object.h"

namespace game {

// The screens' way to the publisher's ads: interstitials, rewarded videos, the banner, the privacy page, and
// the usage reports. Made on first use on the scene object "MyAdsManager"; MyGameAdsManager is the game's.
class MyAdsManager : public engine::Component {
 public:
  static constexpr std::string_view kLaunchCountKey = "ReportIntoGameTimes";
  static constexpr std::string_view kApplicationId = "cinderclimb";
  static constexpr int kTimerReports = 40;
  static constexpr float kTimerReportSeconds = 15;

  static MyAdsManager* Current();

  // The state fields of an ad or a feature; never empty. The plug-in is asked once per id and launch.
  static const std::vector<std::string>& GetAdState(std::string_view id);
  // Whether the publisher has switched a feature (not an ad) on.
  static bool FeatureEnabled(std::string_view code) { return GetAdState(code).front() == "1"; }
  // The second state field as a number; -1 when the state has fewer than three fields.
  static int GetAdInternal(std::string_view id);

  // The latest request of each kind, until the next one replaces it.
  static MyADBase* m_MyCurrentVideo() { return launch().video.get(); }
  static MyADBase* m_MyCurrentInsert() { return launch().insert.get(); }

  // The close callback runs when the plug-in reports the interstitial closed.
  virtual void ShowInsertAd(MyAdID id, float delaySeconds = 0, MyADBase::CloseAction close = {});
  // The reward runs only when the plug-in reports the video watched.
  virtual void ShowAVideo(MyAdID id, MyADBase::CloseAction reward);
  virtual void ShowInsertVd(MyAdID id, MyADBase::CloseAction close = {});
  virtual void ShowBanner(BannerType type);
  virtual void ChangeBannerState();
  virtual void CloseBanner();
  virtual void StartFiftyAdShow();
  virtual void OpenPrivacy();
  virtual void CloseNativeAd();
  // Reads the channel configuration from the plug-in and hands it to ChannelManager.
  virtual void InitAPPConfig(std::string_view appId, std::string_view cpId, int logoHeight, int logoWidth);
  void StartRepeatReportData();

  std::string m_AppID;
  std::string m_CPID;
  std::string m_OAID;
  bool bFirstOpen = false;

  int m_IntoGameTimes = 0;
  int m_TimerStep = 0;
  int m_BackGroundStep = 0;
  double m_BackGroundTime = 0;
  bool bRepeatReportData = false;
  float m_ReportDataTimer = 0;

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationFocus(bool focused) override;

 private:
  struct Launch {
    std::uint64_t id = 0;
    std::map<std::string, std::vector<std::string>, std::less<>> adState;
    std::unique_ptr<MyADBase> video;
    std::unique_ptr<MyADBase> insert;
  };
  // What lives for the process: a new launch starts it afresh.
  static Launch& launch();

  void SendTimerReport();
};

}  // namespace game
