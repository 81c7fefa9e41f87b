/*
 * Turns random layouts into finished levels by trial: a recipe is strung into a draft, pickups are
 * laid along a planned route, and the checker has the last word. Sound sections compete on
 * fullness, while a stage takes the first draft that passes. Each accepted level adds to the use
 * counts that later layouts are given, and sections also leave their walls behind to rule out
 * repeats. So a result depends on the calls before it as well as on its index.
 */
#include "tools/levels/generator/level_generator.h"

#include <algorithm>
#include <stdexcept>

#include "data/levels/level_rebuild.h"
#include "tools/levels/checker/passage_rules.h"
#include "tools/levels/checker/section_rules.h"
#include "tools/levels/checker/stage_rules.h"
#include "tools/levels/checker/tour.h"

namespace tools {
namespace {

constexpr int kMaxTries = 20000;
// Spaces the dice seeds of the section kinds apart: index 5 gets 1005 for kind 0 and 2005 for kind
// 1, while stages use their bare index. Seeds stay distinct as long as indices are below this.
constexpr unsigned kSeedsPerKind = 1000;
// Of this many sound sections, the one with the most in it per row is kept.
constexpr int kSectionCandidates = 5;
// At the checker's pace. A little under the arcade lava's top speed, which asks for brisker play than that.
constexpr double kMinSectionRowsPerSecond = 2.3;

// Lays pickups along the way that a player after the level's stars and dots would take. Most are coin tiles,
// which the builder turns into dots all but now and then.
bool TraceRoute(Grid& grid, const Spot& start, const MoveTest& isGoal) {
  Faults faults;
  const Course course(grid, faults);
  const MoveGraph graph(course, {start}, faults);
  const std::optional<Tour> tour = PlanTour(graph, isGoal);
  if (!tour) return false;
  for (const Move* move : *tour) {
    for (const Point p : move->path) {
      const bool isBare = !course.BatLaneAt(p) && course.MoverAt(p) == kNoMover;
      // Contains goes before At because a path may have points outside the grid. Only empty tiles
      // are filled, so where two moves cross, the first pickup stays.
      if (isBare && grid.Contains(p) && grid.At(p) == Tile::None)
        grid.Set(p, p == move->end ? Tile::Dot : Tile::Coin);
    }
  }
  return true;
}

bool IsBrisk(const Grid& section, const Spot& start, const MoveTest& isGoal) {
  Faults faults;
  const Course course(section, faults);
  // A section of 23 rows passes if its goal can be reached within 10 seconds.
  return MoveGraph(course, {start}, faults).SecondsTo(isGoal)[0] * kMinSectionRowsPerSecond <=
         section.height();
}

std::optional<Grid> FinishSection(const Canvas& canvas, game::SectionType kind, int index) {
  Grid section = canvas.Rows();
  section.Set(canvas.door(), Tile::None);
  const MoveTest isTop = LeavesAtTop(section);
  // The route is laid before the rules are applied, so that CheckSection judges the section with
  // its pickups in place.
  const bool sound = IsBrisk(section, FromBelow(), isTop) && TraceRoute(section, FromBelow(), isTop) &&
                     CheckSection(section, kind, index).empty();
  return sound ? std::optional(section) : std::nullopt;
}

std::vector<Point> WallsOf(const Grid& section) {
  return section.Find(Tile::Wall);
}

double Fullness(const Grid& section) {
  const auto features = section.Find([](Tile tile) { return tile != Tile::None && tile != Tile::Wall; });
  return static_cast<double>(features.size()) / section.height();
}

}  // namespace

Grid LevelGenerator::MakeSection(game::SectionType kind, int index) {
  Dice dice((static_cast<unsigned>(kind) + 1) * kSeedsPerKind + index);
  std::vector<std::pair<Layout::Draft, Grid>> candidates;
  // Enough candidates end the search early, but a single one will do once the tries run out. Each
  // try draws a fresh recipe, whereas MakeStage keeps one recipe and varies only the layout.
  for (int tries = 0; tries < kMaxTries && candidates.size() < kSectionCandidates; ++tries) {
    const Recipe recipe = SectionRecipe(kind, index, dice);
    const std::optional<Layout::Draft> draft = Layout(book_, recipe, uses_, dice).Section();
    if (!draft) continue;
    const std::optional<Grid> section = FinishSection(draft->canvas, kind, index);
    if (section && !sectionWalls_.contains(WallsOf(*section))) candidates.emplace_back(*draft, *section);
  }
  if (candidates.empty())
    throw std::runtime_error("found no section " + game::SectionExportName(static_cast<int>(kind), index));
  const auto best = std::max_element(candidates.begin(), candidates.end(), [](const auto& a, const auto& b) {
    return Fullness(a.second) < Fullness(b.second);
  });
  CountUses(best->first);
  // With the mirror image stored too, a later section also counts as a repeat when its walls are a
  // reflection of these.
  sectionWalls_.insert({WallsOf(best->second), WallsOf(best->second.Mirrored())});
  return best->second;
}

LevelGenerator::Stage LevelGenerator::MakeStage(int index) {
  Dice dice(index);
  const Recipe recipe = StageRecipe(index, dice);
  for (int tries = 0; tries < kMaxTries; ++tries) {
    const std::optional<Layout::Draft> draft = Layout(book_, recipe, uses_, dice).Stage();
    if (!draft) continue;
    Grid stage = draft->canvas.Cropped();
    if (TraceRoute(stage, {.at = stage.Find(Tile::Enter)[0]}, EndsIn(stage, Tile::Exit)) &&
        CheckStage(stage, recipe.lavaSpeed, index).empty()) {
      CountUses(*draft);
      return {stage, recipe.lavaSpeed};
    }
  }
  throw std::runtime_error("found no stage " + std::to_string(index));
}

void LevelGenerator::CountUses(const Layout::Draft& draft) {
  for (const Piece* room : draft.rooms) ++uses_[room];
}

}  // namespace tools
