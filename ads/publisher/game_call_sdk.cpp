/*
 * Carries commands, state queries and usage reports to the publisher's plug-in and handles the
 * messages it sends back. An outgoing call looks the plug-in up afresh, does without it when there
 * is none, and turns a standard exception into a warning. State queries are answered later:
 * SendQueryStateID stores a callback under the id, and ThreadGetState runs it when an answer with
 * that id is delivered. Update drives the frame: messages first, then the banner refresh, the
 * periodic interstitial and the timers.
 */
#include "ads/publisher/game_call_sdk.h"

#include <exception>

#include "ads/publisher/my_ads_manager.h"
#include "ads/publisher/publisher_plugin.h"
#include "data/lists.h"
#include "data/string_ext.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

constexpr std::string_view kLogPrefix = "GameCallSDK: ";

engine::Handle<GameCallSDK>& CurrentHandle() {
  static engine::Handle<GameCallSDK> bridge;
  return bridge;
}

void Trace(std::string_view text) {
  if (engine::Service<engine::Application>().debugBuild)
    engine::LogInfo(std::string(kLogPrefix) + std::string(text));
}

void Complain(std::string_view text) {
  engine::LogWarning(std::string(kLogPrefix) + std::string(text));
}

PublisherPlugin* Plugin() {
  PublisherPlugin* plugin = engine::FindService<PublisherPlugin>();
  if (!plugin) Trace("not find java class " + std::string(GameCallSDK::kAppPlugin));
  return plugin;
}

// Exactly one or two arguments travel; any other count sends none.
std::pair<std::string_view, std::string_view> Pack(GameCallSDK::Arguments arguments) {
  // A single argument "5" travels as ("5", "strNull"). The pair only views the caller's strings,
  // so they must stay alive until the plug-in call returns.
  std::pair packed{GameCallSDK::kNoArgument, GameCallSDK::kNoArgument};
  if (arguments.size() == 2) packed = {arguments.begin()[0], arguments.begin()[1]};
  if (arguments.size() == 1) packed.first = arguments.begin()[0];
  return packed;
}

}  // namespace

GameCallSDK* GameCallSDK::Current() {
  return CurrentHandle().get();
}

void GameCallSDK::Awake() {
  CurrentHandle() = this;
  engine::DontDestroyOnLoad(gameObject());
  PublisherMessages::Clear();  // nothing that was meant for an earlier launch
}

void GameCallSDK::AppCallSDK(std::string_view code, Arguments arguments) {
  // Noted before the plug-in is looked up, so the flag is set even when there is none to tell.
  if (code == PublisherCodes::kLoading) loadingDoing = true;
  std::string logged = "AppCallSDK " + std::string(code) + " ";
  for (const std::string_view argument : arguments) logged.append(argument).append(",");
  Trace(logged);
  PublisherPlugin* plugin = Plugin();
  if (!plugin) return;
  const auto [a1, a2] = Pack(arguments);
  try {
    plugin->AppCallIOS(code, a1, a2);
  } catch (const std::exception& error) {
    Complain("not find func: " + std::string(error.what()));
  }
}

std::vector<std::string> GameCallSDK::AppCallSDKReturnString(std::string_view code, Arguments arguments) {
  std::optional<std::string> answer;
  if (PublisherPlugin* plugin = Plugin()) {
    const auto [a1, a2] = Pack(arguments);
    try {
      answer = plugin->AppCallIOSBackString(code, a1, a2);
    } catch (const std::exception& error) {
      Complain("not find func: " + std::string(error.what()));
    }
  }
  // A missing plug-in, an exception, no answer and an empty answer all end here. The single "0"
  // gives callers a first field to read, so they can use front() without a check.
  if (!answer || answer->empty()) {
    Trace("not find func " + std::string(code));
    return {"0"};
  }
  std::vector<std::string> fields;
  for (const std::string_view field : Split(*answer, ',')) fields.emplace_back(field);
  return fields;
}

void GameCallSDK::SendQueryStateID(std::string_view id, GetStateFunc callback) {
  // Stored before the plug-in is asked, so the answer finds its callback waiting.
  listEvent.insert_or_assign(std::string(id), std::move(callback));
  PublisherPlugin* plugin = Plugin();
  if (!plugin) return;
  try {
    plugin->getAndRe(id, "", "");
  } catch (const std::exception& error) {
    Complain("not find func: " + std::string(error.what()));
  }
}

void GameCallSDK::AppCallSDKGameProgress(std::string_view report, Arguments texts) {
  Trace("report " + std::string(report));
  std::string_view four[4] = {"", "", "", ""};
  std::size_t i = 0;
  for (const std::string_view text : texts) {
    // Texts that are not given go out as "", and those after the fourth are dropped.
    if (i < 4) four[i++] = text;
  }
  PublisherPlugin* plugin = Plugin();
  if (!plugin) return;
  try {
    plugin->getGameProgress(report, four[0], four[1], four[2], four[3]);
  } catch (const std::exception& error) {
    Complain("not find func: " + std::string(error.what()));
  }
}

