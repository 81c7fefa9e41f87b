/*
 * Files ids by their bounds into doubly linked lists whose links are indices into nodes_. ListFor
 * picks the list from the cell of the lower left corner, or kLarge for what is too big or too far
 * out. An id is in at most one list at a time.
 */
#include "engine/graphics/world_grid.h"

namespace engine {

void WorldGrid::File(std::uint32_t id, const Rect& bounds) {
  if (id >= nodes_.size()) nodes_.resize(id + 1);
  const std::uint32_t list = ListFor(bounds);
  // Moving within the same list costs no relinking.
  if (nodes_[id].list == list) return;
  Remove(id);
  Node& node = nodes_[id];
  node = {list, kNone, heads_[list]};
  if (node.next != kNone) nodes_[node.next].previous = id;
  heads_[list] = id;
}

void WorldGrid::Remove(std::uint32_t id) {
  if (id >= nodes_.size() || nodes_[id].list == kNone) return;
  Node& node = nodes_[id];
  if (node.previous != kNone) {
    nodes_[node.previous].next = node.next;
  } else {
    heads_[node.list] = node.next;
  }
  if (node.next != kNone) nodes_[node.next].previous = node.previous;
  node = {};
}

std::uint32_t WorldGrid::ListFor(const Rect& bounds) {
  // Written as a negation so that a NaN size also ends up in kLarge.
  if (!(bounds.width <= kSmallSize && bounds.height <= kSmallSize)) return kLarge;
  const float x = bounds.x / kCellSize;
  const float y = bounds.y / kCellSize;
  if (!(std::abs(x) < kFarCells && std::abs(y) < kFarCells)) return kLarge;
  // Floor, not truncation, keeps cells equally wide around zero: -0.5 belongs to cell -1, not 0.
  return ListOfCell(static_cast<std::int32_t>(std::floor(x)), static_cast<std::int32_t>(std::floor(y)));
}

std::uint32_t WorldGrid::ListOfCell(std::int32_t x, std::int32_t y) {
  // Multiplying by large odd numbers spreads neighbouring cells over the whole table.
  constexpr std::uint32_t kSpreadX = 0x8da6b343;
  constexpr std::uint32_t kSpreadY = 0xd8163841;
  const std::uint32_t mixed =
      static_cast<std::uint32_t>(x) * kSpreadX ^ static_cast<std::uint32_t>(y) * kSpreadY;
  // The top kListBits bits give the list number; different cells may share one.
  return mixed >> (32 - kListBits);
}

}  // namespace engine
