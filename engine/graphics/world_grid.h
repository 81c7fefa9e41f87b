#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

// Finds the things that may overlap a rectangle of the world without looking at all of them. A small thing
// is filed under the cell that holds its lower left corner, a large one in a list looked at every time. Cells
// share a fixed table of lists, so that filing never allocates once a thing has its number.
class WorldGrid {
 public:
  // World units; a power of two, so that a corner's cell is found without rounding.
  static constexpr float kCellSize = 0.5f;
  // A thing up to this wide and high is small: filed by its corner, it reaches at most into the next cell.
  static constexpr float kSmallSize = kCellSize / 2;

  // Files thing `id` (a small number) at `bounds`, or anew where it was filed already.
  void File(std::uint32_t id, const Rect& bounds);
  void Remove(std::uint32_t id);
  // Room for the things numbered below `count`.
  void Reserve(std::size_t count) { nodes_.reserve(count); }

  // Calls `visit` with every thing that may overlap `area`, some that don't, and some more than once.
  template <class Visit>
  void ForEachNear(const Rect& area, Visit&& visit) const;

 private:
  static constexpr int kListBits = 14;
  static constexpr std::uint32_t kListCount = 1u << kListBits;
  static constexpr std::uint32_t kLarge = kListCount;  // the list of large things comes after the cells'
  static constexpr std::uint32_t kNone = 0xffffffff;
  // Cells this far from the origin and beyond are not counted: what lies there is large.
  static constexpr float kFarCells = 1 << 24;

  // A thing's place in a doubly linked list, by number.
  struct Node {
    std::uint32_t list = kNone;
    std::uint32_t previous = kNone;
    std::uint32_t next = kNone;
  };

  // The list for a cell, or kLarge for a large thing or one too far out to count cells.
  static std::uint32_t ListFor(const Rect& bounds);
  static std::uint32_t ListOfCell(std::int32_t x, std::int32_t y);
  template <class Visit>
  void ForEachIn(std::uint32_t list, Visit& visit) const;

  std::vector<std::uint32_t> heads_ = std::vector<std::uint32_t>(kListCount + 1, kNone);
  std::vector<Node> nodes_;
};

template <class Visit>
void WorldGrid::ForEachIn(std::uint32_t list, Visit& visit) const {
  for (std::uint32_t id = heads_[list]; id != kNone; id = nodes_[id].next) visit(id);
}

template <class Visit>
void WorldGrid::ForEachNear(const Rect& area, Visit&& visit) const {
  ForEachIn(kLarge, visit);
  // A small thing overlapping the area has its corner at most a small size left of or below it.
  const float left = area.x / kCellSize - 1;
  const float bottom = area.y / kCellSize - 1;
  const float right = (area.x + area.width) / kCellSize;
  const float top = (area.y + area.height) / kCellSize;
  const float cells = (right - left + 1) * (top - bottom + 1);
  const bool near = std::abs(left) < kFarCells && std::abs(bottom) < kFarCells &&
                    std::abs(right) < kFarCells && std::abs(top) < kFarCells;
  if (!near || !(cells <= static_cast<float>(kListCount))) {
    // Far out, wider than the table or not a number: every list once.
    for (std::uint32_t list = 0; list < kListCount; ++list) ForEachIn(list, visit);
    return;
  }
  const auto x1 = static_cast<std::int32_t>(std::floor(right));
  const auto y1 = static_cast<std::int32_t>(std::floor(top));
  for (auto y = static_cast<std::int32_t>(std::floor(bottom)); y <= y1; ++y) {
    for (auto x = static_cast<std::int32_t>(std::floor(left)); x <= x1; ++x)
      ForEachIn(ListOfCell(x, y), visit);
  }
}

}  // namespace engine
