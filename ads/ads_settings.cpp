/*
 * Turns one ads settings text into the tables of AdsSettings. Read cuts the text into trimmed
 * lines, drops blank ones and those starting with '#', and feeds the rest in order to a Reader,
 * whose state is the group set by the last ':' header and, for the item group, the kind of the
 * item being filled. Lines before a known header go nowhere, so headers must come first. The
 * tables copy what they keep, so the text may go once Read returns. Sources, places and items can
 * be tied to app versions, and those that do not fit are noted in skipped.
 */
#include "ads/ads_settings.h"

#include <algorithm>

#include "ads/ad_keys.h"
#include "data/lists.h"
#include "data/string_ext.h"

namespace game {
namespace {

constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kVersions = "versions:";

bool Contains(std::string_view text, std::string_view piece) {
  return text.find(piece) != std::string_view::npos;
}

// A token without the separator gives an empty view. The first separator cuts and later ones stay
// in the value: "a:b:c" gives "b:c".
std::string_view After(std::string_view token, char separator) {
  const std::size_t at = token.find(separator);
  return at == std::string_view::npos ? std::string_view() : token.substr(at + 1);
}

std::string JoinFrom(const std::vector<std::string_view>& tokens, std::size_t first) {
  std::string joined;
  for (std::size_t i = first; i < tokens.size(); ++i) {
    if (i > first) joined += ' ';
    joined += tokens[i];
  }
  return joined;
}

// With an empty appVersion a line is kept whatever its list says.
bool VersionFits(std::string_view versions, std::string_view appVersion) {
  const std::vector<std::string_view> list = Split(versions, ',');
  return validateInPlusMinusList(appVersion, list);
}

class Reader {
 public:
  Reader(AdsSettings& settings, std::string_view appVersion, bool fileChanged)
      : s_(settings), appVersion_(appVersion), fileChanged_(fileChanged) {}

  void Line(std::string_view line) {
    // The word drops a line wherever it stands in it, headers included.
    if (Contains(line, "timestamp")) return;
    if (line.starts_with(':')) {
      // Headers are matched by content. An unknown one leaves the group as it was, and if several
      // names occur the last match wins.
      if (Contains(line, AdKeys::kGroupConfig)) group_ = AdsSettingsGroup::Config;
      if (Contains(line, AdKeys::kGroupSources)) group_ = AdsSettingsGroup::Sourses;
      if (Contains(line, AdKeys::kGroupPlaces)) group_ = AdsSettingsGroup::Places;
      if (Contains(line, AdKeys::kGroupQuillo)) group_ = AdsSettingsGroup::Quillo;
      return;
    }
    std::vector<std::string_view> tokens = Tokens(line, kBlanks);
    switch (group_) {
      case AdsSettingsGroup::Config:
        Config(tokens);
        break;
      case AdsSettingsGroup::Sourses:
        Source(line, tokens);
        break;
      case AdsSettingsGroup::Places:
        Place(line, tokens);
        break;
      case AdsSettingsGroup::Quillo:
        Quillo(tokens);
        break;
      case AdsSettingsGroup::Undefined:
        break;
    }
  }

 private:
  void Config(const std::vector<std::string_view>& tokens) {
    if (tokens.size() != 2) return;
    const std::string key(tokens[0]);
    if (key == AdKeys::kBannerDelay) {
      s_.adsSettings[key] = tokens[1];
    } else if (key == AdKeys::kReset) {
      // The reset value is kept for a changed text; the same text read again gives "0", so it does
      // not ask for the reset once more.
      s_.qlSettings[key] = fileChanged_ ? std::string(tokens[1]) : "0";
    } else {
      s_.qlSettings[key] = tokens[1];
    }
  }

  void Source(std::string_view line, std::vector<std::string_view> tokens) {
    if (tokens.size() < 3) return;
    // Three fixed columns come first, so the search starts after them; the size check above keeps
    // begin() + 3 within the vector.
    const auto versions = std::find_if(tokens.begin() + 3, tokens.end(),
                                       [](std::string_view t) { return Contains(t, kVersions); });
    if (versions != tokens.end()) {
      const std::string_view list = After(*versions, ':');
      // The token goes out so that JoinFrom does not carry it into the source's settings. The list
      // still views the text itself, so the erase does not touch it.
      tokens.erase(versions);
      if (!VersionFits(list, appVersion_)) return Skip(line);
    }
    SettingsMap source{{std::string(AdKeys::kSourceId), std::string(tokens[0])},
                       {std::string(AdKeys::kSourceType), std::string(tokens[1])},
                       {std::string(AdKeys::kSourceNetwork), std::string(tokens[2])}};
    if (tokens.size() > 3) source[std::string(AdKeys::kSourceSettings)] = JoinFrom(tokens, 3);
    // A repeated id replaces the earlier source.
    s_.sourcesSettings[std::string(tokens[0])] = std::move(source);
  }

