#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

using SettingsMap = std::map<std::string, std::string, std::less<>>;

// The tables of one ads settings text, read from its lines (the signature is checked before). A text is
// always read into fresh tables, so a second read never doubles what the first left.
struct AdsSettings {
  SettingsMap adsSettings;
  std::map<std::string, SettingsMap, std::less<>> sourcesSettings;
  std::map<std::string, SettingsMap, std::less<>> placesSettings;
  std::map<std::string, std::vector<std::string>, std::less<>> placesSources;
  SettingsMap qlSettings;
  std::map<std::string, std::vector<SettingsMap>, std::less<>> qlData;  // by kind: "image", "corner"
  std::vector<std::string> skipped;  // the lines left out for another version

  // `fileChanged`: the text differs from the last one that was read.
  static AdsSettings Read(std::string_view text, std::string_view appVersion, bool fileChanged);
};

// True for an empty text or list, or when the text is listed; false when it is excluded ("-1.2"); otherwise
// true only if the list excludes something.
bool validateInPlusMinusList(std::string_view text, std::span<const std::string_view> list);
// "1h30m" is "5400", "2d" "172800"; the numbers are read tolerantly.
std::string FormattedTimeToSecconds(std::string_view text);
// The empty text counts as digits only.
bool IsDigitsOnly(std::string_view text);

}  // namespace game
