#include "engine/graphics/backend/software_canvas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

// Anything this far off cannot be seen; it would overflow the pixel counts.
constexpr long kFarthest = 1 << 24;
// Pixels by which a turned picture reaches past its edges, which lie anywhere between pixels: enough to close
// the seams that rounding leaves between neighbours that share an edge, too little to be seen.
constexpr double kTurnedMargin = 1.0 / 16;
// Of a pixel: a picture squeezed smaller than this has no inside to paint.
constexpr double kSmallestArea = 1e-6;
constexpr int kWeightBits = 8;  // of each axis' share in the texels around a smoothed pixel

// A share out of 255 of each channel, rounded down as a division would, with red and blue side by side.
[[gnu::always_inline]] inline Uint32 Share(Uint32 pixel, Uint32 share) {
  // x / 255 is (x + 1 + x / 256) / 256 for every x up to 255 * 255, which fits a 16-bit lane.
  const auto divide = [](Uint32 lanes) {
    return ((lanes + 0x00010001 + ((lanes >> 8) & 0x00ff00ff)) >> 8) & 0x00ff00ff;
  };
  return divide((pixel & 0x00ff00ff) * share) | divide((pixel >> 8 & 0xff) * share) << 8;
}

[[gnu::always_inline]] inline void Put(Uint32& pixel, Uint32 rgb, Uint32 under) {
  // No channel carries over: a colour weighed by its alpha plus the rest of what lies under it stays in 255.
  if (under == 0) {
    pixel = rgb;
  } else if (under < 255) {
    pixel = rgb + Share(pixel, under);
  }
}

Uint32* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(surface.pixels) +
                                   static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

const Uint32* Row(const SDL_Surface& surface, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const std::uint8_t*>(surface.pixels) +
                                         static_cast<std::ptrdiff_t>(y) * surface.pitch);
}

SDL_Rect BoundsOf(const SDL_Surface& surface) {
  return {0, 0, surface.w, surface.h};
}

}  // namespace

bool SoftwareCanvas::Fits(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_XRGB8888 && !SDL_MUSTLOCK(&surface);
}

bool SoftwareCanvas::IsUnturned(const Quad& quad) {
  return quad[0].y == quad[1].y && quad[0].x == quad[3].x && quad[2].x == quad[1].x && quad[2].y == quad[3].y;
}

void SoftwareCanvas::Clear() {
  if (target_) Clear(BoundsOf(*target_));
}

// Row by row into the cache, unlike SDL's fill, which bypasses it: the frame is painted over at once.
void SoftwareCanvas::Clear(const SDL_Rect& area) {
  if (!target_) return;
  const SDL_Rect surface = BoundsOf(*target_);
  SDL_Rect cleared{};
  if (!SDL_IntersectRect(&area, &surface, &cleared)) return;
  for (int y = cleared.y; y < cleared.y + cleared.h; ++y)
    std::fill_n(Row(*target_, y) + cleared.x, cleared.w, 0);
}

void SoftwareCanvas::ClearAround(const SDL_Rect& kept) {
  if (!target_) return;
  const int right = kept.x + kept.w;
  const int bottom = kept.y + kept.h;
  for (const SDL_Rect& bar :
       {SDL_Rect{0, 0, target_->w, kept.y}, SDL_Rect{0, bottom, target_->w, target_->h - bottom},
        SDL_Rect{0, kept.y, kept.x, kept.h}, SDL_Rect{right, kept.y, target_->w - right, kept.h}}) {
    if (bar.w > 0 && bar.h > 0) Clear(bar);
  }
}

SoftwareCanvas::Texel SoftwareCanvas::Tint(const std::uint8_t* rgba, SDL_Color tint) {
  Uint32 red = Uint32{rgba[0]} * tint.r / 255;
  Uint32 green = Uint32{rgba[1]} * tint.g / 255;
  Uint32 blue = Uint32{rgba[2]} * tint.b / 255;
  const Uint32 alpha = Uint32{rgba[3]} * tint.a / 255;
  if (alpha < 255) {
    red = red * alpha / 255;
    green = green * alpha / 255;
    blue = blue * alpha / 255;
  }
  return {red << 16 | green << 8 | blue, 255 - alpha};
}

