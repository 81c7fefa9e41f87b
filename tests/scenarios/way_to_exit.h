/*
 * Finds the shortest list of swipes that surely takes the climber to a level's exit. WayToExitFrom
 * turns a world position in a story stage into a grid tile, and WayToExit searches breadth-first
 * over the move graph built from that one tile. The search keeps how it reached each spot, so the
 * answer is read backwards from the exit.
 */
#pragma once

#include <cmath>
#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "gameplay/player/player_controller.h"
#include "tools/levels/checker/course.h"
#include "tools/levels/checker/move_graph.h"

namespace test {

// Horizontal steps are tested first, and a positive y is Up; a step of zero falls through to Down.
inline game::SDirection SwipeOf(tools::Point step) {
  if (step.x > 0) return game::SDirection::Right;
  if (step.x < 0) return game::SDirection::Left;
  return step.y > 0 ? game::SDirection::Up : game::SDirection::Down;
}

// The swipes of the fewest sure moves from the tile to the exit; none when there is no sure way.
inline std::vector<game::SDirection> WayToExit(const tools::Grid& grid, tools::Point from) {
  tools::Faults faults;
  const tools::Course course(grid, faults);
  const tools::MoveGraph graph(course, {{.at = from}}, faults);
  // Spot 0 is the start and its predecessor -1 ends the walk back. The map doubles as the set of
  // visited spots.
  std::map<int, std::pair<int, game::SDirection>> cameFrom{{0, {-1, game::SDirection::None}}};
  std::deque<int> open{0};
  while (!open.empty()) {
    const int spot = open.front();
    open.pop_front();
    for (const tools::Move& move : graph.MovesFrom(spot)) {
      if (!move.sure) continue;
      const tools::Point at = graph.spots()[static_cast<std::size_t>(spot)].at;
      // The first tile of the path gives the swipe; the heading serves when the path is empty, and
      // below it tells which tile lies beyond the move's end.
      const game::SDirection swipe = SwipeOf(move.path.empty() ? move.heading : move.path.front() - at);
      if (move.to == tools::Move::kOut) {
        // A move out of the graph counts only when it ends on the exit or faces it.
        if (grid.At(move.end + move.heading) != game::LevelTileType::Exit &&
            grid.At(move.end) != game::LevelTileType::Exit) {
          continue;
        }
        std::vector<game::SDirection> swipes{swipe};
        // Inserting at the front restores the playing order: with spots 0, 3, 5 the swipe into 5
        // goes in first, then the swipe into 3 before it.
        for (int back = spot; cameFrom[back].first >= 0; back = cameFrom[back].first) {
          swipes.insert(swipes.begin(), cameFrom[back].second);
        }
        return swipes;
      }
      // The first arrival took the fewest moves, so a later one must not overwrite it.
      if (cameFrom.contains(move.to)) continue;
      cameFrom[move.to] = {spot, swipe};
      open.push_back(move.to);
    }
  }
  return {};
}

// The way from where the climber stands in a story stage.
inline std::vector<game::SDirection> WayToExitFrom(int stageIndex, engine::Vec2 playerPosition) {
  const game::StageInfo& stage = game::DataManager::Instance()->StageInfo(stageIndex);
  const tools::Grid grid(stage.width, stage.tiles);
  const tools::Point enter = grid.Find(game::LevelTileType::Enter).at(0);
  const engine::Vec2 at = playerPosition / game::DataManager::tileSize;
  // The position is measured from the entrance tile. Rounding picks the nearest tile, so 2.4 tiles
  // right counts as 2 and 1.6 left as 2 left.
  const tools::Point here{enter.x + static_cast<int>(std::lround(at.x)),
                          enter.y + static_cast<int>(std::lround(at.y))};
  return WayToExit(grid, here);
}

}  // namespace test
