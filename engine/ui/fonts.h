#pragma once

#include <string_view>
#include <vector>

#include "engine/services/resources.h"
#include "engine/ui/font.h"

namespace engine {

// The fonts that the resource Fonts/fonts.json lists. They last as long as the engine.
class Fonts {
 public:
  // Throws StartupError when the table is missing or malformed or a font file is missing.
  explicit Fonts(const Resources& resources);

  // Null for a path that the table does not list.
  const Font* Load(std::string_view path) const;
  // The first of the table.
  const Font& defaultFont() const { return fonts_.front(); }
  // `preferred` if it has the character, else the first font that does; null when none does.
  const Font* Providing(char32_t character, const Font& preferred) const;
  // Measures every character of a UTF-8 text ahead of time, as laying it out would, so that showing the text
  // later in play allocates nothing.
  void Prepare(std::string_view text, const Font& preferred) const;

 private:
  std::vector<Font> fonts_;
};

}  // namespace engine
