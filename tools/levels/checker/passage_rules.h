#pragma once

#include "tools/levels/checker/move_graph.h"

namespace tools {

// The rules that hold wherever the player dashes. `isGoal` picks the ways out that every start must get to,
// `isAllowed` the other ways out that do no harm; any further one is a leak.
void CheckPassage(const MoveGraph& graph, int startCount, const MoveTest& isGoal, const MoveTest& isAllowed,
                  Faults& faults);

// Reports each pickup that no sure move after spot 0 takes.
void CheckPickupsReachable(const MoveGraph& graph, Faults& faults);

// The moves that end in a tile of that kind. The grid must outlive the test.
MoveTest EndsIn(const Grid& grid, Tile tile);

}  // namespace tools
