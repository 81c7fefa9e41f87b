/*
 * Rasterises glyphs on demand and keeps them on one atlas page. Get() looks a glyph up by
 * character, size and font address; on a miss Add() frames the bitmap with a clear margin and
 * packs it. When the page is full, everything but the newest picture is dropped and packing starts
 * again.
 */
#include "engine/graphics/backend/glyph_cache.h"

#include <cmath>
#include <iterator>

namespace engine {
namespace {

constexpr int kPageSide = 2048;
constexpr float kLargestExactSize = 96;
constexpr float kCoarseStep = 32;
constexpr float kLargestSize = 192;
constexpr int kMargin = 1;  // clear pixels around a glyph, for the filter to fade into

Picture WhiteInk(const Font::Bitmap& bitmap) {
  Picture picture{bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin, {}};
  picture.rgba.reserve(static_cast<std::size_t>(picture.width) * picture.height * 4);
  for (int y = -kMargin; y < bitmap.height + kMargin; ++y) {
    for (int x = -kMargin; x < bitmap.width + kMargin; ++x) {
      const bool inside = x >= 0 && x < bitmap.width && y >= 0 && y < bitmap.height;
      const std::uint8_t alpha = inside ? bitmap.coverage[y * bitmap.width + x] : 0;
      picture.rgba.insert(picture.rgba.end(), {255, 255, 255, alpha});
    }
  }
  return picture;
}

}  // namespace

int GlyphCache::RasterSize(float pixelsPerEm) {
  // 40.4 gives 40, 100 goes up to 128, 300 stops at 192, and 0 becomes 1.
  const float size = std::rint(pixelsPerEm);
  if (size <= kLargestExactSize) return std::max(static_cast<int>(size), 1);
  return static_cast<int>(std::min(kLargestSize, std::ceil(size / kCoarseStep) * kCoarseStep));
}

GlyphCache::Entry GlyphCache::Get(const Font& font, char32_t character, int rasterSize) {
  const std::tuple key(character, rasterSize, &font);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second;
  const Entry entry = Add(font.Rasterize(character, rasterSize));
  // Stored only after Add(), which may have emptied entries_. Glyphs without ink are stored too,
  // so they are not rasterised again.
  return entries_[key] = entry;
}

GlyphCache::Entry GlyphCache::Add(const Font::Bitmap& bitmap) {
  if (!page_) page_.emplace(renderer_, kPageSide, SDL_ScaleModeLinear);
  if (bitmap.coverage.empty()) return {};

  // The page keeps the picture's address; the deque keeps it where it is.
  const Picture& picture = pictures_.emplace_back(WhiteInk(bitmap));
  std::optional<Rect> source = page_->Add(picture);
  if (!source) {
    // Patches held back may still need the old pixels, so they go out before anything is
    // overwritten. The entries go along with the pictures they point to.
    brush_.Flush();
    page_->Clear();
    entries_.clear();
    pictures_.erase(pictures_.begin(), std::prev(pictures_.end()));
    source = page_->Add(picture);
  }
  // Too large even for an empty page.
  if (!source) {
    pictures_.pop_back();
    return {};
  }
  return {*source,
          {static_cast<float>(bitmap.left - kMargin),
           static_cast<float>(bitmap.top - bitmap.height - kMargin), source->width, source->height},
          &picture};
}

}  // namespace engine
