/*
 * Reads hand-drawn pieces from text and accepts them only if they can be played through. ReadPiece
 * derives a piece's mechanics from its drawn tiles and has Try run the sketch on a small course.
 * Rooms then gain stretched forms that pass the same trial. One bad piece makes the whole book
 * fail, but only after all have been read, so that the error lists them together.
 */
#include "tools/levels/generator/piece_book.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <stdexcept>

#include "tools/levels/checker/stage_rules.h"
#include "tools/levels/generator/canvas.h"

namespace tools {
namespace {

const std::map<std::string, Piece::Role> kRoles = {
    {"start", Piece::Role::Start},
    {"bend", Piece::Role::Bend},
    {"room", Piece::Role::Room},
    {"finish", Piece::Role::Finish},
};

// Only rows and columns of these letters are doubled, so that a piece keeps its enemies and its doors.
constexpr char kStretchable[] = "#.xXiImM";

// The trial course: a start, the piece, a corner to come back from, an exit.
constexpr int kTrialSide = 48;
const Sketch kTrialStart = {"#N#", "#.#", "#S#", "###"};
const Sketch kTrialFinish = {"#####", "#..E#", "#.###", "#.###", "#A###"};

Faults Try(const Sketch& sketch, Piece::Role role) {
  // The two runs cover the extremes: no optional tiles, then all of them at once. Mixtures are not
  // played.
  for (const Mechanics& extras : {Mechanics{}, {Mechanic::Spikes, Mechanic::Ice, Mechanic::PopUpSpikes}}) {
    Canvas canvas(kTrialSide, kTrialSide, {kTrialSide / 2, kTrialSide / 4});
    // Each Carve joins on where the one before ended, so the order has to be start, piece, finish.
    // A start or finish piece takes the place of its trial counterpart.
    const bool fits = (role == Piece::Role::Start || canvas.Carve({kTrialStart, {}})) &&
                      canvas.Carve({sketch, {extras, '*'}}) &&
                      (role == Piece::Role::Finish || canvas.Carve({kTrialFinish, {}}));
    if (!fits) throw std::invalid_argument("only walls may lie beside a door");
    Faults faults = CheckRun(canvas.Cropped(), 0);
    if (!faults.empty()) return faults;
  }
  return {};
}

Sketch Transposed(const Sketch& sketch) {
  Sketch transposed(sketch[0].size());
  for (const std::string& row : sketch) {
    for (std::size_t column = 0; column < row.size(); ++column) transposed[column] += row[column];
  }
  return transposed;
}

// Every way to double one inner row.
std::vector<Sketch> Taller(const Sketch& sketch) {
  std::vector<Sketch> forms;
  for (std::size_t row = 1; row + 1 < sketch.size(); ++row) {
    // Doubling either of two equal rows gives the same sketch, so a run of them is doubled once:
    // rows a, b, b, c yield a, b, b, b, c a single time.
    if (sketch[row].find_first_not_of(kStretchable) != std::string::npos || sketch[row] == sketch[row - 1])
      continue;
    forms.push_back(sketch);
    forms.back().insert(forms.back().begin() + static_cast<int>(row), sketch[row]);
  }
  return forms;
}

void AddStretchedShapes(Piece& piece) {
  const Sketch drawn = piece.shapes[0];
  std::vector<Sketch> forms = Taller(drawn);
  // Columns are doubled by turning them into rows and back. Each form has one row or one column
  // doubled, never both.
  for (const Sketch& wider : Taller(Transposed(drawn))) forms.push_back(Transposed(wider));
  for (Sketch& form : forms) {
    if (Try(form, piece.role).empty()) piece.shapes.push_back(std::move(form));
  }
}

Piece ReadPiece(const std::string& heading, const Sketch& sketch) {
  Piece piece;
  std::string role;
  if (!(std::istringstream(heading) >> role >> piece.grade) || !kRoles.contains(role)) {
    throw std::invalid_argument("a piece begins with its role and its grade");
  }
  piece.role = kRoles.at(role);
  // Dressed without extras, so optional spikes and ice do not count towards the piece's theme.
  const Grid grid = Dress(sketch, {{}, '*'});
  piece.mechanics = MechanicsIn(grid);
  piece.hasStarSpot = !grid.Find(Tile::Star).empty();
  piece.shapes = {sketch};
  const Faults faults = Try(sketch, piece.role);
  if (!faults.empty()) throw std::invalid_argument(*faults.lines().begin());
  if (piece.role == Piece::Role::Room) AddStretchedShapes(piece);
  return piece;
}

}  // namespace

PieceBook::PieceBook(const std::string& text) {
  std::istringstream lines(text);
  std::string errors;
  for (std::string heading; std::getline(lines, heading);) {
    if (heading.empty() || heading[0] == ';') continue;
    Sketch sketch;
    // A blank line or the end of the text closes a sketch. A semicolon starts a comment only where
    // a heading is expected.
    for (std::string row; std::getline(lines, row) && !row.empty();) sketch.push_back(row);
    try {
      pieces_.push_back(ReadPiece(heading, sketch));
    } catch (const std::invalid_argument& error) {
      errors += "\n  " + heading + ": " + error.what();
    }
  }
  if (!errors.empty()) throw std::invalid_argument("unsound pieces:" + errors);
}

std::vector<const Piece*> PieceBook::Find(const std::function<bool(const Piece&)>& wanted) const {
  std::vector<const Piece*> found;
  for (const Piece& piece : pieces_) {
    // These pointers stay good because pieces_ grows in the constructor alone.
    if (wanted(piece)) found.push_back(&piece);
  }
  return found;
}

}  // namespace tools
