/*
 * Chooses, shows and follows up the cross-promotion pictures listed in the settings.
 * HasQlItemToShow picks an item for a place; ShowQlItem puts it on screen through
 * QLImageController, counts the show and fetches the next picture; when the picture closes,
 * QlItemClosed reports the end, carries out the item's action and may block the item for some
 * runs. The counters behind the choice live in the preferences: runs per place, and shows, chance
 * count and block per item. Pictures are shown from the cache folder, so they must have been
 * downloaded before.
 */
#include "ads/crosspromo/network_quillorn.h"

#include <algorithm>
#include <set>

#include "ads/ad_keys.h"
#include "ads/ads_manager.h"
#include "ads/crosspromo/ql_image_controller.h"
#include "data/lists.h"
#include "data/string_ext.h"
#include "engine/core/scene.h"
#include "engine/services/application.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"

namespace game {
namespace {

constexpr std::size_t kItemsRoom = 5;
constexpr int kDefaultDelay = 3;
// InitImage picks an item for each of these places and fetches its picture ahead of time.
constexpr std::string_view kPrefetchPlaces[] = {"p_watch_image", "p_game_over", "p_startup", "p_return_main",
                                                "p_alert"};

engine::Preferences& Prefs() {
  return engine::Service<engine::Preferences>();
}

std::string Key(std::string_view key, std::string_view suffix) {
  return std::string(key) + std::string(suffix);
}

const std::string* Find(const SettingsMap& map, std::string_view key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

int IntOf(const SettingsMap& item, std::string_view key) {
  const std::string* value = Find(item, key);
  return value ? StringExt::ToInt(*value) : 0;
}

// There is no null check: the settings reader opens each item with its id.
const std::string& Id(const SettingsMap& item) {
  return *Find(item, AdKeys::kItemId);
}

// The same key prefix followed by an item's id holds that item's block, so an id must not equal a
// place's name.
int PlaceRuns(std::string_view place) {
  return Prefs().GetInt(Key(AdKeys::kQuilloImageRuns, place));
}

// The name comes from the settings and is used inside the cache folder. Separators, "." and "..",
// and a nul character are refused so that it names one file there.
bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

bool InCache(const SettingsMap& item) {
  const std::string* pic = Find(item, AdKeys::kItemPicture);
  return pic && IsPlainFileName(*pic) && AdsManager::basePath().Exists(*pic);
}

// Whether the address already carries a parameter of that name.
bool HasParameter(std::string_view address, std::string_view name) {
  // The "?" or "&" in front keeps "at" from being found inside "?format=1".
  return address.find("?" + std::string(name) + "=") != std::string_view::npos ||
         address.find("&" + std::string(name) + "=") != std::string_view::npos;
}

}  // namespace

NetworkQuillorn::NetworkQuillorn(const AdsSettings& settings, std::span<const NetworkParams> params)
    : settings_(settings) {
  qlItems.reserve(kItemsRoom);
  StringExt::ToInt(Global(AdKeys::kReset));  // read, and without effect
  Initialize(params);
}

NetworkQuillorn::~NetworkQuillorn() {
  // These pictures can stay on screen after the network is gone, and their callbacks hold this.
  for (const engine::Handle<QLImageController>& controller : qlItems) {
    if (controller) controller->imageClosedCallback = nullptr;
  }
}

const std::vector<SettingsMap>* NetworkQuillorn::Items(std::string_view kind) const {
  const auto found = settings_.qlData.find(kind);
  return found == settings_.qlData.end() ? nullptr : &found->second;
}

std::string NetworkQuillorn::Global(std::string_view key) const {
  const std::string* value = Find(settings_.qlSettings, key);
  return value ? *value : std::string();
}

// The first rule that matches with a sign decides. Without a match, a list of exclusions lets the
// place through and a list with some other rule does not: for p_startup, "-p_alert" fits and
// "+p_alert" does not. A rule without a sign counts as such an other rule, so "p_alert" alone fits
// no place.
bool NetworkQuillorn::FitPlusMinus(std::string_view place, std::span<const std::string_view> rules) {
  bool includes = false;
  for (const std::string_view rule : rules) {
    if (rule.starts_with('-')) {
      if (rule.substr(1) == place) return false;
      continue;
    }
    includes = true;
    if (rule.starts_with('+') && rule.substr(1) == place) return true;
  }
  return !includes;
}

const SettingsMap* NetworkQuillorn::HasQlItemToShow(std::string_view kind, std::string_view place,
                                                    bool requireFile, bool incrementRuns) {
  const std::string runsKey = Key(AdKeys::kQuilloImageRuns, place);
  // Counted before the items are looked at, so the run counts even when there is nothing to show.
  if (incrementRuns) Prefs().SetInt(runsKey, Prefs().GetLong(runsKey) + 1);
  const std::vector<SettingsMap>* items = Items(kind);
  if (!items) return nullptr;
  const int placeRuns = PlaceRuns(place);

  std::vector<const SettingsMap*> candidates;
  for (const SettingsMap& item : *items) {
    // One item without id, picture or action ends the search for the whole kind, while the checks
    // below pass over a single item.
    if (!Find(item, AdKeys::kItemId) || !Find(item, AdKeys::kItemPicture) || !Find(item, AdKeys::kItemAction))
      return nullptr;
    const std::string& id = Id(item);
    if (const std::string* places = Find(item, AdKeys::kItemPlaces)) {
      if (!FitPlusMinus(place, Tokens(*places, " "))) continue;
    }
    // A missing or zero limit means no limit, but a missing chance reads as 0 and keeps the item
    // out.
    const int max = IntOf(item, AdKeys::kItemMax);
    if (max > 0 && Prefs().GetInt(Key(AdKeys::kQuilloItemShows, id)) >= max) continue;
    if (IntOf(item, AdKeys::kItemChance) < 1) continue;
    const int block = Prefs().GetInt(Key(AdKeys::kQuilloImageRuns, id));
    // A negative block disables the item. Otherwise it is the run number from which the item may
    // show again: with 8, run 7 passes it over and run 8 does not.
    if (block < 0 || placeRuns < block) continue;
    if (placeRuns < IntOf(item, AdKeys::kItemRuns)) continue;
    if (requireFile && !InCache(item)) continue;

    const int priority = IntOf(item, AdKeys::kItemPriority);
    // Inserts by falling priority. At each item of equal priority a coin toss decides whether the
    // new one goes before it, so ties do not simply follow the order of the settings.
    auto at = candidates.begin();
    for (; at != candidates.end(); ++at) {
      const int other = IntOf(**at, AdKeys::kItemPriority);
      if (other < priority) break;
      if (other == priority && engine::Service<engine::Random>().Value() < 0.5f) break;
    }
    candidates.insert(at, &item);
  }
  if (candidates.empty()) return nullptr;

  // The chance cycle: an item leads until it has been shown as often as its chance says. With A
  // (chance 2) ahead of B (chance 1) the shows go A, A, B; then both are used up, the counts go
  // back to 0 and A starts again. The reset happens in this lookup, so even an availability query
  // may write it.
  for (const SettingsMap* candidate : candidates) {
    if (Prefs().GetInt(Key(AdKeys::kQuilloItemChance, Id(*candidate))) <
        IntOf(*candidate, AdKeys::kItemChance))
      return candidate;
  }
  for (const SettingsMap* candidate : candidates)
    Prefs().SetInt(Key(AdKeys::kQuilloItemChance, Id(*candidate)), 0);
  return candidates.front();
}

bool NetworkQuillorn::IsAdAvailable(std::string_view place, std::string_view kind, bool incrementRuns) {
  return HasQlItemToShow(kind, place, true, incrementRuns) != nullptr;
}

bool NetworkQuillorn::PlayAd(std::string_view place, std::string_view kind, const SettingsMap& parameters) {
  const bool shown = ShowQlItem(kind, place, parameters);
  // QlItemClosed hands this place to AdFinished. Starting a corner leaves it alone, so the place
  // of a full-screen picture is not replaced.
  if (kind != AdType::corner) startedPlaceId = place;
  return shown;
}

bool NetworkQuillorn::ShowQlItem(std::string_view kind, std::string_view place,
                                 const SettingsMap& parameters) {
  // Asks for a cached picture and does not count a run; that is left to the caller of
  // IsAdAvailable.
  const SettingsMap* item = HasQlItemToShow(kind, place, true, false);
  if (!item) return false;
  engine::CacheFolder folder = AdsManager::basePath();
  const std::string& pic = *Find(*item, AdKeys::kItemPicture);
  QLImageController* controller = nullptr;
  if (kind == AdType::image) {
    controller = QLImageController::ShowImage(folder, pic);
  } else if (kind == AdType::corner) {
    const auto number = [&](std::string_view key) {
      const std::string* value = Find(parameters, key);
      return value ? StringExt::ToInt(*value) : 0;
    };
    const std::string* offset = Find(parameters, AdKeys::kPlaceOffset);
    const engine::Vec2 shift = offset ? StringExt::ToVector2(*offset) : engine::Vec2{};
    const std::string cornerTime = Global(AdKeys::kCornerTime);
    // ShowCorner sets a timer for a positive timeout, so without the setting the corner stays
    // until it is tapped or cancelled.
    const float timeout = cornerTime.empty() ? -1 : StringExt::ToFloat(cornerTime);
    controller = QLImageController::ShowCorner(folder, pic, number(AdKeys::kPlacePosition),
                                               number(AdKeys::kPlaceAnimation), shift.x, shift.y, timeout);
  }
  if (!controller) return false;

  qlItems.emplace_back(controller);
  // QlItemClosed reads the item and the place back from the controller.
  controller->imageData = *item;
  controller->placeId = place;
  controller->imageClosedCallback = [this](QLImageController& closed, bool clicked) {
    QlItemClosed(closed, clicked);
  };
  const std::string& id = Id(*item);
  // Counted once a controller exists, so a picture that fails to load uses up neither its chance
  // nor its limit.
  for (const std::string_view counter : {AdKeys::kQuilloItemChance, AdKeys::kQuilloItemShows}) {
    const std::string key = Key(counter, id);
    Prefs().SetInt(key, Prefs().GetLong(key) + 1);
  }

  // Have the next picture ready, and the one its tap would show.
  if (const SettingsMap* next = HasQlItemToShow(kind, place, false, false)) {
    // Picked after the counting, so the show just made is taken into account, and without
    // requiring the file, since fetching it is the point.
    std::vector<const SettingsMap*> wanted{next};
    const std::string* action = Find(*next, AdKeys::kItemAction);
    if (action && action->starts_with("image:")) {
      const std::string_view target = std::string_view(*action).substr(6);
      if (const std::vector<SettingsMap>* images = Items(AdType::image)) {
        for (const SettingsMap& image : *images) {
          if (Id(image) == target) wanted.push_back(&image);
        }
      }
    }
    DownloadImages(wanted);
  }
  return true;
}

void NetworkQuillorn::CancelAds() {
  // Newest first; each close takes its picture out of the list.
  while (!qlItems.empty()) {
    // Popped before the close, because an empty handle or an already closed picture calls nothing
    // back and the loop must still end. The copy keeps the handle past pop_back.
    const engine::Handle<QLImageController> newest = qlItems.back();
    qlItems.pop_back();
    if (newest) newest->BtnClosePressed();
  }
}

void NetworkQuillorn::QlItemClosed(QLImageController& controller, bool clicked) {
  if (!startedPlaceId.empty()) {
    // Taken and cleared before AdFinished, so that a place started from within that call is not
    // wiped afterwards.
    const std::string place = std::move(startedPlaceId);
    startedPlaceId.clear();
    AdFinished(place);
  }
  // When CancelAds closes the picture, its handle is already out of the list and nothing is erased
  // here.
  std::erase_if(qlItems,
                [&](const engine::Handle<QLImageController>& item) { return item.get() == &controller; });

  const SettingsMap& item = controller.imageData;
  const std::string* text = Find(item, clicked ? AdKeys::kItemAction : AdKeys::kItemClose);
  if (!text) return;
  const std::size_t colon = text->find(':');
  const std::string kind = text->substr(0, colon);
  // The first colon cuts, so an address keeps its own: "url:a:b" has the argument "a:b". Closing
  // without a tap gives no argument, so it can disable or delay the item but not reach the kinds
  // further down.
  const std::optional<std::string> argument =
      clicked && colon != std::string::npos ? std::optional(text->substr(colon + 1)) : std::nullopt;
  const std::string& place = controller.placeId;
  const std::string blockKey = Key(AdKeys::kQuilloImageRuns, Id(item));

  // This return skips Block, so a plain close does not hold the item back.
  if (kind.empty() || kind == "close") return;
  if (kind == "disable") return Prefs().SetInt(blockKey, -1);
  if (kind == "delay") {
    // Tapped at run 12, "delay:5" blocks the item until run 17. Closed without a tap, the same
    // text has no argument and blocks it until run 15.
    const int runs = argument ? StringExt::ToInt(*argument) : kDefaultDelay;
    return Prefs().SetInt(blockKey, PlaceRuns(place) + runs);
  }
  if (!argument) return;
  if (kind == "url") {
    DebugLog("Open url: " + *argument);
    const std::string address = AddressWithTokens(*argument, item);
    engine::Service<engine::Application>().OpenUrl(address);
  } else if (kind == "message") {
    // Nothing is shown for a message.
  } else if (kind == "image") {
    const std::vector<SettingsMap>* images = Items(AdType::image);
    const auto target = images
                            ? std::find_if(images->begin(), images->end(),
                                           [&](const SettingsMap& image) { return Id(image) == *argument; })
                            : std::vector<SettingsMap>::const_iterator();
    // The images test comes first: without a list, target is an empty iterator and must not be
    // compared.
    const std::string* pic =
        images && target != images->end() ? Find(*target, AdKeys::kItemPicture) : nullptr;
    if (pic) {
      engine::CacheFolder folder = AdsManager::basePath();
      if (QLImageController* shown = QLImageController::ShowImage(folder, *pic)) {
        // The linked picture shows without the checks of HasQlItemToShow. It takes over the place,
        // so a delay set when it closes counts from the same place's runs.
        shown->imageData = *target;
        shown->placeId = place;
        shown->imageClosedCallback = [this](QLImageController& closed, bool tapped) {
          QlItemClosed(closed, tapped);
        };
      }
    }
  } else if (kind == "place") {
    if (AdsManager* manager = AdsManager::Instance()) manager->StartAdAtPlace(*argument);
  } else {
    return;
  }
  // Reached after url, message, image and place; an unknown kind has returned above.
  Block(item, place, clicked);
}

// The item's own value wins over the global one, even when it is 0: an own disable of "0"
// overrides a global "1". If not disabled, a delay of 4 at run 10 sets the block to 14, and a
// delay of 0 or less leaves the block as it was.
void NetworkQuillorn::Block(const SettingsMap& item, std::string_view place, bool) {
  const std::string blockKey = Key(AdKeys::kQuilloImageRuns, Id(item));
  const std::string* disable = Find(item, AdKeys::kDisable);
  if (disable ? StringExt::ToInt(*disable) == 1 : StringExt::ToInt(Global(AdKeys::kDisable)) == 1)
    return Prefs().SetInt(blockKey, -1);
  const std::string* ownDelay = Find(item, AdKeys::kDelay);
  const std::string delayText = ownDelay ? *ownDelay : Global(AdKeys::kDelay);
  if (delayText.empty()) return;
  const int delay = StringExt::ToInt(delayText);
  if (delay <= 0) return;
  Prefs().SetInt(blockKey, PlaceRuns(place) + delay);
}

std::string NetworkQuillorn::AddressWithTokens(std::string address, const SettingsMap& item) const {
  const auto add = [&](std::string_view name, std::string_view tokenKey) {
    if (HasParameter(address, name)) return;
    const std::string* own = Find(item, tokenKey);
    // A token present in the item but empty also hides the global one, and the parameter is left
    // out.
    const std::string token = own ? *own : Global(tokenKey);
    if (token.empty()) return;  // no token, no parameter
    // The address grows between the two calls, so the second sees the "?" of the first: "app" with
    // tokens A and C becomes "app?at=A&ct=C".
    address += address.find('?') == std::string::npos ? '?' : '&';
    address.append(name).append("=").append(token);
  };
  add("at", AdKeys::kAffiliateToken);
  add("ct", AdKeys::kCampaignToken);
  return address;
}

void NetworkQuillorn::InitImage(std::span<const std::string>) {
  if (!Items(AdType::image)) return;
  std::vector<const SettingsMap*> chosen;
  for (const std::string_view place : kPrefetchPlaces) {
    const SettingsMap* item = HasQlItemToShow(AdType::image, place, false, false);
    // Several places can pick the same item. Comparing pointers is enough, since they point into
    // the same settings table.
    if (item && std::find(chosen.begin(), chosen.end(), item) == chosen.end()) chosen.push_back(item);
  }
  DownloadImages(chosen);
}

void NetworkQuillorn::InitCorner(std::span<const std::string>) {
  const std::vector<SettingsMap>* corners = Items(AdType::corner);
  if (!corners) return;
  std::vector<const SettingsMap*> all;
  // Corners are fetched whatever their place rules, limits or chance.
  for (const SettingsMap& item : *corners) all.push_back(&item);
  DownloadImages(all);
}

void NetworkQuillorn::DownloadImage(const SettingsMap& item) {
  const SettingsMap* one[] = {&item};
  DownloadImages(one);
}

void NetworkQuillorn::DownloadImages(std::span<const SettingsMap* const> items) {
  AdsManager* manager = AdsManager::Instance();
  if (!manager) return;
  std::set<std::string> started;
  for (const SettingsMap* item : items) {
    const std::string* base = Find(*item, AdKeys::kItemBase);
    const std::string* pic = Find(*item, AdKeys::kItemPicture);
    // The set lasts for one call and guards against two items with the same picture. Its insert
    // stands last, so an item skipped for another reason does not claim the name from one that can
    // be fetched.
    if (!base || !pic || !IsPlainFileName(*pic) || InCache(*item) || !started.insert(*pic).second) continue;
    manager->DownloadAndSaveImage(*base, *pic);
  }
}

}  // namespace game
