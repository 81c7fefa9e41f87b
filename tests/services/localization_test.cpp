/*
 * Checks the language table against small files written to a temporary folder, then against the
 * texts the program ships. The fixture switches to English before it subscribes, so the recorded
 * texts come from later switches alone. Its listener reads the table from inside the callback,
 * which shows whether the new texts are already in place when it runs. The last test gathers the
 * keys of the ten shipped languages into one union and holds every language to it.
 */
#include "engine/services/localization.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>

#include "engine/services/cache_folder.h"
#include "engine/services/json.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kCodes[] = {"en", "zh-CHT", "fr", "de", "it", "ja", "ko", "pt", "ru", "es"};

class LocalizationTest : public testing::Test {
 protected:
  LocalizationTest() {
    folder.Write("Text/en.json", R"({"str.play": "Play", "str.onlyEnglish": ""})");
    table.SetCode("en");
    table.OnChanged.Subscribe([this] { heard.push_back(table.Text("str.play")); });
  }

  // Declared first because folder and table are built from its path, which also makes it the last
  // to be destroyed.
  test::TempDir temp;
  CacheFolder folder{temp.path()};
  Localization table{Resources(temp.path())};
  std::vector<std::string> heard;
};

TEST_F(LocalizationTest, ASwitchReplacesTheTextsAndThenTellsTheListeners) {
  folder.Write("Text/ru.json", R"({"str.play": "Играть"})");
  EXPECT_TRUE(table.HasKey("str.onlyEnglish"));
  EXPECT_TRUE(table.SetCode("ru"));
  // A repeated switch to the same code succeeds without a second notice: heard holds one entry,
  // not two.
  EXPECT_TRUE(table.SetCode("ru"));
  EXPECT_THAT(heard, ElementsAre("Играть"));
  EXPECT_FALSE(table.HasKey("str.onlyEnglish"));
  EXPECT_EQ(table.Text("str.onlyEnglish"), "");
}

TEST_F(LocalizationTest, AMissingOrMalformedLanguageIsReportedAndChangesNothing) {
  folder.Write("Text/de.json", "{\n\"str.play\": \"Spielen\",\n}");
  folder.Write("Text/fr.json", R"({"str.play": 5})");
  folder.Write("Text/it.json", R"(["Gioca"])");
  for (const auto& [code, reason] : std::map<std::string, std::string>{
           {"de", "line 3"}, {"fr", "str.play"}, {"it", "not an object"}, {"es", "missing"}}) {
    const test::LogCapture log;
    EXPECT_FALSE(table.SetCode(code));
    EXPECT_THAT(log.lines(), ElementsAre(AllOf(HasSubstr("Text/" + code), HasSubstr(reason))));
  }
  EXPECT_EQ(table.code(), "en");
  EXPECT_EQ(table.Text("str.play"), "Play");
  EXPECT_TRUE(heard.empty());
}

// Just the digits after the brace are captured, so "{0}" and "{0:00}" both give "0", and a
// parameter used twice counts once.
std::set<std::string> Parameters(const std::string& text) {
  static const std::regex kParameter(R"(\{(\d+))");
  return {std::sregex_token_iterator(text.begin(), text.end(), kParameter, 1), {}};
}

TEST(ShippedTexts, EveryKeyIsInAllTenLanguagesWithTheSameParameters) {
  const Resources resources;
  std::map<std::string, std::set<std::string>> parametersByKey;
  for (const char* code : kCodes) {
    const auto texts = ParseJson(resources.Text(std::string("Text/") + code).value_or(""));
    ASSERT_TRUE(texts) << code;
    // merge() unites the sets, so a parameter that a single language uses is expected of all ten.
    for (const auto& item : texts->items()) parametersByKey[item.key()].merge(Parameters(item.value()));
  }
  Localization table(resources);
  for (const char* code : kCodes) {
    ASSERT_TRUE(table.SetCode(code));
    for (const auto& [key, parameters] : parametersByKey) {
      SCOPED_TRACE(key + " in " + code);
      EXPECT_TRUE(table.HasKey(key));
      // A language with two plural forms leaves the third one empty.
      if (key.ends_with(".5") && table.Text(key).empty()) continue;
      EXPECT_NE(table.Text(key), "");
      EXPECT_EQ(Parameters(table.Text(key)), parameters);
    }
  }
}

}  // namespace
}  // namespace engine