  void Place(std::string_view line, const std::vector<std::string_view>& tokens) {
    if (tokens.size() < 2) return;
    const auto versions = std::find_if(tokens.begin() + 1, tokens.end(),
                                       [](std::string_view t) { return Contains(t, kVersions); });
    if (versions != tokens.end() && !VersionFits(After(*versions, ':'), appVersion_)) return Skip(line);

    SettingsMap settings;
    std::vector<std::string> entries;
    // Tokens with a known word become settings; the others stay, in line order, as the place's
    // entries. The word may stand anywhere in the token, so an entry that contains one of them is
    // taken as a setting.
    for (std::size_t i = 1; i < tokens.size(); ++i) {
      const std::string_view token = tokens[i];
      const std::string value(After(token, ':'));
      if (Contains(token, "runs:")) {
        settings[std::string(AdKeys::kPlaceRuns)] = value;
      } else if (Contains(token, "position:")) {
        settings[std::string(AdKeys::kPlacePosition)] = value;
      } else if (Contains(token, "offsetC:")) {
        settings[std::string(AdKeys::kPlaceOffset)] = value;
      } else if (Contains(token, "animation:")) {
        settings[std::string(AdKeys::kPlaceAnimation)] = value;
      } else if (Contains(token, "delay:")) {
        // "delay:3" stays a plain number under kPlaceDelay, while "delay:1h30m" goes under
        // kPlaceDelayTime as "5400".
        if (IsDigitsOnly(value)) {
          settings[std::string(AdKeys::kPlaceDelay)] = value;
        } else {
          settings[std::string(AdKeys::kPlaceDelayTime)] = FormattedTimeToSecconds(value);
        }
      } else {
        entries.emplace_back(token);
      }
    }
    const std::string place(tokens[0]);
    s_.placesSettings[place] = std::move(settings);
    s_.placesSources[place] = std::move(entries);
  }

  // An item spans several lines: a key containing "image" or "corner" opens it with its id, and
  // the lines after it fill it in until the next such key.
  void Quillo(const std::vector<std::string_view>& tokens) {
    if (tokens.size() < 2) return;
    const std::string_view key = tokens[0];
    if (Contains(key, "image") || Contains(key, "corner")) {
      currentKind_ = Contains(key, "image") ? "image" : "corner";
      s_.qlData[currentKind_].push_back({{std::string(AdKeys::kItemId), std::string(tokens[1])}});
      return;
    }
    // Guards back() below, which needs an open item, and also passes over the remaining lines of
    // an item dropped by version.
    if (currentKind_.empty()) return;
    SettingsMap& item = s_.qlData[currentKind_].back();
    if (Contains(key, "versions") && !VersionFits(tokens[1], appVersion_)) {
      // Written before pop_back, which destroys what item refers to.
      s_.skipped.push_back("skip by version: " + item[std::string(AdKeys::kItemId)]);
      s_.qlData[currentKind_].pop_back();
      currentKind_.clear();
      return;
    }
    if (Contains(key, "places")) {
      // Places keep the whole rest of the line, joined by spaces, and NetworkQuillorn splits it
      // again; other keys keep just their second token.
      item[std::string(AdKeys::kItemPlaces)] = JoinFrom(tokens, 1);
    } else {
      item[std::string(key)] = tokens[1];
    }
  }

  void Skip(std::string_view line) { s_.skipped.push_back("skip by version: " + std::string(line)); }

  AdsSettings& s_;
  std::string_view appVersion_;
  bool fileChanged_;
  AdsSettingsGroup group_ = AdsSettingsGroup::Undefined;
  std::string currentKind_;  // the current item is the last of this kind; none when empty
};

}  // namespace

AdsSettings AdsSettings::Read(std::string_view text, std::string_view appVersion, bool fileChanged) {
  AdsSettings settings;
  Reader reader(settings, appVersion, fileChanged);
  for (const std::string_view raw : Tokens(text, kLineBreaks)) {
    const std::string_view line = Trim(raw);
    if (line.empty() || line.starts_with('#')) continue;
    reader.Line(line);
  }
  return settings;
}

// The first element that names the text decides, so order matters when it is both listed and
// excluded. For "1.3", the list "-1.2" gives true and the list "1.2" gives false.
bool validateInPlusMinusList(std::string_view text, std::span<const std::string_view> list) {
  if (list.empty() || text.empty()) return true;
  bool excludes = false;
  for (const std::string_view element : list) {
    if (element.starts_with('-')) {
      if (element.substr(1) == text) return false;
      excludes = true;
    } else if (element == text) {
      return true;
    }
  }
  return excludes;
}

std::string FormattedTimeToSecconds(std::string_view text) {
  std::int64_t seconds = 0;
  // Each part is cut off once read, so the units must stand in the order d, h, m, s. In "1h30m"
  // the h adds 3600 and leaves "30m", which adds 1800. Digits with no unit after them add nothing:
  // "5m30" is "300".
  const auto take = [&](char unit, std::int64_t factor) {
    const std::size_t at = text.find(unit);
    if (at == std::string_view::npos) return;
    seconds += factor * StringExt::ToInt(text.substr(0, at));
    text.remove_prefix(at + 1);
  };
  take('d', 86'400);
  take('h', 3'600);
  take('m', 60);
  take('s', 1);
  return std::to_string(seconds);
}

bool IsDigitsOnly(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace game
