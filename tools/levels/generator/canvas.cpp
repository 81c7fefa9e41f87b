/*
 * Carves stamps one after another into a block of wall, along a way that leads from door to door.
 * Carve turns a stamp, tests it, writes its tiles, claims them with the ring around them, and
 * moves the door and heading on for the next. Claimed tiles keep stamps apart, and the counts of
 * numbers in use keep numbered tiles of different stamps from sharing codes.
 */
#include "tools/levels/generator/canvas.h"

#include <algorithm>

namespace tools {
namespace {

// From one light ball's or snake's codes to the next one's.
constexpr int kFamilyStride = static_cast<int>(Tile::LightBall2) - static_cast<int>(Tile::LightBall1);

Grid Cut(const Grid& grid, Point low, Point high) {
  Grid part(high.x - low.x + 1, high.y - low.y + 1, Tile::Wall);
  // The part is all wall at first, so this search visits every tile of it.
  for (const Point p : part.Find(Tile::Wall)) part.Set(p, grid.At(p + low));
  return part;
}

}  // namespace

Canvas::Canvas(int width, int height, Point door)
    : grid_(width, height, Tile::Wall), claimed_(grid_.tiles().size()), door_(door) {}

bool Canvas::Carve(Stamp stamp) {
  stamp.TurnTo(heading_);
  const Numbers wanted = NumbersIn(stamp);
  if (!Fits(stamp, wanted)) return false;
  for (const Stamp::Cell& cell : stamp.cells()) {
    // Next to the door every stamp touches the one before it.
    contactCount_ += cell.offset.SquaredLength() > 2 && TouchesClaimed(door_ + cell.offset);
  }
  // Claiming waits until the contacts are counted, or the stamp would touch itself.
  for (const Stamp::Cell& cell : stamp.cells()) {
    const Point p = door_ + cell.offset;
    grid_.Set(p, Renumbered(cell.tile));
    claimed_[grid_.IndexOf(p)] = true;
    for (const Point step : kAround) {
      if (grid_.Contains(p + step)) claimed_[grid_.IndexOf(p + step)] = true;
    }
    top_ = std::max(top_, p.y);
    ++carvedCount_;
  }
  // Added only now, because Renumbered shifts the new tiles by the numbers used before this stamp.
  numbers_ = {numbers_.portals + wanted.portals, numbers_.lightBalls + wanted.lightBalls,
              numbers_.snakes + wanted.snakes};
  if (stamp.exit()) door_ = door_ + *stamp.exit();
  heading_ = stamp.exitHeading();
  return true;
}

Canvas::Numbers Canvas::NumbersIn(const Stamp& stamp) {
  Numbers numbers;
  for (const Stamp::Cell& cell : stamp.cells()) {
    numbers.portals = std::max(numbers.portals, game::PortalPair(cell.tile));
    numbers.lightBalls = std::max(numbers.lightBalls, game::LightBallPair(cell.tile));
    numbers.snakes = std::max(numbers.snakes, game::SnakeTriggerNumber(cell.tile));
  }
  return numbers;
}

bool Canvas::Fits(const Stamp& stamp, const Numbers& wanted) const {
  if (numbers_.portals + wanted.portals > game::kPortalPairs ||
      numbers_.lightBalls + wanted.lightBalls > game::kLightBallPairs ||
      numbers_.snakes + wanted.snakes > game::kStorySnakes) {
    return false;
  }
  if (stamp.exit() && !IsFree(door_ + *stamp.exit())) return false;
  return std::all_of(stamp.cells().begin(), stamp.cells().end(), [this](const Stamp::Cell& cell) {
    // A later door lies in the wall claimed around the last stamp, so its own claim is ignored; it
    // was tested as that stamp's exit.
    return cell.offset == Point{} || IsFree(door_ + cell.offset);
  });
}

// The outermost tiles stay walls.
bool Canvas::IsFree(Point p) const {
  return grid_.Contains(p + Point{1, 1}) && grid_.Contains(p - Point{1, 1}) && !claimed_[grid_.IndexOf(p)];
}

bool Canvas::TouchesClaimed(Point p) const {
  // Stays inside the grid, as Carve asks only about tiles that passed Fits, which lie off the
  // border.
  return std::any_of(kDirections.begin(), kDirections.end(),
                     [&](Point step) { return claimed_[grid_.IndexOf(p + step)]; });
}

// With one light ball in use, LightBall1 becomes LightBall2, and its trigger moves by the same
// stride.
Tile Canvas::Renumbered(Tile tile) const {
  int shift = 0;
  if (game::PortalPair(tile)) {
    shift = numbers_.portals;
  } else if (game::LightBallPair(tile) || game::LightBallTriggerPair(tile)) {
    shift = numbers_.lightBalls * kFamilyStride;
  } else if (game::SnakeEnterNumber(tile) || game::SnakeExitNumber(tile) || game::SnakeTriggerNumber(tile)) {
    shift = numbers_.snakes * kFamilyStride;
  }
  return static_cast<Tile>(static_cast<int>(tile) + shift);
}

Grid Canvas::Rows() const {
  return Cut(grid_, {0, 0}, {grid_.width() - 1, top_ + 1});
}

Grid Canvas::Cropped() const {
  const std::vector<Point> carved = grid_.Find([](Tile tile) { return tile != Tile::Wall; });
  // Points compare by x first, so these are the leftmost and rightmost tiles, while the front of
  // the list is in the lowest row. At least one tile must be carved.
  const auto [left, right] = std::minmax_element(carved.begin(), carved.end());
  return Cut(grid_, {left->x - 1, carved.front().y - 1}, {right->x + 1, top_ + 1});
}

}  // namespace tools
