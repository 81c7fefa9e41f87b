/*
 * Reads the font table once and answers lookups by searching it in order, so earlier entries win.
 * The constructor throws when no font is listed, which lets defaultFont() take the front
 * unchecked. The pointers handed out lead into fonts_, which no method changes after construction.
 */
#include "engine/ui/fonts.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/startup_error.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr const char* kTable = "Fonts/fonts.json";

Font ReadFont(const nlohmann::json& entry, const Resources& resources) {
  const std::string name = entry.at("file");
  const auto file = resources.Path(name);
  if (!file) throw StartupError("the font " + (resources.root() / name).string() + " is missing");
  // Only "thicken" may be absent; any other missing key throws a JSON exception, which the
  // constructor reports as a malformed table.
  const Font::Metrics metrics{entry.at("scale"), entry.at("middle"), entry.at("lineHeight"),
                              entry.value("thicken", 0.0f)};
  return {entry.at("path"), *file, metrics};
}

}  // namespace

Fonts::Fonts(const Resources& resources) {
  const std::string table = (resources.root() / kTable).string();
  const auto text = resources.Text(kTable);
  if (!text) throw StartupError(table + " is missing");
  try {
    for (const nlohmann::json& entry : nlohmann::json::parse(*text))
      fonts_.push_back(ReadFont(entry, resources));
  } catch (const nlohmann::json::exception& error) {
    // Only JSON errors are caught, so the StartupError for a missing font file keeps its own
    // message.
    throw StartupError(table + " is malformed: " + error.what());
  }
  if (fonts_.empty()) throw StartupError(table + " lists no font");
}

const Font* Fonts::Load(std::string_view path) const {
  for (const Font& font : fonts_) {
    if (font.path() == path) return &font;
  }
  return nullptr;
}

const Font* Fonts::Providing(char32_t character, const Font& preferred) const {
  if (preferred.Provides(character)) return &preferred;
  for (const Font& font : fonts_) {
    if (font.Provides(character)) return &font;
  }
  return nullptr;
}

void Fonts::Prepare(std::string_view text, const Font& preferred) const {
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    // The search itself measures: Provides() calls Advance(), which also remembers characters that
    // a font lacks.
    const Font* provider = Providing(character, preferred);
    if (!provider) provider = Providing(kReplacementCharacter, preferred);
    if (provider) provider->Advance(character);
  }
}

}  // namespace engine
