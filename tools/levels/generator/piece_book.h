#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/levels/generator/stamp.h"

namespace tools {

// A hand-drawn stretch of level; see levels/pieces.txt.
struct Piece {
  enum class Role { Start, Bend, Room, Finish };

  // The newest of its mechanics, which is what the piece is about.
  Mechanic theme() const { return *mechanics.rbegin(); }

  Role role = Role::Room;
  int grade = 1;
  Mechanics mechanics;  // without the optional ones
  bool hasStarSpot = false;
  std::vector<Sketch> shapes;  // as drawn, then every stretched form that is still sound
};

class PieceBook {
 public:
  // Plays every piece through with the checker. Throws std::invalid_argument that lists the unsound ones.
  explicit PieceBook(const std::string& text);

  // The pieces stay the book's.
  std::vector<const Piece*> Find(const std::function<bool(const Piece&)>& wanted) const;

 private:
  std::vector<Piece> pieces_;
};

}  // namespace tools
