#pragma once

#include <filesystem>
#include <utility>

#include "engine/math/rect.h"
#include "engine/services/picture.h"

namespace test {

namespace rgb {
inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kWhite = 0xffffff;
inline constexpr unsigned kRed = 0xff0000;
inline constexpr unsigned kGreen = 0x00ff00;
inline constexpr unsigned kBlue = 0x0000ff;
}  // namespace rgb

// The pixels of a frame. Positions count from the bottom left corner and colours are 0xRRGGBB.
class Screenshot {
 public:
  explicit Screenshot(engine::Picture picture) : picture_(std::move(picture)) {}

  unsigned At(engine::Vec2 position) const;
  // How many pixels have that colour.
  int Count(unsigned color) const;
  // The box around the pixels that are not black; all zero when there are none.
  engine::Rect InkBounds() const;

  void Save(const std::filesystem::path& pngFile) const;

 private:
  unsigned At(int x, int y) const;

  engine::Picture picture_;
};

}  // namespace test
