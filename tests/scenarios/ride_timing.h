#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/scene.h"
#include "gameplay/objects/platform_controller.h"
#include "gameplay/objects/rotor_controller.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/run_context.h"
#include "tests/support/simulation.h"
#include "tools/levels/checker/course.h"
#include "tools/levels/checker/move_graph.h"

namespace test {

// Times a dash that meets a platform or a rotor the way the level checker planned it: the player waits
// until the mover stands in the pose the checker gave it, and will stay in it until the dash is past it.
// A dash through a timer wall waits until the wall is open again, which the checker takes for granted
// once another dash came between.
class RideTiming {
 public:
  // The swipe's frames, and a frame or two to spare.
  static constexpr double kSwipeSeconds = 8 * Simulation::kFrameSeconds;

  RideTiming(Simulation& simulation, const tools::MoveGraph& graph, tools::Point enter, float tile,
             float speed)
      : simulation_(simulation),
        graph_(graph),
        course_(graph.course()),
        enter_(enter),
        tile_(tile),
        speed_(speed) {}

  // Whether the move meets a mover or passes a timer wall.
  bool Timed(const tools::Move& move) const {
    return move.mover != tools::kNoMover ||
           std::any_of(move.path.begin(), move.path.end(), [&](tools::Point p) {
             return course_.grid().At(p) == game::LevelTileType::TimerWall;
           });
  }

  // Steps until the move's mover is in its pose, or in any other from which the same dash leads to the
  // same place, for long enough, its timer walls are open and `clear` agrees. False when that never
  // happens within the limit.
  bool WaitForPose(const tools::Move& move, const std::function<bool()>& clear, double limitSeconds = 20) {
    const bool landsOnIt =
        move.to != tools::Move::kOut && graph_.spots()[static_cast<std::size_t>(move.to)].mover == move.mover;
    const double needed = kSwipeSeconds + TilesWhileItMatters(move, landsOnIt) * tile_ / speed_;
    std::vector<int> poses;
    for (const tools::Move& other : graph_.MovesFrom(move.from)) {
      if (other.sure && other.mover == move.mover && other.to == move.to && other.end == move.end &&
          other.heading == move.heading && other.path == move.path)
        poses.push_back(other.pose);
    }
    // Found once: a scene search every frame costs much under the sanitizers.
    const Found found = Find(move);
    // A rider who must wait is carried round: only a whole turn brings it back to where the dash starts.
    const bool rides = graph_.spots()[static_cast<std::size_t>(move.from)].mover == move.mover;
    const std::optional<long> riddenTurns = rides ? TurnsOf(found) : std::nullopt;
    const auto ready = [&](double seconds) {
      for (const auto& wall : found.timerWalls) {
        if (wall && wall->Activated()) return false;
      }
      return move.mover == tools::kNoMover || std::any_of(poses.begin(), poses.end(), [&](int pose) {
               return SecondsInPose(found, course_.mover(move.mover), pose, riddenTurns) > seconds;
             });
    };
    for (double waited = 0; waited <= limitSeconds; waited += Simulation::kFrameSeconds) {
      if (ready(needed + kLookSeconds) && clear() && ready(needed)) return true;
      simulation_.Step();
    }
    return false;
  }

 private:
  // How long the hazard watch looks before it answers.
  static constexpr double kLookSeconds = 0.05;
  static constexpr float kNear = 0.02f;  // tiles

  // How far the dash goes until the mover no longer matters: until the dash lands on it, or leaves the
  // tiles that the mover and its riders pass over.
  double TilesWhileItMatters(const tools::Move& move, bool landsOnIt) const {
    if (move.mover == tools::kNoMover) return 0;
    if (landsOnIt) return static_cast<double>(move.path.size());
    const tools::Mover& mover = course_.mover(move.mover);
    const std::set<tools::Point>& passed = mover.isRotor() ? mover.reach : mover.sweep;
    double tiles = 0;
    for (std::size_t i = 0; i < move.path.size(); ++i) {
      if (passed.contains(move.path[i])) tiles = static_cast<double>(i + 1);
    }
    return tiles;
  }

  engine::Vec2 World(tools::Point at) const {
    return engine::Vec2{static_cast<float>(at.x - enter_.x), static_cast<float>(at.y - enter_.y)} * tile_;
  }

