#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/ui/font.h"

namespace engine {

// A text broken into lines, with each character given a font that has it. Lengths are in font sizes.
class TextLayout {
 public:
  // A character drawn as a picture, as high as kPictureHeight font sizes and as wide as its shape makes it.
  // A character straight after it keeps kPictureGap font sizes away: a picture has no side bearing of its
  // own, and a turned line would bring the two together.
  struct InlinePicture {
    char32_t character;
    Sprite sprite;
  };
  static constexpr float kPictureHeight = 1.15f;
  static constexpr float kPictureGap = 0.15f;
  static float PictureWidth(const Sprite& sprite) {
    return sprite.rect.height > 0 ? sprite.rect.width / sprite.rect.height * kPictureHeight : 0;
  }

  // A picture has no font; it is counted in the list of pictures that Build was given.
  struct Glyph {
    char32_t character;
    const Font* font;
    float advance;
    int picture = -1;
  };

  struct Line {
    std::size_t begin;
    std::size_t end;
    float width;
  };

  // Lines end at each '\n' and, to keep within maxWidth, at spaces and between Chinese or Japanese
  // characters; a word too long for a line is cut.
  void Build(std::string_view text, const Font& font, float maxWidth,
             std::span<const InlinePicture> pictures = {});

  std::span<const Line> lines() const { return lines_; }
  std::span<const Glyph> GlyphsOf(const Line& line) const {
    return std::span(glyphs_).subspan(line.begin, line.end - line.begin);
  }
  // Of the widest line.
  float width() const;

 private:
  // Breaks the glyphs from `begin` on into lines.
  void Wrap(std::size_t begin, float maxWidth);
  std::size_t EndOfLine(std::size_t begin, float maxWidth) const;

  std::vector<Glyph> glyphs_;
  std::vector<Line> lines_;
};

}  // namespace engine
