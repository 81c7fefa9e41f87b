#pragma once

#include <cstdint>

namespace game {

// The kind of an arcade section. The library keeps one list per kind.
enum class SectionType : std::uint8_t {
  Begin,  // 0: the open shaft around a zone's end and the run's start; 1: a zone's end; 2 and up: openings
  Easy,
  Spikes,
  Bats,
  Cannons,
  Fishes,
  Platforms,
  Tramplins,
  Hard,
  Portals,
  BonusEnter,
  BonusRun,  // 0: entry; 1: exit; 2: next to entry and exit; 3 and up: the middle
  Snake,
  Tutorial,    // never chosen
  BonusPipes,  // 0: entry; 1: exit; 2 and up: the middle
  Count,
};

inline constexpr int kSectionTypeCount = static_cast<int>(SectionType::Count);
inline constexpr int kSectionWidth = 13;  // tiles

}  // namespace game