void SoftwareCanvas::Sample(std::vector<int>& into, float from, float texels, int pixels, bool mirrored,
                            int first, int count, int limit) {
  // Never beyond the source: its neighbours may be other frames of a strip.
  const int lowest = std::max(static_cast<int>(std::floor(from)), 0);
  const int highest = std::min(static_cast<int>(std::ceil(from + texels)) - 1, limit - 1);
  into.resize(static_cast<std::size_t>(count));
  const auto keep = [&](int texel) { return std::clamp(texel, lowest, std::max(highest, lowest)); };
  // Past a few thousand pixels the fixed point loses track; SDL is never asked to go there.
  constexpr int kMostStepped = 4096;
  if (from == std::floor(from) && texels == std::floor(texels) && texels <= kMostStepped &&
      pixels <= kMostStepped) {
    // Whole texels are stepped through in fixed point from the middle of the first pixel, as SDL's scaling
    // blits do, so that what SDL would paint whole comes out the same.
    const std::int64_t step = (static_cast<std::int64_t>(texels) << 16) / pixels;
    for (int i = 0; i < count; ++i) {
      const std::int64_t pixel = mirrored ? pixels - 1 - (first + i) : first + i;
      into[static_cast<std::size_t>(i)] =
          keep(static_cast<int>(from) + static_cast<int>((pixel * step + step / 2) >> 16));
    }
    return;
  }
  const double step = double{texels} / pixels;
  for (int i = 0; i < count; ++i) {
    const int pixel = mirrored ? pixels - 1 - (first + i) : first + i;
    into[static_cast<std::size_t>(i)] = keep(static_cast<int>(std::floor(from + (pixel + 0.5) * step)));
  }
}

void SoftwareCanvas::Draw(const Picture& picture, const Rect& source, const Quad& quad, SDL_Color tint,
                          const SDL_Rect& clip, bool smooth) {
  if (!target_ || tint.a == 0 || picture.width <= 0 || picture.height <= 0 || source.empty()) return;
  if (smooth || !IsUnturned(quad)) {
    DrawMapped(picture, source, quad, tint, clip, smooth);
  } else {
    DrawUnturned(picture, source, quad, tint, clip);
  }
}

void SoftwareCanvas::TintBlock(const Picture& picture, SDL_Color tint, int firstColumn, int firstRow,
                               std::size_t width, std::size_t height) {
  texels_.resize(width * height);
  opaqueRows_.resize(height);
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  for (std::size_t row = 0; row < height; ++row) {
    const std::size_t first =
        (static_cast<std::size_t>(firstRow) + row) * static_cast<std::size_t>(picture.width) +
        static_cast<std::size_t>(firstColumn);
    const std::uint8_t* from = &picture.rgba[first * 4];
    bool opaque = true;
    for (std::size_t column = 0; column < width; ++column) {
      const std::uint8_t* rgba = from + 4 * column;
      // As Tint gives it, only quicker: most texels of most pictures are plain.
      const Texel texel = plain && rgba[3] == 255
                              ? Texel{Uint32{rgba[0]} << 16 | Uint32{rgba[1]} << 8 | Uint32{rgba[2]}, 0}
                              : Tint(rgba, tint);
      texels_[row * width + column] = texel;
      opaque = opaque && texel.under == 0;
    }
    opaqueRows_[row] = opaque;
  }
}