void GameCallSDK::ThreadGetState(std::string_view json) {
  std::optional<Data> answer = Data::Parse(json);
  if (!answer) return Complain("a state answer that is not a JSON object was dropped");
  // Keeps the latest answer that parsed, even one that no query waits for.
  dataMessage = std::move(*answer);
  const auto pending = listEvent.find(dataMessage.id);
  if (pending == listEvent.end()) return Complain("no query waits for the state of " + dataMessage.id);
  // Taken out first: the callback may ask again for the same id.
  const GetStateFunc callback = std::move(pending->second);
  // Erased before the call: a callback that queries the same id again adds a new entry, which an
  // erase afterwards would remove.
  listEvent.erase(pending);
  callback(dataMessage);
}

void GameCallSDK::SDKCallApp(std::string_view text) {
  Trace("SDKCallApp " + std::string(text));
  if (text.empty()) return;
  // Only the part before the first '|' is the code: "801|0" gives "801".
  const std::string_view code = Split(text, '|').front();
  // An ad is closed when the code equals its id. This comes before the early return below, so it
  // applies to those four codes as well.
  if (MyADBase* video = MyAdsManager::m_MyCurrentVideo(); video && video->m_AdID == code) video->Close();
  if (MyADBase* insert = MyAdsManager::m_MyCurrentInsert(); insert && insert->m_AdID == code) insert->Close();
  if (code == "150" || code == "151" || code == "152" || code == "153") return;
  if (code == PublisherCodes::kStarted || code == PublisherCodes::kStartFailed) {
    // A failed start also runs KaiPing and the start callback, so the game goes on without a
    // working plug-in. Only the kMoreGames state depends on success.
    isInitSucced = code == PublisherCodes::kStarted;
    KaiPing();
    if (InitAndroidAction) InitAndroidAction();
    if (isInitSucced) str_902 = MyAdsManager::GetAdState(PublisherCodes::kMoreGames).front();
  }
}

void GameCallSDK::SDKCallAppNew(std::string_view text) {
  Trace("SDKCallAppNew " + std::string(text));
  if (text.empty()) return;
  const std::vector<std::string_view> fields = Split(text, '_');
  if (fields.size() < 3) return;
  // The InsertAD_01 id, "203" and then "2" or "3", joined by '_', start the periodic interstitial
  // count again from zero. Clearing m_FiftyAd is what lets Update call StartFifty.
  if (fields[0] == ADsID::InsertAD_01 && fields[1] == "203" && (fields[2] == "2" || fields[2] == "3")) {
    m_FiftyAd = false;
    fiftyTime = 0;
  }
}

void GameCallSDK::DeliverMessages() {
  // The waiting messages are taken in one go and handled in the order they have in delivered_. A
  // handler must not call DeliverMessages itself, as that would pass the vector being walked to
  // TakeAll again.
  PublisherMessages::TakeAll(delivered_);
  for (const PublisherMessage& message : delivered_) {
    switch (message.method) {
      case PublisherMethod::SDKCallApp:
        SDKCallApp(message.text);
        break;
      case PublisherMethod::SDKCallAppNew:
        SDKCallAppNew(message.text);
        break;
      case PublisherMethod::ThreadGetState:
        ThreadGetState(message.text);
        break;
      case PublisherMethod::GetCompanyName:
        GetCompanyName(message.text);
        break;
    }
  }
}

void GameCallSDK::InitSDK() {
  Trace("InitSDK");
  StartAndroidInit();
}

void GameCallSDK::StartAndroidInit() {
  InitAndroid([this] { InitSucced(); });
}

void GameCallSDK::InitAndroid(std::function<void()> callback) {
  // The callback does not run here. It waits until SDKCallApp receives kStarted or kStartFailed,
  // so it has to be in place before the command goes out. For InitSDK it leads to InitSucced.
  InitAndroidAction = std::move(callback);
  AppCallSDK(ADsID::initAndroid);
}

void GameCallSDK::InitSucced() {
  Trace("InitSucced");
  StartGame();
  AppCallSDK(PublisherCodes::kGameStarted);
}

void GameCallSDK::ShowNativeAd(MyAdID id, const PosJson& ad, const ButtonPosJson& button) {
  const std::string adPlace = ad.ToJson();
  const std::string buttonPlace = button.ToJson();
  // The id goes out as the enum's number in decimal. The two places make exactly two arguments,
  // the most that Pack lets through.
  AppCallSDK(std::to_string(static_cast<int>(id)), {adPlace, buttonPlace});
}

