#pragma once

#include <cstdint>
#include <utility>

#include "data/levels/tiles.h"

namespace game {

// One story stage.
struct StageInfo {
  StageInfo(int w, int h, Tiles t, std::uint8_t ls)
      : width(w), height(h), tiles(std::move(t)), lavaSpeed(ls) {}

  bool operator==(const StageInfo&) const = default;

  int width;
  int height;
  Tiles tiles;
  std::uint8_t lavaSpeed;  // hundredths of a world unit per second; 0: no lava
};

}  // namespace game