void SoftwareCanvas::DrawUnturned(const Picture& picture, const Rect& source, const Quad& quad,
                                  SDL_Color tint, const SDL_Rect& clip) {
  const auto [left, right] = std::minmax({std::lrint(quad[0].x), std::lrint(quad[1].x)});
  const auto [top, bottom] = std::minmax({std::lrint(quad[0].y), std::lrint(quad[3].y)});
  if (right <= left || bottom <= top || left < -kFarthest || right > kFarthest || top < -kFarthest ||
      bottom > kFarthest) {
    return;
  }
  const SDL_Rect placed{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                        static_cast<int>(bottom - top)};
  const SDL_Rect surface = BoundsOf(*target_);
  SDL_Rect bounded{};
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&clip, &surface, &bounded) || !SDL_IntersectRect(&placed, &bounded, &shown)) return;

  Sample(columns_, source.x, source.width, placed.w, quad[1].x < quad[0].x, shown.x - placed.x, shown.w,
         picture.width);
  Sample(rows_, source.y, source.height, placed.h, quad[3].y < quad[0].y, shown.y - placed.y, shown.h,
         picture.height);
  const auto [firstColumn, lastColumn] = std::minmax({columns_.front(), columns_.back()});
  const auto [firstRow, lastRow] = std::minmax({rows_.front(), rows_.back()});
  const auto blockWidth = static_cast<std::size_t>(lastColumn - firstColumn + 1);
  const auto blockHeight = static_cast<std::size_t>(lastRow - firstRow + 1);
  const auto texelAt = [&](int column, int row) {
    return &picture.rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width) +
                          static_cast<std::size_t>(column)) *
                         4];
  };

  // Where the picture is shrunk, tinting each texel first would cost more than it saves.
  if (blockWidth * blockHeight > static_cast<std::size_t>(shown.w) * static_cast<std::size_t>(shown.h)) {
    for (int y = 0; y < shown.h; ++y) {
      Uint32* out = Row(*target_, shown.y + y) + shown.x;
      for (int x = 0; x < shown.w; ++x) {
        const Texel texel =
            Tint(texelAt(columns_[static_cast<std::size_t>(x)], rows_[static_cast<std::size_t>(y)]), tint);
        Put(out[x], texel.rgb, texel.under);
      }
    }
    return;
  }

  TintBlock(picture, tint, firstColumn, firstRow, blockWidth, blockHeight);
  if (blockWidth == 1 && blockHeight == 1 && texels_[0].under == 0) {
    for (int y = 0; y < shown.h; ++y)
      std::fill_n(Row(*target_, shown.y + y) + shown.x, shown.w, texels_[0].rgb);
    return;
  }
  for (int& column : columns_) column -= firstColumn;
  for (int y = 0; y < shown.h; ++y) {
    Uint32* out = Row(*target_, shown.y + y) + shown.x;
    const auto row = static_cast<std::size_t>(rows_[static_cast<std::size_t>(y)] - firstRow);
    // A magnified row of opaque texels comes out as the one above it, whatever lay under either.
    if (y > 0 && rows_[static_cast<std::size_t>(y)] == rows_[static_cast<std::size_t>(y) - 1] &&
        opaqueRows_[row]) {
      std::memcpy(out, Row(*target_, shown.y + y - 1) + shown.x,
                  static_cast<std::size_t>(shown.w) * sizeof(Uint32));
      continue;
    }
    const Texel* line = &texels_[row * blockWidth];
    for (int x = 0; x < shown.w; ++x) {
      const Texel texel = line[columns_[static_cast<std::size_t>(x)]];
      Put(out[x], texel.rgb, texel.under);
    }
  }
}

namespace {

// Narrows pixels [from, to) of a row down to those whose middles give `low` <= value < `high`, where the
// value is `first` at the middle of pixel `from` and grows by `step` a pixel.
void Narrow(int& from, int& to, double first, double step, double low, double high) {
  const double count = to - from;
  double begin = 0;
  double end = count;
  if (step > 0) {
    begin = std::ceil((low - first) / step);
    end = std::ceil((high - first) / step);
  } else if (step < 0) {
    begin = std::floor((high - first) / step) + 1;
    end = std::floor((low - first) / step) + 1;
  } else if (!(first >= low && first < high)) {
    end = 0;
  }
  begin = std::clamp(begin, 0.0, count);
  end = std::clamp(end, begin, count);
  to = from + static_cast<int>(end);
  from += static_cast<int>(begin);
}

// The texel at a point, or the nearest one within a range of them.
int TexelAt(double at, int first, int last) {
  return static_cast<int>(std::clamp(std::floor(at), static_cast<double>(first), static_cast<double>(last)));
}

// The channels of a packed colour, each weighed, added to a sum of them.
void AddWeighed(std::array<Uint32, 4>& sum, Uint32 rgb, Uint32 alpha, Uint32 weight) {
  sum[0] += (rgb >> 16 & 0xff) * weight;
  sum[1] += (rgb >> 8 & 0xff) * weight;
  sum[2] += (rgb & 0xff) * weight;
  sum[3] += alpha * weight;
}

}  // namespace

