#include "ads/ads_settings.h"
#include "data/lists.h"
#include "tests/fuzz/fuzzer.h"

namespace {

using test::Require;

// Every table the reader fills holds only what the text had room for.
void CheckTables(const game::AdsSettings& settings) {
  for (const auto& [id, source] : settings.sourcesSettings) {
    Require(!id.empty());
    Require(source.contains("am.kAdsSettingsSourceNetwork"));
  }
  for (const auto& [place, entries] : settings.placesSources)
    Require(settings.placesSettings.contains(place));
  for (const auto& [kind, items] : settings.qlData) {
    Require(kind == "image" || kind == "corner");
    for (const game::SettingsMap& item : items) Require(item.contains("qlItemId"));
  }
}

}  // namespace

// The input is read as a settings text of two versions, and its pieces as delays and version lists.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = test::AsText(data, size);
  const game::AdsSettings first = game::AdsSettings::Read(input, "1.2", true);
  CheckTables(first);
  CheckTables(game::AdsSettings::Read(input, "", false));
  // Reading again gives the same tables: nothing is kept between reads.
  const game::AdsSettings second = game::AdsSettings::Read(input, "1.2", true);
  Require(second.sourcesSettings == first.sourcesSettings && second.placesSources == first.placesSources &&
          second.qlData == first.qlData);

  const std::string seconds = game::FormattedTimeToSecconds(input);
  Require(!seconds.empty() && game::IsDigitsOnly(seconds.substr(seconds.front() == '-')));
  const std::vector<std::string_view> list = game::Split(input, ',');
  game::validateInPlusMinusList("1.2", list);
  return 0;
}
