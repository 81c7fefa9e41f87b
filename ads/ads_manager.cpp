/*
 * Reads the signed settings, keeps one adapter per network id and turns a request for a place into
 * an ad. ParseAdsSettingsWithFileContent fills settings_, gives each place an empty ticket bag and
 * makes the adapters, so it must succeed before a place can have an ad. StartAdAtPlace checks the
 * place's counters, lets AvailableSourceIdForPlace draw a ticket and calls the adapter. Adapters
 * answer through AdFinished and AdBannerChanged, whose queues Update empties. Counters, start
 * times and refused purchases are kept in the preferences.
 */
#include "ads/ads_manager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ads/ad_keys.h"
#include "ads/network_factory.h"
#include "ads/networks/network_applovin.h"
#include "data/device_bridges.h"
#include "data/lists.h"
#include "data/numbers.h"
#include "data/settings.h"
#include "data/string_ext.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/services/application.h"
#include "engine/services/device_clock.h"
#include "engine/services/picture.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"

namespace game {
namespace {

constexpr float kBannerHeight = 50;  // in screen points
// A weight beyond this is a fault in the settings; it would fill the bag without end.
constexpr int kMostTickets = 1000;

engine::Preferences& Prefs() {
  return engine::Service<engine::Preferences>();
}

std::string Key(std::string_view key, std::string_view suffix) {
  return std::string(key) + std::string(suffix);
}

// to_chars ignores the locale, so the decimal sign is a point and the text has no space, which the
// stored purchase reports rely on: 4.99 gives "4.99".
std::string FloatText(float value) {
  char text[32];
  const auto [end, error] = std::to_chars(text, text + sizeof text, value);
  return error == std::errc() ? std::string(text, end) : "0";
}

const std::string* Find(const SettingsMap& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// A picture's name is a plain file name: it can neither reach into a subfolder nor leave the folder.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

}  // namespace

void AdsManager::Initialize() {
  debugBuild_ = engine::Service<engine::Application>().debugBuild;
}

void AdsManager::UpdateSettings() {
  StartCoroutine(DownloadSettings());
}

engine::Routine AdsManager::DownloadSettings() {
  std::string address = Settings::Current().adsServer;
  if (address.empty()) {
    co_await engine::NextFrame();
    co_return;
  }
  if (address.ends_with('/')) address.pop_back();
  address += debugBuild_ ? AdKeys::kAdsSettingsTestPath : AdKeys::kAdsSettingsPath;
  std::shared_ptr<const engine::WebRequest> request = engine::Service<engine::WebClient>().Get(address);
  const engine::Time& time = engine::Service<engine::Time>();
  const double giveUp = time.unscaledTime() + SERVER_TIMEOUT;
  while (!request->done && time.unscaledTime() < giveUp) co_await engine::NextFrame();
  if (!request->succeeded()) {
    engine::LogWarning("AdsManager: no ads settings: " +
                       (request->done ? request->error : "no answer in time"));
    co_return;  // letting go of an unfinished request cancels it
  }
  if (!ParseAdsSettingsWithFileContent(request->body))
    engine::LogWarning("AdsManager: the ads settings are not signed as they should be");
}

bool AdsManager::ParseAdsSettingsWithFileContent(std::string_view text) {
  const std::optional<std::string> digest = StringExt::VerifySignature(text);
  if (!digest) return false;
  const bool changed = *digest != Prefs().GetString(AdKeys::kSavedMD5);
  if (changed) Prefs().SetString(AdKeys::kSavedMD5, *digest);

  // Read into fresh tables and swap them in whole: a second read must not add to the first.
  AdsSettings fresh = AdsSettings::Read(text, engine::Service<engine::Application>().version, changed);
  for (const std::string& line : fresh.skipped) engine::LogInfo("AdsManager: " + line);
  settings_ = std::move(fresh);
  // Tickets left from the former settings may name sources that are gone, so each place starts
  // with an empty bag, which the first draw fills.
  placesSourcesInWork.clear();
  for (const auto& [place, entries] : settings_.placesSources) placesSourcesInWork[place];
  InitAdsSources();
  return true;
}

// Registering an id again replaces its adapter but keeps its turn in networkOrder_, so the
// tracking calls reach it once. insert_or_assign destroys the old adapter, which is why
// bannerNetwork must let go of it first.
AdNetwork& AdsManager::RegisterNetwork(std::string_view id, std::unique_ptr<AdNetwork> adapter) {
  AdNetwork& registered = *adapter;
  adapter->OnAdFinished.Subscribe([this](std::string_view place) { AdFinished(place); });
  adapter->OnAdBannerChanged.Subscribe([this](AdNetwork& changed) { AdBannerChanged(changed); });
  if (!networks_.contains(id)) networkOrder_.emplace_back(id);
  if (bannerNetwork == network(id)) bannerNetwork = nullptr;
  networks_.insert_or_assign(std::string(id), std::move(adapter));
  return registered;
}

AdNetwork* AdsManager::network(std::string_view id) const {
  const auto found = networks_.find(id);
  return found == networks_.end() ? nullptr : found->second.get();
}

// Sources are grouped first, so an image and a video source of one network give one adapter with
// two entries. A network that already has an adapter keeps it with its old parameters. If
// MakeNetwork returns null, the network's sources are passed over at each draw.
void AdsManager::InitAdsSources() {
  std::map<std::string, std::vector<NetworkParams>, std::less<>> byNetwork;
  for (const auto& [id, source] : settings_.sourcesSettings) {
    const std::string* network = Find(source, AdKeys::kSourceNetwork);
    if (!network || networks_.contains(*network)) continue;
    NetworkParams params{*Find(source, AdKeys::kSourceType), {}};
    if (const std::string* parameters = Find(source, AdKeys::kSourceSettings)) {
      for (const std::string_view parameter : Tokens(*parameters, " "))
        params.parameters.emplace_back(parameter);
    }
    byNetwork[*network].push_back(std::move(params));
  }
  for (const auto& [network, params] : byNetwork) {
    if (std::unique_ptr<AdNetwork> adapter = MakeNetwork(network, params, settings_))
      RegisterNetwork(network, std::move(adapter));
  }
}

std::int64_t AdsManager::TimeIntervalSince1970() {
  return std::llround(engine::Service<engine::DeviceClock>().UtcSeconds());
}

// Adds the gap serverTimestamp - deviceTimestamp to the device clock; both start at -1, so the gap
// is 0 until they are set. Saved 1000 and now 1060 give 60. Without a saved time the result is the
// whole time since 1970, which outlasts any ordinary delay; a clock set back can make it negative.
std::int64_t AdsManager::ElapsedTimeForKey(std::string_view key) const {
  const std::int64_t now = TimeIntervalSince1970();
  if (!Prefs().HasKey(key)) return now;
  return now + serverTimestamp - LimitedTime(Prefs().GetLong(key)) - deviceTimestamp;
}

void AdsManager::ResetTimeStampForKey(std::string_view key) const {
  Prefs().SetInt(key, TimeIntervalSince1970() + serverTimestamp - deviceTimestamp);
  Prefs().Save();
}

std::int64_t AdsManager::TimeToFireWithTimeInterval(std::int64_t interval, std::string_view key) const {
  const std::int64_t elapsed = ElapsedTimeForKey(key);
  // A saved time that lies in the future asks for the whole interval again. Otherwise an interval
  // of 300 with 100 elapsed leaves 200.
  if (elapsed < 0) return interval;
  return std::max<std::int64_t>(interval - elapsed, 0);
}

// Draws tickets at random from the place's bag, so the weights hold over each full bag and not
// just on average: with a, a, b and ads in both, three starts show a twice and b once. A ticket
// without an ad is thrown away; the chosen one stays until StartAdAtPlace removes it.
std::optional<std::string> AdsManager::AvailableSourceIdForPlace(std::string_view place, int& bagIndex,
                                                                 bool incrementRuns) {
  bagIndex = 0;
  const auto bagEntry = placesSourcesInWork.find(place);
  if (bagEntry == placesSourcesInWork.end()) return std::nullopt;
  std::vector<std::string>& bag = bagEntry->second;

  const auto placeSettings = settings_.placesSettings.find(place);
  if (placeSettings != settings_.placesSettings.end()) {
    if (const std::string* delay = Find(placeSettings->second, AdKeys::kPlaceDelayTime)) {
      const std::int64_t wait = StringExt::ToLong(*delay);
      const std::int64_t elapsed = ElapsedTimeForKey(Key(AdKeys::kPlaceDelayTime, place));
      // With a wait of 60 and 45 elapsed, 15 remain and the place has no ad yet; a negative
      // elapsed time counts as the full wait.
      const std::int64_t rest = elapsed >= 0 ? (elapsed < wait ? wait - elapsed : 0) : wait;
      if (rest > 0) return std::nullopt;
    }
  }

  const std::vector<std::string>& entries = settings_.placesSources.find(place)->second;
  // At most two rounds: one over what earlier calls left in the bag, one over a full bag. If a bag
  // filled in this call has no ad either, the search ends, or it would refill for ever.
  for (;;) {
    bool refilled = false;
    if (bag.empty()) {
      for (const std::string& entry : entries) {
        // Only the part before the first comma counts. "a-b:3" puts "a-b" in the bag three times,
        // no colon means once, and a weight of 0 or less puts in nothing.
        const std::string_view ticket = Split(entry, ',').front();
        const std::size_t colon = ticket.find(':');
        const int weight = colon == std::string_view::npos ? 1 : StringExt::ToInt(ticket.substr(colon + 1));
        for (int i = 0; i < std::min(weight, kMostTickets); ++i) bag.emplace_back(ticket.substr(0, colon));
      }
      refilled = true;
    }
    while (!bag.empty()) {
      const int index = engine::Service<engine::Random>().Range(0, static_cast<int>(bag.size()));
      // The ids in a ticket are tried from left to right, so in "a-b" source b is asked only when
      // a has no ad.
      for (const std::string_view id : Split(bag[index], '-')) {
        const auto source = settings_.sourcesSettings.find(id);
        if (source == settings_.sourcesSettings.end()) continue;
        const std::string& networkId = *Find(source->second, AdKeys::kSourceNetwork);
        AdNetwork* adapter = network(networkId);
        if (adapter &&
            adapter->IsAdAvailable(place, *Find(source->second, AdKeys::kSourceType), incrementRuns)) {
          bagIndex = index;
          return std::string(id);
        }
        if (debugBuild_)
          engine::LogInfo("AdsManager: ad is not available for place " + std::string(place) + " " +
                          networkId);
        // Once this network has refused, the rest of the call asks with false, so one request does
        // not ask it to count a run twice.
        if (networkId == AdNetworkName::quillo) incrementRuns = false;
      }
      bag.erase(bag.begin() + index);
    }
    if (refilled) return std::nullopt;
  }
}

bool AdsManager::IsAdAvailable(std::string_view place) {
  int bagIndex = 0;
  const bool available = AvailableSourceIdForPlace(place, bagIndex, false).has_value();
  if (debugBuild_)
    engine::LogInfo("AdsManager: IsAdAvailable for place: " + std::string(place) + " " +
                    (available ? "yes" : "no"));
  return available;
}

bool AdsManager::StartAdAtPlace(std::string_view place) {
  const auto found = settings_.placesSettings.find(place);
  if (found == settings_.placesSettings.end()) return false;
  const SettingsMap& limits = found->second;

  if (const std::string* runs = Find(limits, AdKeys::kPlaceRuns)) {
    const std::string key = Key(AdKeys::kPlaceRuns, place);
    // With a limit of 3 the first two requests are refused and the third goes on. The count is not
    // set back after an ad, so later requests pass this check too.
    const std::int64_t count = LimitedLongSum(Prefs().GetLong(key), 1);
    Prefs().SetInt(key, count);
    if (count < StringExt::ToInt(*runs)) return false;
  }
  const std::string* skips = Find(limits, AdKeys::kPlaceDelay);
  if (skips) {
    const std::string key = Key(AdKeys::kPlaceDelay, place);
    // Falls by one with each request and is set to the limit again once an ad starts. A limit of 2
    // refuses the next two requests, at 1 and 0, and lets the third through at -1; it goes on
    // falling while no ad starts.
    const std::int64_t left = LimitedLongSum(Prefs().GetLong(key), -1);
    Prefs().SetInt(key, left);
    if (left >= 0) return false;
  }

  int bagIndex = 0;
  const std::optional<std::string> sourceId = AvailableSourceIdForPlace(place, bagIndex, true);
  if (!sourceId) return false;
  std::vector<std::string>& bag = placesSourcesInWork[std::string(place)];
  // The index holds only while the bag is unchanged, so the ticket is taken out at once; it is
  // spent even if PlayAd refuses.
  bag.erase(bag.begin() + bagIndex);

  SettingsMap parameters;
  for (const std::string_view key : {AdKeys::kPlacePosition, AdKeys::kPlaceOffset, AdKeys::kPlaceAnimation}) {
    if (const std::string* value = Find(limits, key)) parameters[std::string(key)] = *value;
  }
  const SettingsMap& source = settings_.sourcesSettings.find(*sourceId)->second;
  const std::string& kind = *Find(source, AdKeys::kSourceType);
  // A banner already on screen satisfies the request: it is not started twice, and the delays
  // below do not begin anew.
  if (kind == AdType::banner && bannerNetwork) return true;
  AdNetwork* adapter = network(*Find(source, AdKeys::kSourceNetwork));
  if (!adapter->PlayAd(place, kind, parameters)) return false;

  if (Find(limits, AdKeys::kPlaceDelayTime)) ResetTimeStampForKey(Key(AdKeys::kPlaceDelayTime, place));
  if (skips) Prefs().SetInt(Key(AdKeys::kPlaceDelay, place), StringExt::ToInt(*skips));
  if (kind != AdType::corner && kind != AdType::banner) OnPlaceStarted.Raise(place);
  return true;
}

void AdsManager::CancelAllAds() {
  // network(id) cannot be null here, since RegisterNetwork puts each id in both tables and nothing
  // removes it.
  for (const std::string& id : networkOrder_) network(id)->CancelAds();
}

void AdsManager::CancelBanner() {
  if (bannerNetwork) bannerNetwork->CancelBanner();
}

void AdsManager::AdFinished(std::string_view place) {
  // UpdateBanner runs after the lock is released: an adapter that raises a banner change from it
  // lands in AdBannerChanged, which would block on the same non-recursive mutex.
  AdNetwork* banner = nullptr;
  {
    const std::scoped_lock guard(queueLock_);
    adPlacesFinished.emplace_back(place);
    banner = bannerNetwork;
  }
  // A banner is shown again over what a full-screen ad left.
  if (banner) banner->UpdateBanner();
}

void AdsManager::AdBannerChanged(AdNetwork& changed) {
  const std::scoped_lock guard(queueLock_);
  bannerState = changed.bannerState;
  bannerNetwork = bannerState != 0 ? &changed : nullptr;
  adBannerChanged.push_back(bannerState);
}

void AdsManager::onAppLovinEventReceived(std::string_view text) {
  if (AdNetwork* applovin = network(AdNetworkName::applovin)) {
    if (auto* receiver = dynamic_cast<NetworkApplovin*>(applovin)) receiver->onAppLovinEventReceived(text);
  }
}

// Takes one entry a frame, finished ads first; banner changes wait until that queue is empty. The
// entry is taken out under the lock but raised without it, so a listener may start another ad
// whose adapter calls back at once.
void AdsManager::Update() {
  std::optional<std::string> finished;
  std::optional<int> banner;
  {
    const std::scoped_lock guard(queueLock_);
    if (!adPlacesFinished.empty()) {
      finished = std::move(adPlacesFinished.front());
      adPlacesFinished.erase(adPlacesFinished.begin());
    } else if (!adBannerChanged.empty()) {
      banner = adBannerChanged.front();
      adBannerChanged.erase(adBannerChanged.begin());
    }
  }
  if (finished) return OnPlaceFinished.Raise(*finished);
  if (!banner) return;
  // The screen height is turned into points to match kBannerHeight: 1920 at scale 3 is 640 points,
  // so the banner covers 50 / 640 = 0.078 and the canvas keeps 0.922.
  const float aspect = kBannerHeight / (engine::kScreenSize.y / DeviceInfo::screenScaleFactor());
  if (*banner != 0) {
    OnBannerStarted.Raise(*banner == 1 ? kBannerTop : kBannerBottom, aspect);
  } else {
    OnBannerFinished.Raise(kBannerBottom);
  }
  OnCanvasChanged.Raise(*banner != 0, *banner != 0 ? 1 - aspect : 1);
}

void AdsManager::TrackPurchase(float price, std::string_view currency) {
  std::vector<std::string> refused;
  for (const std::string& id : networkOrder_) {
    if (debugBuild_)
      engine::LogInfo("AdsManager: TrackPurchase: " + id + " " + FloatText(price) + " " +
                      std::string(currency));
    if (!network(id)->TrackPurchase(price, currency))
      refused.push_back(id + " " + FloatText(price) + " " + std::string(currency));
  }
  // With nothing refused the stored list is left alone; otherwise the older reports are appended,
  // as the save replaces the whole list.
  if (refused.empty()) return;
  for (std::string& stored : GetStringArrayFromString(AdKeys::kDelayedPurchases))
    refused.push_back(std::move(stored));
  SaveStringArrayToPlayerPref(AdKeys::kDelayedPurchases, refused);
}

void AdsManager::TrackDelayedPurchases() {
  std::vector<std::string> kept;
  for (std::string& report : GetStringArrayFromString(AdKeys::kDelayedPurchases)) {
    const std::vector<std::string_view> parts = Split(report, ' ');
    // A report that does not split into id, price and currency is dropped; one whose network has
    // no adapter or refuses again is kept for the next call.
    if (parts.size() != 3) continue;
    AdNetwork* adapter = network(parts[0]);
    if (adapter && adapter->TrackPurchase(StringExt::ToFloat(parts[1]), parts[2])) continue;
    kept.push_back(std::move(report));
  }
  SaveStringArrayToPlayerPref(AdKeys::kDelayedPurchases, kept);
}

void AdsManager::TrackEvent(std::string_view key, int value, std::string_view parameter) {
  for (const std::string& id : networkOrder_) network(id)->TrackEvent(key, value, parameter);
}

std::vector<std::string> AdsManager::GetStringArrayFromString(std::string_view key) {
  const std::int64_t count = std::max<std::int64_t>(Prefs().GetLong(Key(key, "_length")), 0);
  std::vector<std::string> values;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::string element = Key(key, "_" + std::to_string(i));
    if (Prefs().HasKey(element)) values.push_back(Prefs().GetString(element));
  }
  return values;
}

void AdsManager::SaveStringArrayToPlayerPref(std::string_view key, const std::vector<std::string>& values) {
  const engine::Preferences::Transaction together(Prefs());
  const std::int64_t old = Prefs().GetLong(Key(key, "_length"));
  // The old list may have been longer: going from 5 values to 2 deletes elements 2, 3 and 4, which
  // would otherwise stay in the preferences.
  for (std::int64_t i = static_cast<std::int64_t>(values.size()); i < old; ++i)
    Prefs().DeleteKey(Key(key, "_" + std::to_string(i)));
  Prefs().SetInt(Key(key, "_length"), static_cast<std::int64_t>(values.size()));
  for (std::size_t i = 0; i < values.size(); ++i)
    Prefs().SetString(Key(key, "_" + std::to_string(i)), values[i]);
}

engine::CacheFolder AdsManager::basePath() {
  return engine::CacheFolder(engine::Service<engine::Application>().cacheDir / kPicturesFolder);
}

void AdsManager::DownloadAndSaveImage(std::string_view baseAddress, std::string_view fileName) {
  if (!IsPlainFileName(fileName)) {
    engine::LogWarning("AdsManager: the picture name " + std::string(fileName) + " is not a plain file name");
    return;
  }
  StartCoroutine(DownloadImage(std::string(baseAddress) + std::string(fileName), std::string(fileName)));
}

// Takes its strings by value because the coroutine runs on after DownloadAndSaveImage has
// returned, when the caller's views may be gone.
engine::Routine AdsManager::DownloadImage(std::string url, std::string fileName) {
  if (debugBuild_) engine::LogInfo("AdsManager: Downloading file at path: " + url);
  std::shared_ptr<const engine::WebRequest> request = engine::Service<engine::WebClient>().Get(url);
  while (!request->done) co_await engine::NextFrame();
  std::string error = request->error;
  if (error.empty()) {
    // Decoding comes before writing, so an error page that arrives as a normal answer is not
    // stored as a picture.
    const std::optional<engine::Picture> picture = engine::DecodePicture(request->body);
    if (!picture || picture->width <= 0 || picture->height <= 0) error = "not a picture";
  }
  if (error.empty() && !basePath().Write(fileName, request->body))
    error = "the cache folder cannot be written";
  if (!error.empty()) engine::LogWarning("AdsManager: banner " + fileName + " downloading Error: " + error);
}

}  // namespace game