engine::Vec2 GameCallSDK::UiPosToScreenPos(const engine::RectTransform& rect) {
  const std::optional<engine::Affine> toScreen = engine::Canvas::ToScreen(rect.transform());
  if (!toScreen) return {};
  const engine::Vec2 point = toScreen->MapPoint(rect.rect().center());
  // Turns y over, as the canvas counts from the bottom: on a screen 1920 high, a centre at y 500
  // becomes 1420.
  return {point.x, engine::ScreenSize().y - point.y};
}

float GameCallSDK::CalculateNativeAdjustor() {
  const engine::Canvas* canvas = engine::FindObjectOfType<engine::Canvas>();
  const float height = canvas ? canvas->rectTransform().rect().height : 0;
  // A screen 1920 high over a canvas 1280 high gives 1.5. The check also keeps a canvas of height
  // 0 from dividing by zero.
  return height > 0 ? engine::ScreenSize().y / height : 1;
}

void GameCallSDK::StartGame() {
  startProtection = true;
}

void GameCallSDK::KaiPing() {
  // GetAdState asks the plug-in directly and remembers the answer, so this needs no callback.
  if (IsAvailableState(MyAdsManager::GetAdState(ADsID::KaiPing).front())) AppCallSDK(ADsID::KaiPing);
}

std::uint32_t GameCallSDK::AddTimer(std::int64_t startMs, std::int64_t intervalMs,
                                    TimerScheduler::Action action) {
  // Uses the same clock as the Tick call in Update; start and interval would not match the ticks
  // if the two differed.
  return timers_.AddTimer(engine::Service<engine::Time>().realMilliseconds(), startMs, intervalMs,
                          std::move(action));
}

void GameCallSDK::Update() {
  // Comes first, so that an interval or flag changed by a message already counts for the steps
  // below in this frame.
  DeliverMessages();
  // The plug-in's start answer once more, as a tester asks for it with the X key.
  if (engine::Service<engine::Input>().xKeyDown()) SDKCallApp("801|0");
  const float frame = engine::Service<engine::Time>().unscaledDeltaTime();
  bannerTimer += frame;
  // An updateInterval of 45 refreshes after 45 s, one of 0 after 30 s.
  if (bannerTimer >= (updateInterval > 0 ? updateInterval : kDefaultRefreshSeconds)) OpenBanner();
  if (!m_FiftyAd) StartFifty();
  timers_.Tick(engine::Service<engine::Time>().realMilliseconds());
}

void GameCallSDK::OpenBanner() {
  // Reset before the check for a closed banner. Otherwise the timer would stay past its limit and
  // Update would call this on every frame.
  bannerTimer = 0;
  if (m_BannerOpened) return;
  switch (m_BannerState) {
    case BannerType::Top:
      SendQueryStateID(ADsID::OpenBannerTop, [this](const Data& d) { BannerTop(d); });
      break;
    case BannerType::Bottom:
      SendQueryStateID(ADsID::OpenBannerBottom, [this](const Data& d) { BannerBottom(d); });
      break;
    case BannerType::Both:
      // The two ids have separate entries in listEvent, so neither query replaces the other. Both
      // answers set updateInterval, and the later one holds.
      SendQueryStateID(ADsID::OpenBannerBottom, [this](const Data& d) { BannerBottom(d); });
      SendQueryStateID(ADsID::OpenBannerTop, [this](const Data& d) { BannerTop(d); });
      break;
  }
}

void GameCallSDK::BannerTop(const Data& answer) {
  BannerAnswered(ADsID::OpenBannerTop, answer);
}

void GameCallSDK::BannerBottom(const Data& answer) {
  BannerAnswered(ADsID::OpenBannerBottom, answer);
}

void GameCallSDK::BannerAnswered(std::string_view id, const Data& answer) {
  if (!IsAvailableState(answer.state)) {
    // Nothing is shown, but the refresh goes on and asks again after the default interval.
    updateInterval = kDefaultRefreshSeconds;
    return;
  }
  AppCallSDK(id);
  // The answer sets the time to the next refresh; a value of 0 or less is stored as it is and
  // replaced by the default in Update.
  updateInterval = StringExt::ToFloat(answer.timeInterval);
}

void GameCallSDK::StartFifty() {
  fiftyTime += engine::Service<engine::Time>().unscaledDeltaTime();
  if (fiftyTime < waiteTime) return;
  SendQueryStateID(ADsID::InsertAD_01, [this](const Data& d) { Fifty(d); });
  // The count restarts without waiting for the answer, so the time the plug-in takes is part of
  // the next interval.
  fiftyTime = 0;
}

void GameCallSDK::Fifty(const Data& answer) {
  if (!IsAvailableState(answer.state)) return;
  const float interval = StringExt::ToFloat(answer.timeInterval);
  // Here the fallback itself is stored: an interval of 90 waits 90 s, one of 0 waits 50 s. An
  // unavailable answer returns above and keeps the earlier wait.
  waiteTime = interval > 0 ? interval : kFiftySeconds;
  AppCallSDK(ADsID::InsertAD_01);
}

}  // namespace game
