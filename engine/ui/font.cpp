#include "engine/ui/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// Advances come in whole pixels, so they are measured at a size where that does not matter.
constexpr int kMeasuringSize = 1024;
// Level strokes lie closer together than upright ones and take less thickening.
constexpr float kLevelStrokeShare = 0.5f;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A shaded surface holds one byte a pixel, which is its coverage.
const std::uint8_t* Row(const SDL_Surface& shaded, int y) {
  return static_cast<const std::uint8_t*>(shaded.pixels) + y * shaded.pitch;
}

SDL_Rect InkBounds(const SDL_Surface& shaded) {
  SDL_Rect bounds{};
  for (int y = 0; y < shaded.h; ++y) {
    for (int x = 0; x < shaded.w; ++x) {
      const SDL_Rect pixel{x, y, 1, 1};
      if (Row(shaded, y)[x] != 0) SDL_UnionRect(&bounds, &pixel, &bounds);
    }
  }
  return bounds;
}

// Widens the strokes by a part of a pixel or more, to the right or downwards. SDL_ttf's own bold style adds a
// tenth of an em, which closes up dense Chinese characters.
Font::Bitmap Smeared(const Font::Bitmap& plain, float pixels, SDL_Point direction) {
  const int steps = static_cast<int>(std::ceil(pixels));
  Font::Bitmap bold{
      plain.left, plain.top, plain.width + steps * direction.x, plain.height + steps * direction.y, {}};
  bold.coverage.resize(static_cast<std::size_t>(bold.width) * bold.height);
  for (int step = 0; step <= steps; ++step) {
    const float share = std::min(pixels + 1 - static_cast<float>(step), 1.0f);
    for (int y = 0; y < plain.height; ++y) {
      for (int x = 0; x < plain.width; ++x) {
        std::uint8_t& target = bold.coverage[(y + step * direction.y) * bold.width + x + step * direction.x];
        target =
            static_cast<std::uint8_t>(std::min(target + share * plain.coverage[y * plain.width + x], 255.0f));
      }
    }
  }
  return bold;
}

}  // namespace

void Font::CloseFace::operator()(TTF_Font* face) const {
  TTF_CloseFont(face);
  TTF_Quit();
}

Font::Font(std::string path, std::filesystem::path file, Metrics metrics)
    : path_(std::move(path)), file_(std::move(file)), metrics_(metrics) {}

std::optional<float> Font::Advance(char32_t character) const {
  const auto [entry, isNew] = advances_.try_emplace(character);
  if (!isNew) return entry->second;

  TTF_Font* face = FaceAt(kMeasuringSize);
  int advance = 0;
  if (face && TTF_GlyphIsProvided32(face, character) &&
      TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
    entry->second = static_cast<float>(advance) / kMeasuringSize * metrics_.scale;
  }
  return entry->second;
}

Font::Bitmap Font::Rasterize(char32_t character, int pixelsPerEm) const {
  TTF_Font* face = FaceAt(pixelsPerEm);
  int minX = 0;
  int maxY = 0;
  if (!face || TTF_GlyphMetrics32(face, character, &minX, nullptr, nullptr, &maxY, nullptr) != 0) return {};
  const Surface shaded(TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}),
                       SDL_FreeSurface);
  if (!shaded) return {};

  // The surface is a whole line, grown to the left and upwards for a glyph that reaches out of it.
  const int penX = std::max(0, -minX);
  const int baseline = std::max(TTF_FontAscent(face), maxY);
  const SDL_Rect ink = InkBounds(*shaded);
  Bitmap bitmap{ink.x - penX, baseline - ink.y, ink.w, ink.h, {}};
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    bitmap.coverage.insert(bitmap.coverage.end(), Row(*shaded, y) + ink.x, Row(*shaded, y) + ink.x + ink.w);
  }
  if (bitmap.coverage.empty() || metrics_.thicken <= 0) return bitmap;
  const float extra = metrics_.thicken * static_cast<float>(pixelsPerEm);
  return Smeared(Smeared(bitmap, extra, {1, 0}), extra * kLevelStrokeShare, {0, 1});
}

TTF_Font* Font::FaceAt(int pixelsPerEm) const {
  if (faceSize_ == 0 && TTF_Init() == 0) {  // SDL_ttf counts its users; CloseFace takes this one back
    face_.reset(TTF_OpenFont(file_.c_str(), pixelsPerEm));
    if (face_) {
      TTF_SetFontHinting(face_.get(), TTF_HINTING_NONE);
    } else {
      LogError("The font " + file_.string() + " cannot be read: " + TTF_GetError());
      TTF_Quit();
    }
  } else if (face_ && faceSize_ != pixelsPerEm) {
    TTF_SetFontSize(face_.get(), pixelsPerEm);
  }
  faceSize_ = pixelsPerEm;
  return face_.get();
}

}  // namespace engine
