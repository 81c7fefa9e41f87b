#include "tools/levels/checker/section_rules.h"

#include <algorithm>
#include <cmath>

#include "tools/levels/checker/passage_rules.h"
#include "tools/levels/checker/tile_roles.h"

namespace tools {
namespace {

using game::kSectionWidth;
using game::SectionType;
using Columns = std::vector<int>;

constexpr int kLastColumn = kSectionWidth - 1;
const Columns kJoint{kJointColumn};

// A run begins with three shafts, and the player 24 rows above the foot of the first: in a zone opening.
constexpr int kShaftRows = 7;
constexpr Point kRunStart{kJointColumn, 24 - 3 * kShaftRows};
// After a zone's end the player flies up one of these columns; which one depends on the mirroring.
const Columns kFlightColumns{3, kLastColumn - 3};
// The landing after the flight closes the shaft with a row of bricks this far below the player.
constexpr int kClosingBricksDepth = 7;

// The row in which the hall behind a bonus door meets each bonus zone's entry.
constexpr int kRunHallRow = 3;
constexpr int kPipesHallRow = 6;
// The glide of the run zone: three columns between two walls. The gap leaves half a second between teeth.
const Columns kGlideColumns{kJointColumn - 1, kJointColumn, kJointColumn + 1};
constexpr int kTeethGapRows = 8;
constexpr int kFirstRunMiddle = 3;

// A group of snakes crawls along rows 6 to 14 above the foot of its section.
constexpr int kMinSnakeRows = 15;

// By kind. Fewer would leave the director nothing to draw, as it holds back the sections used last.
constexpr std::array<std::size_t, game::kSectionTypeCount> kMinSections{3, 1, 1, 1, 1, 1, 1, 1,
                                                                        1, 1, 1, 7, 1, 0, 5};

bool IsStoryOnly(Tile tile) {
  return tile == Tile::Enter || tile == Tile::Exit || game::MonkeysCount(tile) ||
         game::SnakeEnterNumber(tile) || game::SnakeExitNumber(tile) || game::SnakeTriggerNumber(tile) ||
         game::LightBallPair(tile);
}

Columns OpenColumns(const Grid& grid, int row) {
  Columns open;
  for (int x = 0; x < kSectionWidth; ++x) {
    if (!IsSolid(grid.At({x, row}))) open.push_back(x);
  }
  return open;
}

void CheckJoint(const Grid& grid, int row, Faults& faults) {
  if (OpenColumns(grid, row) != kJoint) {
    faults.Add("this row must be open in the middle column only", grid, {kJointColumn, row});
  }
}

MoveTest LeavesThrough(Point outside) {
  return [outside](const Move& move) { return move.end == outside; };
}

const MoveTest kLeavesAtBottom = LeavesThrough({kJointColumn, -1});

// The way from `start` to the top, for a player who may also come back down from the section above.
// Going back to the section below is harmless where it is allowed, as that section leads up again.
void CheckClimb(const Course& course, const Spot& start, const MoveTest& isAllowed, Faults& faults) {
  const Grid& grid = course.grid();
  CheckJoint(grid, grid.height() - 1, faults);
  const MoveGraph graph(course, {start, {.at = {kJointColumn, grid.height()}, .heading = kDown}}, faults);
  CheckPassage(graph, 1, LeavesAtTop(grid), isAllowed, faults);
}

// The same where there is no way back.
void CheckClimbOnly(const Grid& grid, const Spot& start, Faults& faults) {
  CheckClimb(Course(grid, faults), start, LeavesAtTop(grid), faults);
}

// Follows a dash into the section up to the closing brick that must shut behind it, and makes that a wall.
std::optional<Spot> ShutWayIn(Grid& grid, Spot arrival, Faults& faults) {
  do {
    arrival.at = arrival.at + arrival.heading;
  } while (grid.Contains(arrival.at) && IsFloor(grid.At(arrival.at)));
  if (grid.At(arrival.at) != Tile::CloseBrick) {
    faults.Add("the way in must lead through a closing brick", grid, arrival.at);
    return std::nullopt;
  }
  grid.Set(arrival.at, Tile::Wall);
  return arrival;
}

void CheckBonusDoor(const MoveGraph& graph, Faults& faults) {
  const Grid& grid = graph.course().grid();
  const std::vector<Point> doors = grid.Find(Tile::BonusDoor);
  if (doors.size() != 1 || (doors[0].x != 0 && doors[0].x != kLastColumn) ||
      !IsSolid(grid.At(doors[0] + kUp)) || !IsSolid(grid.At(doors[0] + kDown))) {
    faults.Add("there must be one bonus door, set into the first or the last column");
  } else if (std::isinf(graph.SecondsTo(EndsIn(grid, Tile::BonusDoor))[0])) {
    faults.Add("the bonus door cannot be reached", grid, doors[0]);
  }
}

void CheckPlainVariant(const Grid& grid, bool hasDoor, Faults& faults) {
  const Course course(grid, faults);
  const MoveTest isDoor = EndsIn(grid, Tile::BonusDoor);
  CheckJoint(grid, 0, faults);
  CheckClimb(
      course, FromBelow(),
      [&](const Move& move) { return kLeavesAtBottom(move) || (hasDoor && isDoor(move)); }, faults);
  const MoveGraph graph(course, {FromBelow()}, faults);
  if (faults.empty()) CheckPickupsReachable(graph, faults);
  if (hasDoor) CheckBonusDoor(graph, faults);
}

void CheckPlain(const Grid& grid, SectionType kind, Faults& faults) {
  const bool hasDoor = kind == SectionType::BonusEnter;
  if (grid.Find(Tile::Coin).empty()) faults.Add("there is no coin for a power-up to take the place of");
  CheckPlainVariant(grid, hasDoor, faults);

  const Grid harmless = grid.Mapped(game::WithoutEnemy);
  const std::pair<std::string, Grid> variants[] = {{"mirrored", grid.Mirrored()},
                                                   {"without enemies", harmless},
                                                   {"mirrored without enemies", harmless.Mirrored()}};
  for (const auto& [name, variant] : variants) {
    if (!faults.empty()) return;
    Faults found;
    CheckPlainVariant(variant, hasDoor, found);
    for (const std::string& line : found.lines()) faults.Add(name + ": " + line);
  }
}

// Snakes find their openings by casting rays at the walls, and a wall buried in others has no body to hit.
void CheckSnakeRows(const Grid& grid, Faults& faults) {
  if (grid.height() < kMinSnakeRows) faults.Add("a snake section needs at least 15 rows");
  for (const Point p : grid.Find([](Tile tile) { return tile != Tile::Wall && !IsFloor(tile); })) {
    faults.Add("a snake section holds only walls and dots", grid, p);
  }
  const auto isBuried = [&](Point p) {
    return std::all_of(kAround.begin(), kAround.end(), [&](Point step) {
      return grid.At({std::clamp(p.x + step.x, 0, kLastColumn), p.y + step.y}) == Tile::Wall;
    });
  };
  for (int y = 0; y < grid.height(); ++y) {
    const Columns open = OpenColumns(grid, y);
    if (open.empty()) continue;
    int first = 0;
    int last = kLastColumn;
    while (isBuried({first, y})) ++first;
    while (isBuried({last, y})) --last;
    for (int x = first; x < last; ++x) {
      if (grid.At({x, y}) == Tile::Wall && isBuried({x, y}))
        faults.Add("a snake would show inside the wall", grid, {x, y});
    }
  }
}

void CheckShaft(const Grid& grid, Faults& faults) {
  Grid shaft(kSectionWidth, kShaftRows, Tile::None);
  for (int y = 0; y < kShaftRows; ++y) {
    shaft.Set({0, y}, Tile::Wall);
    shaft.Set({kLastColumn, y}, Tile::Wall);
  }
  if (grid != shaft) faults.Add("the shaft must be 7 empty rows between two walls");
}

// The exit stays in place when it is touched, so it sits where the player passes it once and flies on.
void CheckZoneEnd(const Grid& grid, Faults& faults) {
  const int top = grid.height() - 1;
  const Columns open = OpenColumns(grid, top);
  if (open.size() != 1 || std::count(kFlightColumns.begin(), kFlightColumns.end(), open[0]) == 0 ||
      grid.Find(Tile::ZoneExit) != std::vector<Point>{{open[0], top}}) {
    return faults.Add("the zone exit must be the top row's only opening, in column 3 or 9");
  }
  CheckJoint(grid, 0, faults);
  const Course course(grid, faults);
  const MoveGraph graph(course, {FromBelow()}, faults);
  CheckPassage(graph, 1, EndsIn(grid, Tile::ZoneExit), kLeavesAtBottom, faults);
  CheckPickupsReachable(graph, faults);
}

void CheckZoneOpening(const Grid& grid, Faults& faults) {
  if (grid.At(kRunStart) != Tile::None || grid.At(kRunStart + kDown) != Tile::Wall) {
    return faults.Add("a run's start needs a free tile on a wall", grid, kRunStart);
  }
  CheckClimbOnly(grid, {.at = kRunStart}, faults);
  for (const int column : kFlightColumns) {
    Grid shut = grid;
    const std::optional<Spot> arrival = ShutWayIn(shut, FromBelow(column), faults);
    if (!arrival) continue;
    CheckClimbOnly(shut, *arrival, faults);
    const Course course(shut, faults);
    const MoveGraph graph(course, {*arrival}, faults);
    for (const Move& landing : graph.MovesFrom(0)) {
      if (landing.end.y - kClosingBricksDepth <= arrival->at.y) continue;
      faults.Add("the flight lands so high that bricks would cut the room", grid, landing.end);
    }
  }
}

// Leaving a bonus zone throws the player upward and turns the exits into bricks.
void CheckAfterBonusExit(const Grid& grid, const Columns& columns, Faults& faults) {
  const std::vector<Point> exits = grid.Find(Tile::ZoneExit);
  std::vector<Point> wanted;
  for (const int x : columns) wanted.push_back({x, exits.empty() ? 0 : exits[0].y});
  if (exits != wanted)
    return faults.Add("zone exits must fill the way up in one row, around the middle column");
  const Grid shut = grid.Mapped([](Tile tile) { return tile == Tile::ZoneExit ? Tile::Wall : tile; });
  for (const Point exit : exits) CheckClimbOnly(shut, {.at = exit, .heading = kUp}, faults);
}

void CheckPipes(const Grid& grid, int index, Faults& faults) {
  if (index == 0) {
    Grid shut = grid;
    const std::optional<Spot> arrival =
        ShutWayIn(shut, {.at = {-1, kPipesHallRow}, .heading = kRight}, faults);
    if (arrival) CheckClimbOnly(shut, *arrival, faults);
  } else if (index == 1) {
    CheckJoint(grid, 0, faults);
    const Course course(grid, faults);
    CheckPassage(MoveGraph(course, {FromBelow()}, faults), 1, EndsIn(grid, Tile::ZoneExit), kLeavesAtBottom,
                 faults);
    CheckAfterBonusExit(grid, kJoint, faults);
  } else {
    CheckPlain(grid, SectionType::BonusPipes, faults);
  }
}

// Nothing stops a glide from above, so rows `first` to `last` must be one unbroken lane.
void CheckGlideLane(const Grid& grid, int first, int last, Faults& faults) {
  const auto stopsDash = [](Tile tile) { return tile == Tile::Wall || tile == Tile::BonusWall; };
  for (int y = first; y <= last; ++y) {
    bool sound = stopsDash(grid.At({kGlideColumns.front() - 1, y})) &&
                 stopsDash(grid.At({kGlideColumns.back() + 1, y}));
    for (const int x : kGlideColumns) {
      const Tile tile = grid.At({x, y});
      sound &= IsFloor(tile) || (game::IsTeeth(tile) && DirectionOf(tile).x == x - kJointColumn);
    }
    if (!sound)
      faults.Add("the glide needs three free columns between walls, with teeth against their own wall", grid,
                 {kJointColumn, y});
  }
}

void CheckTeeth(const Grid& grid, int index, Faults& faults) {
  int firstFreeRow = kTeethGapRows / 2;
  for (const Point teeth : grid.Find(game::IsTeeth)) {
    if (index < kFirstRunMiddle || teeth.y < firstFreeRow || teeth.y > grid.height() - kTeethGapRows / 2) {
      faults.Add("there is no time to dodge the teeth", grid, teeth);
    }
    firstFreeRow = teeth.y + kTeethGapRows;
  }
}

void CheckGlide(Grid grid, int index, Faults& faults) {
  int first = 0;
  int last = grid.height() - 1;
  if (index == 0) {
    ShutWayIn(grid, {.at = {-1, kRunHallRow}, .heading = kRight}, faults);
    first = kRunHallRow;
    if (OpenColumns(grid, first).empty() || !IsFloor(grid.At({kGlideColumns.front() - 2, first}))) {
      faults.Add("the hall must lead right up to the lane", grid, {0, first});
    }
  } else if (index == 1) {
    CheckAfterBonusExit(grid, kGlideColumns, faults);
    if (faults.empty()) last = grid.Find(Tile::ZoneExit)[0].y - 1;
  }
  if (faults.empty()) CheckGlideLane(grid, first, last, faults);
  CheckTeeth(grid, index, faults);
}

}  // namespace

Spot FromBelow(int column) {
  return {.at = {column, -1}, .heading = kUp};
}

MoveTest LeavesAtTop(const Grid& section) {
  return LeavesThrough({kJointColumn, section.height()});
}

Faults CheckSection(const Grid& section, SectionType kind, int index) {
  Faults faults;
  if (section.width() != kSectionWidth || section.height() > kMaxSectionRows) {
    faults.Add("a section must be 13 tiles wide and at most 19 rows high");
    return faults;
  }
  for (const Point p : section.Find(IsStoryOnly))
    faults.Add("this tile is for story stages only", section, p);

  if (kind == SectionType::Begin) {
    (index == 0 ? CheckShaft : index == 1 ? CheckZoneEnd : CheckZoneOpening)(section, faults);
  } else if (kind == SectionType::BonusRun) {
    CheckGlide(section, index, faults);
  } else if (kind == SectionType::BonusPipes) {
    CheckPipes(section, index, faults);
  } else {
    CheckPlain(section, kind, faults);
  }
  if (kind == SectionType::Snake) CheckSnakeRows(section, faults);
  return faults;
}

Faults CheckSectionCounts(const game::SectionLists& sections) {
  Faults faults;
  std::size_t total = 0;
  for (int kind = 0; kind < game::kSectionTypeCount; ++kind) {
    total += sections[kind].size();
    if (sections[kind].size() >= kMinSections[kind]) continue;
    faults.Add("kind " + std::to_string(kind) + " needs at least " + std::to_string(kMinSections[kind]) +
               " sections");
  }
  if (total > game::kMaxSectionRecords) faults.Add("the game reads only the first 1000 sections");
  return faults;
}

}  // namespace tools
