/*
 * Lays out text on demand, sizes the rectangle to it if asked and draws it glyph by glyph. A
 * change of text, font or pictures clears laidOutFor_ and calls Fit; layout() builds again only
 * when that is empty or the wrapping width differs, so measuring and drawing share one cached
 * layout. The layout is in font sizes, and the code here multiplies by fontSize_ to reach canvas
 * units.
 */
#include "engine/ui/text.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/ui/fonts.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kFitTolerance =
    0.01f;  // canvas units; a stretched rectangle cannot take every height exactly

}  // namespace

float Text::preferredHeight() const {
  // Build makes a line even for empty text, so the unsigned subtraction does not wrap round.
  const auto furtherLines = static_cast<float>(layout().lines().size() - 1);
  return usedFont().metrics().lineHeight * fontSize_ + furtherLines * linePitch();
}

void Text::setInlinePictures(std::vector<TextLayout::InlinePicture> pictures) {
  pictures_ = std::move(pictures);
  laidOutFor_.reset();
  Fit();
}

void Text::OnEnable() {
  Fit();
  if (fitsRect_) Service<UiSystem>().ReportSizeInLayout(gameObject());
}

void Text::OnRectSizeChanged() {
  // A new width can change the number of lines and so the height. Fit's own resize can lead back
  // here, and the tolerance ends the round once the height matches.
  if (wraps_ && std::abs(rectTransform().rect().height - preferredHeight()) > kFitTolerance) Fit();
}

void Text::Fit() {
  if (!fitsRect_) return;
  RectTransform& box = rectTransform();
  box.SetSize({wraps_ ? box.rect().width : preferredWidth(), preferredHeight()});
}

void Text::Draw(const Affine& toScreen, DrawList& list) const {
  const auto lines = layout().lines();
  // Lines run down around the centre: three with a pitch of 12 have their middles at 12, 0 and -12
  // from it.
  float middle = rectTransform().rect().center().y + static_cast<float>(lines.size() - 1) * linePitch() / 2;
  for (const TextLayout::Line& line : lines) {
    float pen = LineStart(line);
    // The call of layout() above has brought layout_ up to date.
    for (const TextLayout::Glyph& glyph : layout_.GlyphsOf(line)) {
      if (glyph.picture >= 0) {
        DrawPicture(toScreen, list, glyph, pen, middle);
        pen += glyph.advance * fontSize_;
        continue;
      }
      const Font::Metrics& metrics = glyph.font->metrics();
      const float em = metrics.scale * fontSize_;
      // Sets each font's own middle on the line's middle, so that glyphs from different fonts line
      // up.
      const Affine toLocal{{em, 0}, {0, em}, {pen, middle - metrics.middle * em}};
      if (glyph.character != U' ')
        list.AddGlyph(toScreen * toLocal, shownColor(), *glyph.font, glyph.character);
      pen += glyph.advance * fontSize_;
    }
    middle -= linePitch();
  }
}

void Text::DrawPicture(const Affine& toScreen, DrawList& list, const TextLayout::Glyph& glyph, float pen,
                       float middle) const {
  const float height = TextLayout::kPictureHeight * fontSize_;
  const Sprite& picture = pictures_[static_cast<std::size_t>(glyph.picture)].sprite;
  const Rect area{pen, middle - height / 2, TextLayout::PictureWidth(picture) * fontSize_, height};
  // Takes only the alpha of the text's colour, so that pictures fade along with the text.
  list.AddShape(MapRect(toScreen, area), Color::White().WithAlpha(shownColor().a), picture.texture,
                picture.rect);
}

const Font& Text::usedFont() const {
  return font_ ? *font_ : Service<Fonts>().defaultFont();
}

float Text::LineStart(const TextLayout::Line& line) const {
  const Rect& rect = rectTransform().rect();
  // Negative for a line wider than the rectangle: centred text then spills over both sides,
  // right-aligned text over the left.
  const float spare = rect.width - line.width * fontSize_;
  if (alignment == Alignment::Left) return rect.x;
  return rect.x + (alignment == Alignment::Center ? spare / 2 : spare);
}

float Text::maxLineWidth() const {
  // A font size of zero cannot be divided by, so it counts as unlimited width, as unwrapped text
  // does.
  return wraps_ && fontSize_ > 0 ? rectTransform().rect().width / fontSize_
                                 : std::numeric_limits<float>::infinity();
}

const TextLayout& Text::layout() const {
  const float maxWidth = maxLineWidth();
  if (laidOutFor_ != maxWidth) layout_.Build(text_, usedFont(), maxWidth, pictures_);
  laidOutFor_ = maxWidth;
  return layout_;
}

}  // namespace engine
