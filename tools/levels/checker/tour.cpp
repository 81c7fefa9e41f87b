/*
 * Plans one run through a move graph and tests it against lava and light balls. PlanTour chains
 * legs: a Dijkstra search from the current spot offers moves that take a pickup or leave the
 * level, the best-ranked one that strands nothing is followed, and its end is the next start. The
 * set of pickups left is the shared state and shrinks after each leg. OutrunsLava and CheckChases
 * then replay the finished tour and change nothing in it.
 */
#include "tools/levels/checker/tour.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "tools/levels/checker/tile_roles.h"

namespace tools {
namespace {

// A lava speed of 12 thus makes the surface climb one tile per second.
constexpr double kLavaTilesPerSecondPerUnit = 0.01 / 0.12;
constexpr double kLavaStartDepth = 10.5;  // tiles below the player
constexpr double kLavaMaxDepth = 17;
constexpr double kLavaMargin = 3;

constexpr double kLightBallTilesPerSecond = 1 / 0.12;
constexpr double kLightBallStartSeconds = 0.42;  // its rest, and what it loses while it gathers speed

// The pickups that are still to be taken.
class Pickups {
 public:
  explicit Pickups(const Grid& grid) : grid_(&grid), left_(grid.tiles().size()) {
    for (const Point p : grid.Find(IsPickup)) {
      left_[grid.IndexOf(p)] = true;
      ++count_;
    }
  }

  bool empty() const { return count_ == 0; }
  bool AnyOn(const Move& move) const {
    return std::any_of(move.path.begin(), move.path.end(), [this](Point p) { return Has(p); });
  }
  void Take(const Move& move) {
    for (const Point p : move.path) {
      if (!Has(p)) continue;
      left_[grid_->IndexOf(p)] = false;
      --count_;
    }
  }

 private:
  // The bounds test must come first: in a grid 16 wide, the outside point (16, 0) would get the
  // index of (0, 1).
  bool Has(Point p) const { return grid_->Contains(p) && left_[grid_->IndexOf(p)]; }

  const Grid* grid_;
  std::vector<char> left_;
  int count_ = 0;
};

class TourPlanner {
 public:
  TourPlanner(const MoveGraph& graph, const MoveTest& isGoal)
      : graph_(graph), isGoal_(isGoal), toGoal_(graph.SecondsTo(isGoal)), pickups_(graph.course().grid()) {}

  std::optional<Tour> Plan() {
    Tour tour;
    // A leg that does not leave the level takes at least one pickup, so the loop ends.
    for (int spot = 0; spot != Move::kOut; spot = tour.back()->to) {
      const Tour leg = NextLeg(spot);
      if (leg.empty()) return std::nullopt;
      pickups_.Take(*leg.back());
      tour.insert(tour.end(), leg.begin(), leg.end());
    }
    return tour;
  }

 private:
  // A move that takes a pickup or ends the run, and the cheapest way to it.
  struct Choice {
    double rank;
    Tour leg;
  };

  // Infinity marks a move to skip: it leaves by something other than the goal, or lands where the
  // goal is out of reach.
  double SecondsAfter(const Move& move) const {
    if (move.to != Move::kOut) return toGoal_[move.to];
    return isGoal_(move) ? 0 : INFINITY;
  }

  Tour NextLeg(int spot) const {
    std::vector<Choice> choices = ChoicesFrom(spot);
    std::stable_sort(choices.begin(), choices.end(), [](auto& a, auto& b) { return a.rank < b.rank; });
    for (Choice& choice : choices) {
      if (!LeavesPickupsBehind(*choice.leg.back())) return std::move(choice.leg);
    }
    return {};
  }

  // Dijkstra's search over the moves that take nothing.
  std::vector<Choice> ChoicesFrom(int start) const {
    std::vector<Choice> choices;
    std::vector<double> seconds(toGoal_.size(), INFINITY);
    std::vector<const Move*> cameBy(toGoal_.size());
    // The queue yields its largest entry first, so times go in negated to get the nearest spot.
    std::priority_queue<std::pair<double, int>> open;
    seconds[start] = 0;
    for (open.push({0, start}); !open.empty();) {
      const auto [negatedSeconds, spot] = open.top();
      open.pop();
      if (-negatedSeconds > seconds[spot]) continue;
      for (const Move& move : graph_.MovesFrom(spot)) {
        if (!move.sure || std::isinf(SecondsAfter(move))) continue;
        const double arrival = seconds[spot] + move.seconds;
        if (move.to == Move::kOut || pickups_.AnyOn(move)) {
          // Close pickups far from the goal rank lowest and go first: one reached in 2 seconds
          // with 10 and 9 to the goal gives -17, one reached in 1 with 4 and 3 gives -6.
          choices.push_back({arrival - toGoal_[spot] - SecondsAfter(move), LegEndingWith(move, cameBy)});
        } else if (arrival < seconds[move.to]) {
          seconds[move.to] = arrival;
          cameBy[move.to] = &move;
          open.push({-arrival, move.to});
        }
      }
    }
    return choices;
  }