void SoftwareCanvas::DrawMapped(const Picture& picture, const Rect& source, const Quad& quad, SDL_Color tint,
                                const SDL_Rect& clip, bool smooth) {
  // The picture's top edge runs along `across` and its left edge along `down`, in output pixels; u and v go
  // from 0 to 1 along them.
  const double acrossX = double{quad[1].x} - quad[0].x;
  const double acrossY = double{quad[1].y} - quad[0].y;
  const double downX = double{quad[3].x} - quad[0].x;
  const double downY = double{quad[3].y} - quad[0].y;
  const double area = acrossX * downY - acrossY * downX;
  if (!std::isfinite(area) || std::abs(area) < kSmallestArea) return;
  const double uPerX = downY / area;
  const double uPerY = -downX / area;
  const double vPerX = -acrossY / area;
  const double vPerY = acrossX / area;
  const double margin = IsUpright(quad) ? 0 : kTurnedMargin;
  const double uMargin = margin * std::hypot(downX, downY) / std::abs(area);
  const double vMargin = margin * std::hypot(acrossX, acrossY) / std::abs(area);

  const Rect bounds = Bounds(quad);
  const double left = std::floor(bounds.x - margin);
  const double top = std::floor(bounds.y - margin);
  const double right = std::ceil(bounds.max().x + margin);
  const double bottom = std::ceil(bounds.max().y + margin);
  if (!(std::isfinite(left) && std::isfinite(top) && std::isfinite(right) && std::isfinite(bottom))) return;
  // A huge picture may reach far beyond the screen: what it shows there is still found from the clip.
  const auto pixel = [](double value) {
    return static_cast<int>(std::clamp<double>(value, -kFarthest, kFarthest));
  };
  const SDL_Rect placed{pixel(left), pixel(top), pixel(right) - pixel(left), pixel(bottom) - pixel(top)};
  const SDL_Rect surface = BoundsOf(*target_);
  SDL_Rect bounded{};
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&clip, &surface, &bounded) || !SDL_IntersectRect(&placed, &bounded, &shown)) return;

  // Never beyond the source: its neighbours may be other frames of a strip.
  const int firstColumn = std::clamp(static_cast<int>(std::floor(source.x)), 0, picture.width - 1);
  const int firstRow = std::clamp(static_cast<int>(std::floor(source.y)), 0, picture.height - 1);
  const int lastColumn =
      std::clamp(static_cast<int>(std::ceil(source.max().x)) - 1, firstColumn, picture.width - 1);
  const int lastRow =
      std::clamp(static_cast<int>(std::ceil(source.max().y)) - 1, firstRow, picture.height - 1);
  const auto blockWidth = static_cast<std::size_t>(lastColumn - firstColumn + 1);
  const auto blockHeight = static_cast<std::size_t>(lastRow - firstRow + 1);
  // Where the picture is shrunk, tinting each texel first would cost more than it saves.
  const bool tintsFirst = smooth || blockWidth * blockHeight <=
                                        static_cast<std::size_t>(shown.w) * static_cast<std::size_t>(shown.h);
  if (tintsFirst) TintBlock(picture, tint, firstColumn, firstRow, blockWidth, blockHeight);
  const auto texelAt = [&](int column, int row) {
    if (tintsFirst) {
      return texels_[static_cast<std::size_t>(row - firstRow) * blockWidth +
                     static_cast<std::size_t>(column - firstColumn)];
    }
    return Tint(&picture.rgba[(static_cast<std::size_t>(row) * static_cast<std::size_t>(picture.width) +
                               static_cast<std::size_t>(column)) *
                              4],
                tint);
  };

  // In texels from the picture's corner: s across, t down.
  const double sPerX = uPerX * source.width;
  const double tPerX = vPerX * source.height;
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    const double fromCornerX = shown.x + 0.5 - quad[0].x;
    const double fromCornerY = y + 0.5 - quad[0].y;
    const double u = uPerX * fromCornerX + uPerY * fromCornerY;
    const double v = vPerX * fromCornerX + vPerY * fromCornerY;
    int from = shown.x;
    int to = shown.x + shown.w;
    Narrow(from, to, u, uPerX, -uMargin, 1 + uMargin);
    Narrow(from, to, v + vPerX * (from - shown.x), vPerX, -vMargin, 1 + vMargin);
    if (from >= to) continue;

    const double s = source.x + (u + uPerX * (from - shown.x)) * source.width;
    const double t = source.y + (v + vPerX * (from - shown.x)) * source.height;
    Uint32* out = Row(*target_, y);
    for (int x = from; x < to; ++x) {
      const double sHere = s + sPerX * (x - from);
      const double tHere = t + tPerX * (x - from);
      if (!smooth) {
        const Texel texel =
            texelAt(TexelAt(sHere, firstColumn, lastColumn), TexelAt(tHere, firstRow, lastRow));
        Put(out[x], texel.rgb, texel.under);
        continue;
      }
      // The four texels whose middles surround the pixel's, each weighed by its nearness.
      const double sLeft = std::floor(sHere - 0.5);
      const double tTop = std::floor(tHere - 0.5);
      constexpr double kWhole = 1 << kWeightBits;
      const auto right = static_cast<Uint32>(std::lrint((sHere - 0.5 - sLeft) * kWhole));
      const auto lower = static_cast<Uint32>(std::lrint((tHere - 0.5 - tTop) * kWhole));
      const int leftColumn = TexelAt(sLeft, firstColumn, lastColumn);
      const int rightColumn = TexelAt(sLeft + 1, firstColumn, lastColumn);
      const int topRow = TexelAt(tTop, firstRow, lastRow);
      const int lowerRow = TexelAt(tTop + 1, firstRow, lastRow);
      std::array<Uint32, 4> sum{};
      constexpr Uint32 kAll = 1 << kWeightBits;
      const std::array<std::pair<int, int>, 4> around{
          {{leftColumn, topRow}, {rightColumn, topRow}, {leftColumn, lowerRow}, {rightColumn, lowerRow}}};
      const std::array<Uint32, 4> weights{(kAll - right) * (kAll - lower), right * (kAll - lower),
                                          (kAll - right) * lower, right * lower};
      for (std::size_t i = 0; i < around.size(); ++i) {
        if (weights[i] == 0) continue;
        const Texel texel = texelAt(around[i].first, around[i].second);
        AddWeighed(sum, texel.rgb, 255 - texel.under, weights[i]);
      }
      // Colours weighed by their alpha stay within it, rounded down alike, so no channel carries over.
      constexpr int kShift = 2 * kWeightBits;
      const Uint32 alpha = sum[3] >> kShift;
      if (alpha == 0) continue;
      Put(out[x], (sum[0] >> kShift) << 16 | (sum[1] >> kShift) << 8 | sum[2] >> kShift, 255 - alpha);
    }
  }
}

void SoftwareCanvas::Copy(const SDL_Surface& from, const SDL_Rect& source, SDL_Point to) {
  if (!target_) return;
  const SDL_Rect available = BoundsOf(from);
  SDL_Rect taken{};
  if (!SDL_IntersectRect(&source, &available, &taken)) return;
  const SDL_Rect placed{to.x + taken.x - source.x, to.y + taken.y - source.y, taken.w, taken.h};
  const SDL_Rect surface = BoundsOf(*target_);
  SDL_Rect shown{};
  if (!SDL_IntersectRect(&placed, &surface, &shown)) return;
  const int fromX = taken.x + shown.x - placed.x;
  const int fromY = taken.y + shown.y - placed.y;
  for (int y = 0; y < shown.h; ++y) {
    std::memcpy(Row(*target_, shown.y + y) + shown.x, Row(from, fromY + y) + fromX,
                static_cast<std::size_t>(shown.w) * sizeof(Uint32));
  }
}

}  // namespace engine
