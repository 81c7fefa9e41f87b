#include "engine/graphics/backend/software_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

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

bool SoftwareCanvas::Takes(const Quad& quad) {
  return quad[0].y == quad[1].y && quad[0].x == quad[3].x && quad[2].x == quad[1].x && quad[2].y == quad[3].y;
}

void SoftwareCanvas::Clear() {
  if (target_) SDL_FillRect(target_, nullptr, 0);
}

void SoftwareCanvas::Clear(const SDL_Rect& area) {
  if (target_) SDL_FillRect(target_, &area, 0);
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
                          const SDL_Rect& clip) {
  if (!target_ || tint.a == 0 || picture.width <= 0 || picture.height <= 0 || source.empty()) return;
  const auto [left, right] = std::minmax({std::lrint(quad[0].x), std::lrint(quad[1].x)});
  const auto [top, bottom] = std::minmax({std::lrint(quad[0].y), std::lrint(quad[3].y)});
  // Anything this far off cannot be seen; it would overflow the pixel counts.
  constexpr long kFarthest = 1 << 24;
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

  texels_.resize(blockWidth * blockHeight);
  for (std::size_t row = 0; row < blockHeight; ++row) {
    for (std::size_t column = 0; column < blockWidth; ++column) {
      texels_[row * blockWidth + column] =
          Tint(texelAt(firstColumn + static_cast<int>(column), firstRow + static_cast<int>(row)), tint);
    }
  }
  if (blockWidth == 1 && blockHeight == 1 && texels_[0].under == 0) {
    for (int y = 0; y < shown.h; ++y)
      std::fill_n(Row(*target_, shown.y + y) + shown.x, shown.w, texels_[0].rgb);
    return;
  }
  for (int& column : columns_) column -= firstColumn;
  for (int y = 0; y < shown.h; ++y) {
    Uint32* out = Row(*target_, shown.y + y) + shown.x;
    const Texel* line =
        &texels_[static_cast<std::size_t>(rows_[static_cast<std::size_t>(y)] - firstRow) * blockWidth];
    for (int x = 0; x < shown.w; ++x) {
      const Texel texel = line[columns_[static_cast<std::size_t>(x)]];
      Put(out[x], texel.rgb, texel.under);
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
