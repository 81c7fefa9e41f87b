/*
 * Grows a graph of player positions from the given starts: each new landing becomes a numbered
 * spot whose own moves are then looked up in turn. A spot has the same index in spots_ and moves_,
 * so the queries can walk from move to move by number.
 */
#include "tools/levels/checker/move_graph.h"

#include <cmath>

#include "tools/levels/checker/move_finder.h"

namespace tools {

MoveGraph::MoveGraph(const Course& course, const std::vector<Spot>& starts, Faults& faults)
    : course_(course) {
  for (const Spot& start : starts) IndexOf(start);
  // IndexOf appends to spots_ while this loop runs, so the size is read afresh each round; the
  // loop ends once no move lands anywhere new.
  for (int from = 0; from < static_cast<int>(spots_.size()); ++from) {
    std::vector<Move> moves;
    for (auto& [move, landing] : MoveFinder(course, spots_[from], faults).Find()) {
      move.from = from;
      move.to = landing ? IndexOf(*landing) : Move::kOut;
      if (move.to != from) moves.push_back(std::move(move));
    }
    moves_.push_back(std::move(moves));
  }
}

int MoveGraph::IndexOf(const Spot& spot) {
  const auto [entry, isNew] = indexes_.emplace(spot, static_cast<int>(spots_.size()));
  if (isNew) spots_.push_back(spot);
  return entry->second;
}

std::vector<double> MoveGraph::SecondsTo(const MoveTest& isGoal) const {
  std::vector<double> seconds(spots_.size(), INFINITY);
  // Spots are numbered outward from the start, so going through them backward settles in a few rounds.
  for (bool improved = true; improved;) {
    improved = false;
    for (auto moves = moves_.rbegin(); moves != moves_.rend(); ++moves) {
      for (const Move& move : *moves) {
        if (!move.sure || (move.to == Move::kOut && !isGoal(move))) continue;
        // A landing with no known way on still counts as infinite, so the total fails the test
        // below and nothing changes.
        const double total = move.seconds + (move.to == Move::kOut ? 0 : seconds[move.to]);
        if (total >= seconds[move.from]) continue;
        seconds[move.from] = total;
        improved = true;
      }
    }
  }
  return seconds;
}

std::vector<const Move*> MoveGraph::SureMovesAfter(int spot) const {
  std::vector<const Move*> found;
  std::vector<bool> seen(spots_.size());
  seen[spot] = true;
  for (std::vector<int> open{spot}; !open.empty();) {
    const int from = open.back();
    open.pop_back();
    for (const Move& move : moves_[from]) {
      if (!move.sure) continue;
      // Noted before the seen test, so a move back to a known spot is reported too.
      found.push_back(&move);
      if (move.to == Move::kOut || seen[move.to]) continue;
      seen[move.to] = true;
      open.push_back(move.to);
    }
  }
  return found;
}

}  // namespace tools