  bool Near(engine::Vec2 a, engine::Vec2 b) const {
    return std::abs(a.x - b.x) <= kNear * tile_ && std::abs(a.y - b.y) <= kNear * tile_;
  }

  // The game's objects for the move's mover and timer walls.
  struct Found {
    engine::Handle<game::PlatformController> platform;
    engine::Handle<game::RotorController> rotor;
    std::vector<engine::Handle<game::TimerWallController>> timerWalls;
  };

  Found Find(const tools::Move& move) const {
    Found found;
    for (tools::Point p : move.path) {
      if (course_.grid().At(p) != game::LevelTileType::TimerWall) continue;
      for (engine::GameObject* wall : engine::FindObjectsWithTag("timerWall")) {
        auto* timer = wall->GetComponent<game::TimerWallController>();
        if (timer && Near(wall->transform().position(), World(p))) found.timerWalls.emplace_back(*timer);
      }
    }
    if (move.mover == tools::kNoMover) return found;
    const tools::Mover& mover = course_.mover(move.mover);
    if (mover.isRotor()) {
      for (engine::GameObject* object : engine::FindObjectsWithTag("wall")) {
        auto* rotor = object->GetComponent<game::RotorController>();
        if (rotor && Near(object->transform().position(), World(mover.pivot))) found.rotor = *rotor;
      }
      return found;
    }
    // Anywhere on its track, between the corners of its first and last poses.
    const engine::Vec2 first = World(CornerOf(mover.poses.front()));
    const engine::Vec2 last = World(CornerOf(mover.poses.back()));
    const engine::Vec2 low{std::min(first.x, last.x) - kNear * tile_,
                           std::min(first.y, last.y) - kNear * tile_};
    const engine::Vec2 high{std::max(first.x, last.x) + kNear * tile_,
                            std::max(first.y, last.y) + kNear * tile_};
    for (engine::GameObject* object : engine::FindObjectsWithTag("platform")) {
      auto* platform = object->GetComponent<game::PlatformController>();
      const engine::Vec2 at = object->transform().position();
      if (platform && at.x >= low.x && at.x <= high.x && at.y >= low.y && at.y <= high.y)
        found.platform = *platform;
    }
    return found;
  }

  // A platform stands where the bottom-left corner of its bricks' outline is.
  static tools::Point CornerOf(const tools::Mover::Pose& bricks) {
    tools::Point corner{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (const auto& [at, tile] : bricks) corner = {std::min(corner.x, at.x), std::min(corner.y, at.y)};
    return corner;
  }

  // A rotor's pose is the number of quarter turns it made, which its picture keeps.
  static std::optional<long> TurnsOf(const Found& found) {
    const game::RotorController* rotor = found.rotor.get();
    if (!rotor || !rotor->iconTransform) return std::nullopt;
    const float angle = rotor->iconTransform->transform().localRotation();
    return std::lround(angle / (-90.0f * static_cast<float>(rotor->direction)));
  }

  // How long the mover stays in that pose, or one that looks the same, from now on; 0 when it is not in it.
  // A rider's rotor must also have made whole turns since `riddenTurns`.
  double SecondsInPose(const Found& found, const tools::Mover& mover, int pose,
                       std::optional<long> riddenTurns) const {
    if (const game::PlatformController* platform = found.platform.get()) {
      if (!Near(platform->transform().position(),
                World(CornerOf(mover.poses[static_cast<std::size_t>(pose)]))))
        return 0;
      return platform->stopped() ? platform->moveDelay : 0;
    }
    const game::RotorController* rotor = found.rotor.get();
    const game::RunContext* run = game::RunContext::instance.get();
    const std::optional<long> turns = TurnsOf(found);
    if (!turns || !run || rotor->rotationInProgress) return 0;
    const long poses = std::ssize(mover.poses);
    if (riddenTurns && (*turns - *riddenTurns) % poses != 0) return 0;
    const auto now = static_cast<std::size_t>(((*turns % poses) + poses) % poses);
    return mover.poses[now] == mover.poses[static_cast<std::size_t>(pose)] ? run->rotorTimer : 0;
  }

  Simulation& simulation_;
  const tools::MoveGraph& graph_;
  const tools::Course& course_;
  tools::Point enter_;
  float tile_;
  float speed_;
};

}  // namespace test
