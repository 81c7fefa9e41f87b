#pragma once

#include <set>
#include <string>

#include "tools/levels/common/grid.h"

namespace tools {

// What is wrong with one level, each line once.
class Faults {
 public:
  void Add(const std::string& text) { lines_.insert(text); }
  // Names the tile as Tiled's status bar does, where rows count from the top.
  void Add(const std::string& text, const Grid& grid, Point at) {
    Add(text + " at " + std::to_string(at.x) + ", " + std::to_string(grid.height() - 1 - at.y));
  }

  bool empty() const { return lines_.empty(); }
  const std::set<std::string>& lines() const { return lines_; }

 private:
  std::set<std::string> lines_;
};

}  // namespace tools
