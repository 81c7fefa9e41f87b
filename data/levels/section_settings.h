#pragma once

#include <cstdint>

#include "data/levels/tiles.h"

namespace game {

// One piece of level queued for the builder.
struct SectionSettings {
  TilesView tiles;              // owned by the level library
  std::int16_t wallsIndex = 0;  // wall style; negative: the bonus walls
  bool inverted = false;        // mirrored left to right
  bool removeEnemies = false;   // hazards become walls, bats go
  std::uint8_t width = 0;
  std::uint8_t height = 0;
  bool bonusSection = false;
};

}  // namespace game
