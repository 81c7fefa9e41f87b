/*
 * Draws a sprite, or plain colour, into the filled share of a rectangle. Draw finds the filled
 * part, splits the whole rectangle and the sprite's texels into three columns and three rows,
 * trims the slices to the filled part and adds a shape for each piece that is left. As the split
 * is made before the trimming, a partial fill hides some of the picture and does not squeeze it.
 */
#include "engine/ui/image.h"

#include "engine/ui/canvas.h"

namespace engine {
namespace {

// A stretch of one axis, in the rectangle and in the texture.
struct Slice {
  float from;
  float to;
  float sourceFrom;
  float sourceTo;

  float SourceAt(float at) const {
    return sourceFrom + (sourceTo - sourceFrom) * ((at - from) / (to - from));
  }

  // Trims the slice and moves its texture ends in proportion: 0 to 100 showing texels 0 to 50,
  // kept within 0 to 40, shows texels 0 to 20. SourceAt runs only when something is left, so it
  // does not divide by a zero length.
  Slice Within(float min, float max) const {
    const float start = std::max(from, min);
    const float end = std::min(to, max);
    return start < end ? Slice{start, end, SourceAt(start), SourceAt(end)} : Slice{};
  }
};

// The borders give way when there is no room for both.
std::array<Slice, 3> Split(const Slice& whole, float border, float sourceBorder) {
  // A border of 30 on a length of 40 becomes 20: the middle slice vanishes, and the outer ones
  // squeeze their full source border into 20.
  const float edge = std::min(border, (whole.to - whole.from) / 2);
  return {
      {{whole.from, whole.from + edge, whole.sourceFrom, whole.sourceFrom + sourceBorder},
       {whole.from + edge, whole.to - edge, whole.sourceFrom + sourceBorder, whole.sourceTo - sourceBorder},
       {whole.to - edge, whole.to, whole.sourceTo - sourceBorder, whole.sourceTo}}};
}

}  // namespace

Vec2 Image::nativeSize() const {
  return sprite.rect.size() * (Canvas::kUnitsPerWorldUnit / sprite.pixelsPerUnit);
}

void Image::SetNativeSize() {
  if (sprite) rectTransform().SetSize(nativeSize());
}

void Image::Draw(const Affine& toScreen, DrawList& list) const {
  const Rect& rect = rectTransform().rect();
  const Rect filled = Filled(rect);
  if (filled.empty()) return;
  if (!sprite) return list.AddShape(MapRect(toScreen, filled), shownColor());

  const Rect& source = sprite.rect;
  // The source border is in texels; on the canvas it keeps the scale of nativeSize, however far
  // the rectangle is stretched.
  const float border = sprite.border * (Canvas::kUnitsPerWorldUnit / sprite.pixelsPerUnit);
  const auto columns = Split({rect.x, rect.max().x, source.x, source.max().x}, border, sprite.border);
  const auto rows = Split({rect.y, rect.max().y, source.y, source.max().y}, border, sprite.border);
  for (const Slice& wholeRow : rows) {
    const Slice row = wholeRow.Within(filled.y, filled.max().y);
    for (const Slice& wholeColumn : columns) {
      const Slice column = wholeColumn.Within(filled.x, filled.max().x);
      const Rect texels =
          BoundsOf(*sprite.texture)
              .Intersection({column.sourceFrom, row.sourceFrom, column.sourceTo - column.sourceFrom,
                             row.sourceTo - row.sourceFrom});
      // Drops slices trimmed away by the fill and the outer slices of a sprite without a border.
      if (texels.empty()) continue;
      const Rect area{column.from, row.from, column.to - column.from, row.to - row.from};
      list.AddShape(MapRect(toScreen, area), shownColor(), sprite.texture, texels);
    }
  }
}

Rect Image::Filled(const Rect& rect) const {
  const float share = std::clamp(fillAmount, 0.0f, 1.0f);
  Rect filled = rect;
  (fillOrigin == Edge::Left || fillOrigin == Edge::Right ? filled.width : filled.height) *= share;
  // A quarter of a width of 200 is 50, so x moves by 150 and the right edge stays where it was.
  if (fillOrigin == Edge::Right) filled.x += rect.width - filled.width;
  if (fillOrigin == Edge::Top) filled.y += rect.height - filled.height;
  return filled;
}

}  // namespace engine
