#pragma once

#include "data/levels/level_files.h"
#include "tools/levels/checker/move_graph.h"

namespace tools {

inline constexpr int kMaxSectionRows = game::kMaxSectionTiles / game::kSectionWidth;
// Sections join in the middle column, the only one that mirroring leaves in place.
inline constexpr int kJointColumn = game::kSectionWidth / 2;

// How the player comes into a section, and how the player goes on to the next.
Spot FromBelow(int column = kJointColumn);
MoveTest LeavesAtTop(const Grid& section);

// Everything that keeps the section from serving at that place of the library, in any stack the director
// builds.
Faults CheckSection(const Grid& section, game::SectionType kind, int index);

// Whether the director finds enough sections of every kind.
Faults CheckSectionCounts(const game::SectionLists& sections);

}  // namespace tools
