#include "tools/levels/checker/move_finder.h"

#include <algorithm>

#include "tools/levels/checker/tile_roles.h"

namespace tools {
namespace {

// What waiting for the right moment costs on average.
constexpr double kEnemyWaitSeconds = 0.5;
constexpr double kPlatformWaitSeconds = 0.7;
constexpr double kTimerWallWaitSeconds = 2;

// The bats are watched this long, from as long after they set off.
constexpr double kBatWatchSeconds = 5;
constexpr double kBatWatchStepSeconds = 0.02;
constexpr double kMinBatGapSeconds = 0.5;

// Stands for a rotor in the middle of its turn, which blocks no line for certain.
constexpr int kNoPose = Spot::kMidTurn;

bool ActsOnPassing(Tile tile) {
  return game::IsTramplin(tile) || game::PortalPair(tile) || tile == Tile::TimerWall;
}

// Whether there comes a moment, long enough to aim for, when none of the bats on the way would be hit.
bool BatsLeaveGap(const Course& course, const Move& move) {
  std::vector<int> crossings;
  for (int step = 0; step < std::ssize(move.path); ++step) {
    if (course.BatLaneAt(move.path[step])) crossings.push_back(step);
  }
  double gap = 0;
  for (double now = 0; now < kBatWatchSeconds && gap < kMinBatGapSeconds; now += kBatWatchStepSeconds) {
    const bool hit = std::any_of(crossings.begin(), crossings.end(), [&](int step) {
      return course.BatLaneAt(move.path[step])
          ->Touches(move.path[step], kBatWatchSeconds + now + step / kDashTilesPerSecond);
    });
    gap = hit ? 0 : gap + kBatWatchStepSeconds;
  }
  return gap >= kMinBatGapSeconds;
}

}  // namespace

MoveFinder::MoveFinder(const Course& course, const Spot& origin, Faults& faults)
    : course_(course), grid_(course.grid()), origin_(origin), faults_(faults) {}

std::vector<MoveFinder::Outcome> MoveFinder::Find() && {
  if (origin_.heading != Point{}) {
    Follow(NewDash(origin_.at, origin_.heading));
  } else if (origin_.pose == Spot::kMidTurn) {
    LeaveTurningRotor(course_.mover(origin_.mover));
  } else {
    for (const Point heading : kDirections) Follow(NewDash(origin_.at, heading));
    if (origin_.mover != kNoMover) {
      const Mover& mover = course_.mover(origin_.mover);
      mover.isRotor() ? RideRotor(mover) : RidePlatform(mover);
    }
  }
  for (Outcome& outcome : outcomes_) outcome.move.sure &= BatsLeaveGap(course_, outcome.move);
  return std::move(outcomes_);
}

MoveFinder::Dash MoveFinder::NewDash(Point from, Point heading) const {
  Dash dash;
  dash.move.end = from;
  dash.move.heading = heading;
  dash.move.seconds = origin_.heading == Point{} ? kSecondsPerSwipe : 0;
  dash.mover = dash.move.mover = origin_.mover;
  dash.pose = dash.move.pose = origin_.pose;
  if (dash.mover != kNoMover)
    dash.move.sure = dash.pose != kNoPose && course_.mover(dash.mover).RestsIn(dash.pose);
  return dash;
}

void MoveFinder::Follow(Dash dash) {
  while (Step(dash)) {
    if (dash.move.path.size() > kDirections.size() * grid_.tiles().size()) {
      faults_.Add("a dash never ends", grid_, origin_.at);
      return;
    }
  }
}

bool MoveFinder::Step(Dash& dash) {
  const Point next = dash.move.end + dash.move.heading;
  const int mover = course_.MoverAt(next);
  if (mover != kNoMover && mover != dash.mover) {
    MeetMover(dash, mover);
    return false;
  }
  if (mover != kNoMover && dash.pose != kNoPose) {
    const Mover::Pose& bricks = course_.mover(mover).poses[dash.pose];
    if (const auto brick = bricks.find(next); brick != bricks.end()) {
      if (!IsDeadly(brick->second)) Land(dash, {.mover = mover, .pose = dash.pose});
      return false;
    }
  }

  const Tile tile = grid_.At(next);
  if (tile == Tile::Fish) faults_.Add("a dash runs into a fish", grid_, next);
  if (tile == Tile::WallEmpty) faults_.Add("a dash runs into a wall that has no body", grid_, next);
  if (tile == Tile::CloseBrick)
    faults_.Add("the checker follows closing bricks only on the way in", grid_, next);
  if (IsDeadly(tile)) return false;
  if (IsSolid(tile)) {
    Land(dash, {.timerWall = dash.shutWall});
    return false;
  }
  if (tile == Tile::TimerWall && !MeetTimerWall(dash, next)) return false;
  return Enter(dash, next);
}

// Any timer wall may be shut, but only the one just passed is known to be.
bool MoveFinder::MeetTimerWall(Dash& dash, Point wall) {
  const bool shut = origin_.timerWall == wall;
  Dash stopped = dash;
  stopped.move.sure &= shut;
  Land(stopped, {.timerWall = wall, .holdsTimerWall = true});
  if (shut && origin_.holdsTimerWall) return false;
  if (shut) Wait(dash, kTimerWallWaitSeconds);
  dash.shutWall = wall;
  return true;
}

bool MoveFinder::Enter(Dash& dash, Point p) {
  Move& move = dash.move;
  if (const BatLane* lane = course_.BatLaneAt(p); lane && lane->RunsAlong(move.heading)) move.sure = false;
  if (course_.IsExposed(p) && !course_.IsExposed(origin_.at) && !dash.waited) Wait(dash, kEnemyWaitSeconds);
  move.end = p;
  move.path.push_back(p);
  move.seconds += 1 / kDashTilesPerSecond;

  const Tile tile = grid_.At(p);
  if (!grid_.Contains(p) || IsWayOut(tile)) {
    outcomes_.push_back({move, std::nullopt});
    return false;
  }
  if (game::IsTramplin(tile)) {
    const Point board = DirectionOf(tile);
    move.heading = move.heading.y == 0 ? Point{0, board.y} : Point{board.x, 0};
    move.straight = false;
  } else if (game::PortalPair(tile)) {
    move.end = course_.PartnerOf(p);
    move.straight = false;
    const Point past = move.end + move.heading;
    if (!grid_.Contains(past) || !IsFloor(grid_.At(past)) || course_.MoverAt(past) != kNoMover) {
      faults_.Add("a portal lets the player out where there is no free floor", grid_, past);
      return false;
    }
  }
  CatchByPlatform(dash);
  return true;
}

void MoveFinder::MeetMover(const Dash& dash, int index) {
  const Mover& mover = course_.mover(index);
  // The poses of two movers cannot both be chosen, and a player standing on a track holds the platform up.
  const bool choosable = dash.mover == kNoMover && course_.MoverAt(origin_.at) != index;
  const std::size_t first = outcomes_.size();
  std::vector<int> timedTo;  // the pose that each outcome from `first` on was timed to
  for (int pose = 0; pose < static_cast<int>(mover.poses.size()); ++pose) {
    if (mover.poses[pose].contains(dash.move.end)) continue;
    Dash timed = dash;
    timed.mover = timed.move.mover = index;
    timed.pose = timed.move.pose = pose;
    timed.move.sure &= choosable && mover.RestsIn(pose);
    // A rotor's wait depends on how many of its poses lead the same way, which is known only afterwards.
    Wait(timed, mover.isRotor() ? 0 : kPlatformWaitSeconds);
    Follow(std::move(timed));
    timedTo.resize(outcomes_.size() - first, pose);
  }
  if (mover.isRotor()) {
    AddRotorWaits(mover, index, first, timedTo);
    outcomes_.push_back({dash.move, Spot{.at = mover.pivot, .mover = index, .pose = Spot::kMidTurn}});
    outcomes_.back().move.sure = false;
  }
}

// The checker cannot know where in its cycle a rotor is when the player gets there, so it prices the worst
// moment: the player arrives just too late to pass in a usable pose and waits through the longest run of
// poses that do not lead the same way, then for the turn into the next usable one to end, and must swipe
// while that pose holds for as long as the dash still passes over the rotor's reach.
void MoveFinder::AddRotorWaits(const Mover& rotor, int index, std::size_t first,
                               const std::vector<int>& timedTo) {
  const int poses = static_cast<int>(rotor.poses.size());
  // Landing on the rotor in two poses that look alike is landing in the same place: what follows is alike
  // too.
  const auto sameLanding = [&](const std::optional<Spot>& a, const std::optional<Spot>& b) {
    if (!a || !b || a->mover != index || b->mover != index || a->pose < 0 || b->pose < 0) return a == b;
    Spot relabelled = *b;
    relabelled.pose = a->pose;
    return *a == relabelled && rotor.poses[a->pose] == rotor.poses[b->pose];
  };
  const auto sameWay = [&](const Outcome& a, const Outcome& b) {
    return sameLanding(a.landing, b.landing) && a.move.end == b.move.end &&
           a.move.heading == b.move.heading && a.move.path == b.move.path;
  };
  std::vector<double> waits(timedTo.size());
  for (std::size_t i = 0; i < timedTo.size(); ++i) {
    std::vector<bool> usable(static_cast<std::size_t>(poses));
    for (std::size_t j = 0; j < timedTo.size(); ++j) {
      if (sameWay(outcomes_[first + i], outcomes_[first + j]))
        usable[static_cast<std::size_t>(timedTo[j])] = true;
    }
    int longestMiss = 0;
    for (int pose = 0; pose < poses; ++pose) {
      if (!usable[static_cast<std::size_t>(pose)]) continue;
      int missed = 0;
      while (!usable[static_cast<std::size_t>((pose + missed + 1) % poses)]) ++missed;
      longestMiss = std::max(longestMiss, missed);
    }
    const Outcome& outcome = outcomes_[first + i];
    const bool landsOnIt = outcome.landing && outcome.landing->mover == index;
    std::size_t tiles = landsOnIt ? outcome.move.path.size() : 0;
    for (std::size_t step = 0; step < outcome.move.path.size() && !landsOnIt; ++step) {
      if (rotor.reach.contains(outcome.move.path[step])) tiles = step + 1;
    }
    waits[i] = longestMiss * kRotorTickSeconds + kRotorTurnSeconds +
               static_cast<double>(tiles) / kDashTilesPerSecond;
  }
  for (std::size_t i = 0; i < timedTo.size(); ++i) outcomes_[first + i].move.seconds += waits[i];
}

// A platform that runs into a dashing player takes the player along on its front.
void MoveFinder::CatchByPlatform(const Dash& dash) {
  const Point p = dash.move.end;
  if (dash.mover == kNoMover || course_.MoverAt(p) != dash.mover) return;
  const Mover& mover = course_.mover(dash.mover);
  if (mover.isRotor()) return;
  if (mover.poses[dash.pose].contains(p + mover.axis) || mover.poses[dash.pose].contains(p - mover.axis)) {
    Dash caught = dash;
    caught.move.sure = false;
    Land(caught, {.mover = dash.mover, .pose = dash.pose});
  }
}

// Only a player who stands in cover can wait.
void MoveFinder::Wait(Dash& dash, double seconds) const {
  dash.move.sure &= origin_.heading == Point{} && !course_.IsExposed(origin_.at);
  dash.move.seconds += seconds;
  dash.waited = true;
}

void MoveFinder::Land(Dash dash, Spot landing) {
  landing.at = dash.move.end;
  const Tile tile = grid_.At(landing.at);
  if (!grid_.Contains(landing.at) || IsSolid(tile)) {
    faults_.Add("the way in is walled up", grid_, landing.at + dash.move.heading);
  } else if (ActsOnPassing(tile)) {
    faults_.Add("a dash ends on a springboard, a portal or a timer wall", grid_, landing.at);
  } else {
    outcomes_.push_back({std::move(dash.move), landing});
  }
}

// The rider counts as one of the bricks: a wall in the rider's way ends the track early.
void MoveFinder::RidePlatform(const Mover& platform) {
  for (const int way : {-1, 1}) {
    const auto fits = [&](int steps) {
      const int pose = origin_.pose + way * steps;
      const Tile tile = grid_.At(origin_.at + platform.axis * (way * steps));
      return pose >= 0 && pose < static_cast<int>(platform.poses.size()) && !IsSolid(tile) &&
             tile != Tile::TimerWall;
    };
    for (int steps = 1; fits(steps); ++steps) {
      AddRide(origin_.at + platform.axis * (way * steps), origin_.pose + way * steps, !fits(steps + 1),
              kPlatformWaitSeconds);
    }
  }
}

// At worst the player gets on just after a tick.
void MoveFinder::RideRotor(const Mover& rotor) {
  AddRide(rotor.Turned(origin_.at), (origin_.pose + 1) % static_cast<int>(rotor.poses.size()), true,
          kRotorTickSeconds + kRotorTurnSeconds);
  AddRide(rotor.pivot, Spot::kMidTurn, false, 0);
}

// While a rotor turns, the player can land on any of its faces and jump off along any line within its reach.
void MoveFinder::LeaveTurningRotor(const Mover& rotor) {
  for (const Point heading : kDirections) {
    for (const auto& [p, tile] : rotor.poses[0]) {
      if (!IsDeadly(tile) && !rotor.poses[0].contains(p + heading)) AddRide(p + heading, 0, false, 0);
    }
    for (const Point p : rotor.reach) {
      if (!rotor.reach.contains(p + heading)) Follow(NewDash(p, heading));
    }
  }
}

void MoveFinder::AddRide(Point to, int pose, bool sure, double seconds) {
  if (!grid_.Contains(to)) return faults_.Add("a ride leads out of the map", grid_, origin_.at);
  Move ride;
  ride.end = to;
  ride.sure = sure && !course_.IsExposed(to);
  ride.seconds = seconds;
  outcomes_.push_back({ride, Spot{.at = to, .mover = origin_.mover, .pose = pose}});
}

}  // namespace tools
