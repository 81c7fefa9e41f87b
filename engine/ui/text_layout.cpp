/*
 * Turns UTF-8 text into glyphs, each with a font or a picture, and breaks them into lines within a
 * width. Build decodes the text and calls Wrap at each newline and once at the end; Wrap gets each
 * line's end from EndOfLine, then trims and measures the line. Lines are index ranges into
 * glyphs_, so a Line from before a Build must not be used after it.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

#include "engine/core/service.h"
#include "engine/ui/fonts.h"
#include "engine/ui/utf8.h"

namespace engine {
namespace {

constexpr std::u32string_view kNeverStartLine = U"、。，．！？：；）》」』】〉”’…ー々ゃゅょっャュョッ,.!?:;)";
constexpr std::u32string_view kNeverEndLine = U"（《「『【〈“‘(";
constexpr float kWidthTolerance = 1e-3f;  // so that a text fits a box of its own width

// Ideographs, kana and their full-width signs, which are written without spaces. Korean has spaces.
bool IsUnspaced(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFAFF) ||
         (character >= 0xFF00 && character <= 0xFFEF);
}

// The two lists come before the general rule: a closing bracket does not start a line even after
// an ideograph. Otherwise two Latin letters stay together, while a Latin letter and an ideograph
// may part.
bool CanBreakBetween(char32_t before, char32_t after) {
  if (kNeverStartLine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndLine.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || IsUnspaced(before) || IsUnspaced(after);
}

}  // namespace

void TextLayout::Build(std::string_view text, const Font& font, float maxWidth,
                       std::span<const InlinePicture> pictures) {
  const Fonts& fonts = Service<Fonts>();
  glyphs_.clear();
  lines_.clear();
  std::size_t paragraph = 0;
  while (!text.empty()) {
    char32_t character = TakeCharacter(text);
    if (character == U'\n') {
      // Later paragraphs have no glyphs yet, so Wrap can run to the end of glyphs_.
      Wrap(paragraph, maxWidth);
      paragraph = glyphs_.size();
    }
    // Also drops the newline just handled, which must not become a glyph.
    if (character < U' ') continue;

    // The picture before, in this paragraph, makes room for what follows it.
    const bool afterPicture = glyphs_.size() > paragraph && glyphs_.back().picture >= 0 && character != U' ';
    const auto picture =
        std::find_if(pictures.begin(), pictures.end(),
                     [character](const InlinePicture& one) { return one.character == character; });
    if (picture != pictures.end() && picture->sprite && picture->sprite.rect.height > 0) {
      if (afterPicture) glyphs_.back().advance += kPictureGap;
      glyphs_.push_back(
          {character, nullptr, PictureWidth(picture->sprite), static_cast<int>(picture - pictures.begin())});
      continue;
    }

    const Font* provider = fonts.Providing(character, font);
    // The assignment inside the call makes the glyph carry the replacement character that its font
    // can draw.
    if (!provider) provider = fonts.Providing(character = kReplacementCharacter, font);
    if (!provider) continue;
    if (afterPicture) glyphs_.back().advance += kPictureGap;
    glyphs_.push_back({character, provider, *provider->Advance(character)});
  }
  // The last paragraph counts even when empty: no text gives one line, and a letter with a newline
  // after it gives two.
  Wrap(paragraph, maxWidth);
}

float TextLayout::width() const {
  float widest = 0;
  for (const Line& line : lines_) widest = std::max(widest, line.width);
  return widest;
}

void TextLayout::Wrap(std::size_t begin, float maxWidth) {
  do {
    const std::size_t next = EndOfLine(begin, maxWidth);
    // Where a line wraps, the spaces at its end are cut from it and from its width; at the end of
    // a paragraph they stay and count.
    Line line{begin, next, 0};
    while (next < glyphs_.size() && line.end > begin && glyphs_[line.end - 1].character == U' ') --line.end;
    for (const Glyph& glyph : GlyphsOf(line)) line.width += glyph.advance;
    lines_.push_back(line);
    begin = next;
  } while (begin < glyphs_.size());
}

// Answers the index after the line's last glyph. With advances of 1 and a maxWidth of 4, "aa bb"
// reaches 5 at the last letter and goes back to the break at 3, so "bb" starts the next line.
std::size_t TextLayout::EndOfLine(std::size_t begin, float maxWidth) const {
  std::size_t lastBreak = begin;
  float width = 0;
  for (std::size_t i = begin; i < glyphs_.size(); ++i) {
    width += glyphs_[i].advance;
    if (i == begin || glyphs_[i].character == U' ') continue;  // spaces may hang over the end
    if (CanBreakBetween(glyphs_[i - 1].character, glyphs_[i].character)) lastBreak = i;
    // Without a break the word is cut before glyph i. As i is past begin here, each line takes at
    // least one glyph and Wrap's loop comes to an end.
    if (width > maxWidth + kWidthTolerance) return lastBreak > begin ? lastBreak : i;
  }
  return glyphs_.size();
}

}  // namespace engine
