#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ads/publisher/publisher_codes.h"
#include "ads/publisher/publisher_messages.h"
#include "ads/publisher/publisher_records.h"
#include "ads/publisher/timer_scheduler.h"
#include "engine/core/game_object.h"
#include "engine/math/vec2.h"
#include "engine/ui/rect_transform.h"

namespace game {

// The bridge to the publisher's plug-in: command codes out, state queries, usage reports, and the plug-in's
// messages in, on the main thread. It lives on the scene object "GameCallSDK" for the whole process.
// MyGameCallSDK is the game's own.
class GameCallSDK : public engine::Component {
 public:
  using GetStateFunc = std::function<void(const Data&)>;
  using Arguments = std::initializer_list<std::string_view>;

  // Set while running without the plug-in, as in an editor. The game's start clears it first of all.
  static inline bool bGameEDITOR = false;

  // The native class the plug-in lives in.
  static constexpr std::string_view kAppPlugin = "com.dravmont.sdk.AppPlugin";
  // What the plug-in receives in place of a missing argument.
  static constexpr std::string_view kNoArgument = "strNull";
  // What a refresh interval of 0 or less stands for.
  static constexpr float kDefaultRefreshSeconds = 30;
  static constexpr float kFiftySeconds = 50;

  // Null until MyGameCallSDK::Instance() has made it.
  static GameCallSDK* Current();

  void AppCallSDK(std::string_view code, Arguments arguments = {});
  // The fields of the answer; just "0" when there is none.
  std::vector<std::string> AppCallSDKReturnString(std::string_view code, Arguments arguments = {});
  // One callback waits per id; a new query replaces it.
  void SendQueryStateID(std::string_view id, GetStateFunc callback);
  void AppCallSDKGameProgress(std::string_view report, Arguments texts = {});

  // The plug-in's messages.
  virtual void SDKCallApp(std::string_view text);
  virtual void SDKCallAppNew(std::string_view text);
  void ThreadGetState(std::string_view json);
  void GetCompanyName(std::string_view text) { companyName = std::string(text); }
  // Handles whatever the plug-in has sent since the last frame.
  void DeliverMessages();

  // Native ads, which no screen of this game shows: the ad's id with where it and its button sit.
  virtual void ShowNativeAd(MyAdID id, const PosJson& ad, const ButtonPosJson& button);
  // The centre of a UI rectangle in the screen's pixels, counted from the top left as native views count;
  // (0, 0) for one under no canvas.
  virtual engine::Vec2 UiPosToScreenPos(const engine::RectTransform& rect);
  // Screen pixels per unit of the first canvas; 1 without a canvas.
  virtual float CalculateNativeAdjustor();

  virtual void InitSDK();
  virtual void InitSucced();
  void InitAndroid(std::function<void()> callback);
  void KaiPing();
  // Milliseconds of real time.
  std::uint32_t AddTimer(std::int64_t startMs, std::int64_t intervalMs, TimerScheduler::Action action);
  void RemoveTimer(std::uint32_t id) { timers_.RemoveTimer(id); }
  const TimerScheduler& timers() const { return timers_; }

  // The banner refresh step.
  void OpenBanner();

  // The banner's state, driven by the ads facade.
  float updateInterval = 0;
  BannerType m_BannerState = BannerType::Top;
  bool m_BannerOpened = true;  // the game has closed the banner: the refresh asks nothing
  std::string str_902;

  bool isInitSucced = false;
  bool startProtection = false;
  bool loadingDoing = false;
  float bannerTimer = 0;
  float waiteTime = kFiftySeconds;
  float fiftyTime = 0;
  bool m_FiftyAd = true;  // the periodic interstitial count is stopped
  Data dataMessage;
  std::string companyName;

 protected:
  void Awake() override;
  void Update() override;

  void StartAndroidInit();
  void StartGame();

 private:
  void BannerTop(const Data& answer);
  void BannerBottom(const Data& answer);
  void BannerAnswered(std::string_view id, const Data& answer);
  void StartFifty();
  void Fifty(const Data& answer);

  std::map<std::string, GetStateFunc, std::less<>> listEvent;
  std::function<void()> InitAndroidAction;
  TimerScheduler timers_;
  std::vector<PublisherMessage> delivered_;
};

}  // namespace game