  static Tour LegEndingWith(const Move& last, const std::vector<const Move*>& cameBy) {
    Tour leg;
    for (const Move* move = &last; move; move = cameBy[move->from]) leg.push_back(move);
    std::reverse(leg.begin(), leg.end());
    return leg;
  }

  // Tests only that what is left lies on sure moves from there on, not that one run can take it
  // all. A move out has nothing after it, so it passes only when no pickup is left.
  bool LeavesPickupsBehind(const Move& move) const {
    Pickups rest = pickups_;
    rest.Take(move);
    if (move.to != Move::kOut) {
      for (const Move* later : graph_.SureMovesAfter(move.to)) rest.Take(*later);
    }
    return !rest.empty();
  }

  const MoveGraph& graph_;
  const MoveTest& isGoal_;
  const std::vector<double> toGoal_;
  Pickups pickups_;
};

double Distance(Point a, Point b) {
  return std::sqrt((a - b).SquaredLength());
}

// The ball flies from landing to landing, and bursts on the wall it meets when a dash has not gone straight.
bool EscapesChase(Point ball, Tour::const_iterator release, Tour::const_iterator end) {
  // Seconds until the ball reaches the player's landing: from 6 tiles away, 0.42 + 5 * 0.12 =
  // 1.02.
  double lead = kLightBallStartSeconds + (Distance(ball, (*release)->end) - 1) / kLightBallTilesPerSecond;
  for (auto step = release; step != end && (*step)->straight; ++step) {
    const Move& move = **step;
    if (step != release) {
      const double dashSeconds = static_cast<double>(move.path.size()) / kDashTilesPerSecond;
      const bool turnsBack = move.heading == (*(step - 1))->heading * -1;
      // Turning back meets the ball head-on, and a rest longer than the lead lets it catch up.
      if (turnsBack || lead < move.seconds - dashSeconds) return false;
      lead += static_cast<double>(move.path.size()) / kLightBallTilesPerSecond;
    }
    lead -= move.seconds - (step == release ? kSecondsPerSwipe : 0);
  }
  return true;
}

}  // namespace

std::optional<Tour> PlanTour(const MoveGraph& graph, const MoveTest& isGoal) {
  return TourPlanner(graph, isGoal).Plan();
}

bool OutrunsLava(const MoveGraph& graph, const Tour& tour, int lavaSpeed) {
  if (lavaSpeed == 0) return true;
  double surface = graph.spots()[0].at.y - kLavaStartDepth;
  for (const Move* move : tour) {
    int lowest = graph.spots()[move->from].at.y;
    int highest = std::max(lowest, move->end.y);
    for (const Point p : move->path) {
      lowest = std::min(lowest, p.y);
      highest = std::max(highest, p.y);
    }
    // Climbing drags the lava along: with the highest tile at 30 it stands at 13 or more. The
    // surface after the move is held against the lowest tile of the whole move, which is the
    // stricter test.
    surface =
        std::max(surface + move->seconds * lavaSpeed * kLavaTilesPerSecondPerUnit, highest - kLavaMaxDepth);
    if (lowest - surface < kLavaMargin) return false;
  }
  return true;
}

void CheckChases(const MoveGraph& graph, const Tour& tour, Faults& faults) {
  const Course& course = graph.course();
  for (const Point trigger : course.grid().Find(game::LightBallTriggerPair)) {
    const auto release = std::find_if(tour.begin(), tour.end(), [trigger](const Move* move) {
      return std::find(move->path.begin(), move->path.end(), trigger) != move->path.end();
    });
    // A trigger that the tour does not touch is no fault.
    if (release != tour.end() && !EscapesChase(course.PartnerOf(trigger), release, tour.end())) {
      faults.Add("the player cannot shake off the light ball released", course.grid(), trigger);
    }
  }
}

}  // namespace tools
