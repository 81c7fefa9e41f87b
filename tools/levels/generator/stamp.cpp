/*
 * Turns a piece's sketch into tiles placed relative to its way in, ready to be joined to the door
 * before it. Dress settles the optional letters, and the constructor records the way out and where
 * it faces. A stamp starts out entered upward. Mirror keeps that, so it belongs before TurnTo,
 * which counts its quarter turns from there.
 */
#include "tools/levels/generator/stamp.h"

#include <algorithm>
#include <stdexcept>

namespace tools {
namespace {

using enum game::LevelTileType;

// Each tile is followed by the one it becomes after a quarter turn clockwise.
constexpr std::array<Tile, 4> kTurnCycles[] = {
    {TramplinUR, TramplinDR, TramplinDL, TramplinUL},
    {CannonUp, CannonRight, CannonDown, CannonLeft},
    {BatUp, BatRight, BatDown, BatLeft},
    {PlatformUp, PlatformRight, PlatformDown, PlatformLeft},
};

Tile TurnedClockwise(Tile tile) {
  for (const auto& cycle : kTurnCycles) {
    const auto place = std::find(cycle.begin(), cycle.end(), tile);
    if (place != cycle.end()) return cycle[(place - cycle.begin() + 1) % cycle.size()];
  }
  return tile;
}

// Unlike a mirrored section, a mirrored piece keeps its timing: its rotors turn the other way.
Tile MirroredWithRotors(Tile tile) {
  if (game::IsRotor(tile)) return tile == RotationCW ? RotationCCW : RotationCW;
  return game::Mirrored(tile);
}

std::optional<Point> FindLetter(const Sketch& sketch, char letter) {
  for (std::size_t row = 0; row < sketch.size(); ++row) {
    // Sketch rows run from the top but y runs from the bottom: in a sketch of four rows, a letter
    // in the first has y 3.
    const std::size_t column = sketch[row].find(letter);
    if (column != std::string::npos)
      return Point{static_cast<int>(column), static_cast<int>(sketch.size() - 1 - row)};
  }
  return std::nullopt;
}

Point HeadingOutOf(const Grid& grid, Point door) {
  // Up is tried first, so a door in an upper corner leads up.
  for (const Point heading : {kUp, kLeft, kRight}) {
    if (!grid.Contains(door + heading)) return heading;
  }
  throw std::invalid_argument("N must lie in the top row or a side column");
}

}  // namespace

Grid Dress(Sketch sketch, const Dressing& dressing) {
  const auto extra = [&](Mechanic mechanic, char with, char without) {
    return dressing.extras.contains(mechanic) ? with : without;
  };
  const std::pair<char, char> changes[] = {
      {'A', '.'},
      {'N', '.'},
      {'*', dressing.starSpot},
      {'x', extra(Mechanic::Spikes, 'X', '#')},
      {'i', extra(Mechanic::Ice, 'I', '.')},
      {'m', extra(Mechanic::PopUpSpikes, 'M', '#')},
  };
  for (std::string& row : sketch) {
    for (const auto& [from, to] : changes) std::replace(row.begin(), row.end(), from, to);
  }
  return ReadSketch(sketch);
}

Stamp::Stamp(Sketch sketch, const Dressing& dressing) {
  std::optional<Point> wayIn = FindLetter(sketch, 'A');
  if (!wayIn) wayIn = FindLetter(sketch, 'S');
  const std::optional<Point> door = FindLetter(sketch, 'N');
  // Refuses both as well as neither: exactly one of N and E must be there.
  if (!wayIn || door.has_value() == FindLetter(sketch, 'E').has_value()) {
    throw std::invalid_argument("a piece needs an A or an S, and an N or an E");
  }
  // The doors must be found before this, as Dress turns A and N into floor.
  const Grid grid = Dress(std::move(sketch), dressing);
  for (const Point p : grid.Find([](Tile tile) { return tile != Wall; })) {
    // The door's own tile is left to the next stamp, whose way in falls on it.
    if (p != door) cells_.push_back({p - *wayIn, grid.At(p)});
  }
  if (door) {
    exit_ = *door - *wayIn;
    exitHeading_ = HeadingOutOf(grid, *door);
  }
}

Stamp Stamp::Corridor(int length) {
  Stamp corridor;
  // A length of 3 covers y 0 to 2 and puts the exit at y 3, one past the last cell.
  for (int y = 0; y < length; ++y) corridor.cells_.push_back({{0, y}, None});
  corridor.exit_ = Point{0, length};
  return corridor;
}

void Stamp::Mirror() {
  for (Cell& cell : cells_) cell = {{-cell.offset.x, cell.offset.y}, MirroredWithRotors(cell.tile)};
  if (exit_) exit_->x = -exit_->x;
  exitHeading_.x = -exitHeading_.x;
}

void Stamp::TurnTo(Point heading) {
  // Left takes three turns, by way of right and down. The heading must be one of the four unit
  // steps, or the loop would not end.
  for (Point facing = kUp; facing != heading; facing = facing.TurnedClockwise()) {
    for (Cell& cell : cells_) cell = {cell.offset.TurnedClockwise(), TurnedClockwise(cell.tile)};
    if (exit_) exit_ = exit_->TurnedClockwise();
    exitHeading_ = exitHeading_.TurnedClockwise();
  }
}

}  // namespace tools
