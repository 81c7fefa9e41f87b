/*
 * Reads single colours, colour counts and the inked area out of a captured frame. Both scans go
 * through the integer At, where the bounds check and the row order live.
 */
#include "tests/support/screenshot.h"

#include <SDL_rect.h>

#include <stdexcept>

#include "engine/graphics/png.h"

namespace test {

unsigned Screenshot::At(engine::Vec2 position) const {
  return At(static_cast<int>(position.x), static_cast<int>(position.y));
}

int Screenshot::Count(unsigned color) const {
  int count = 0;
  for (int y = 0; y < picture_.height; ++y) {
    for (int x = 0; x < picture_.width; ++x) count += At(x, y) == color;
  }
  return count;
}

engine::Rect Screenshot::InkBounds() const {
  SDL_FRect bounds{};
  for (int y = 0; y < picture_.height; ++y) {
    for (int x = 0; x < picture_.width; ++x) {
      const SDL_FRect pixel{static_cast<float>(x), static_cast<float>(y), 1, 1};
      // An empty box adds nothing to a union, so the first inked pixel becomes the box.
      if (At(x, y) != 0) SDL_UnionFRect(&bounds, &pixel, &bounds);
    }
  }
  return {bounds.x, bounds.y, bounds.w, bounds.h};
}

void Screenshot::Save(const std::filesystem::path& pngFile) const {
  engine::SavePng(picture_, pngFile);
}

unsigned Screenshot::At(int x, int y) const {
  if (x < 0 || x >= picture_.width || y < 0 || y >= picture_.height) throw std::out_of_range("no such pixel");
  // Rows are stored top first while y counts upwards: at a height of 960, y = 0 reads row 959.
  const std::uint8_t* pixel = &picture_.rgba[((picture_.height - 1 - y) * picture_.width + x) * 4];
  return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

}  // namespace test
