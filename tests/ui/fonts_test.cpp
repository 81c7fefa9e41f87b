/*
 * Checks the fonts against the texts of ten languages, then how the font table copes with bad
 * files. Lacking makes the comparison: it collects the characters a font has no glyph for, so a
 * failure prints exactly what is missing.
 */
#include "engine/ui/fonts.h"

#include <gmock/gmock.h>

#include "engine/core/startup_error.h"
#include "engine/services/files.h"
#include "engine/services/json.h"
#include "engine/ui/utf8.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

std::string_view FontPathOf(const std::string& language) {
  if (language == "zh-CHT" || language == "ja") return "Fonts/SimHei-Regular";
  return language == "ko" ? "Fonts/bm_hanna_old-Regular" : "Fonts/ql_pxl_01-Regular";
}

std::u32string Lacking(const Font& font, std::string_view text) {
  std::u32string lacking;
  // TakeCharacter shortens the view by what it returns, which is what ends the loop.
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character != U'\n' && !font.Provides(character)) lacking += character;
  }
  return lacking;
}

TEST(FontsTest, EachLanguagesFontHasEveryGlyphOfItsTextsAndTheirCapitals) {
  const Resources resources;
  const Fonts fonts(resources);
  // Shows that Lacking can find a gap at all; otherwise the empty results below would prove
  // nothing.
  ASSERT_EQ(Lacking(fonts.defaultFont(), "a語"), U"語");
  for (const std::string language : {"de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh-CHT"}) {
    const Font* font = fonts.Load(FontPathOf(language));
    ASSERT_TRUE(font);
    const nlohmann::json texts = ParseJson(resources.Text("Text/" + language).value()).value();
    for (const auto& [key, value] : texts.items()) {
      const std::string text = value;
      // Capitals can need glyphs that the text itself does not, such as É for é.
      EXPECT_EQ(Lacking(*font, text + ToUpper(text)), U"") << language << ' ' << key;
    }
  }
}

TEST(FontsTest, ABadTableStopsTheStartAndADamagedFontIsLoggedOnce) {
  const test::TempDir folder;
  const Resources resources(folder.path());
  const std::filesystem::path table = folder.path() / "Fonts/fonts.json";
  const std::string sound = R"([{"path": "A", "file": "Fonts/a", "scale": 1, "middle": 0, "lineHeight": 1}])";
  EXPECT_THROW(Fonts{resources}, StartupError);
  std::filesystem::create_directory(table.parent_path());
  // The last table is well formed but still throws, because its font file does not exist yet.
  for (const std::string& text : {std::string("[{"), std::string("[]"), std::string("[3]"), sound}) {
    ASSERT_TRUE(WriteFile(table, text));
    EXPECT_THROW(Fonts{resources}, StartupError) << text;
  }

  ASSERT_TRUE(WriteFile(folder.path() / "Fonts/a.ttf", "no font"));
  const test::LogCapture log;
  const Fonts fonts(resources);
  EXPECT_EQ(fonts.Load("B"), nullptr);
  // The damaged font is used here and again as the default font, yet the log holds one line.
  EXPECT_EQ(fonts.Providing(U'a', *fonts.Load("A")), nullptr);
  EXPECT_TRUE(fonts.defaultFont().Rasterize(U'b', 20).coverage.empty());
  EXPECT_THAT(log.lines(), testing::ElementsAre(testing::HasSubstr("a.ttf")));
}

}  // namespace
}  // namespace engine
