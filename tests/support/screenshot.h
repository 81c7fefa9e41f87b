#pragma once

#include <filesystem>
#include <utility>

#include "engine/math/rect.h"
#include "engine/services/picture.h"

namespace test {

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
