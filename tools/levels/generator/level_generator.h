#pragma once

#include "tools/levels/generator/layout.h"

namespace tools {

// Makes levels that pass the checker. The same calls in the same order give the same levels.
// Both operations throw std::runtime_error when the pieces allow no such level.
class LevelGenerator {
 public:
  struct Stage {
    Grid grid;
    int lavaSpeed;
  };

  // The book must outlive the generator.
  explicit LevelGenerator(const PieceBook& book) : book_(book) {}

  Grid MakeSection(game::SectionType kind, int index);
  Stage MakeStage(int index);

 private:
  void CountUses(const Layout::Draft& draft);

  const PieceBook& book_;
  PieceUses uses_;
  std::set<std::vector<Point>> sectionWalls_;  // of the sections made so far, so that none comes twice
};

}  // namespace tools
