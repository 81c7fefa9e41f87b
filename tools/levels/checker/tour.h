#pragma once

#include <optional>
#include <vector>

#include "tools/levels/checker/move_graph.h"

namespace tools {

// Sure moves, one after the other. They belong to the graph.
using Tour = std::vector<const Move*>;

// Looks for one run from spot 0 that takes every pickup and ends with a goal move. Like a player, it
// finishes what lies behind before it goes on; a run that needs more cunning than that is not found.
std::optional<Tour> PlanTour(const MoveGraph& graph, const MoveTest& isGoal);

// Whether a story stage's lava stays well below a player on this tour. The speed is in the stage's unit.
bool OutrunsLava(const MoveGraph& graph, const Tour& tour, int lavaSpeed);

// Reports the light balls that catch a player on this tour.
void CheckChases(const MoveGraph& graph, const Tour& tour, Faults& faults);

}  // namespace tools
