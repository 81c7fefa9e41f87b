#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "tests/scenarios/volley_watch.h"
#include "tests/support/simulation.h"

namespace test {

// Waits, as a careful player would, until a dash along a line of world points passes clear of everything
// that moves on its own and kills: it watches where each such object is and how fast it goes, and looks
// ahead along the dash.
class HazardWatch {
 public:
  // The tags of what kills on contact and moves or changes on its own.
  static constexpr std::array<std::string_view, 4> kTags = {"bullet", "fishSpikes", "lightBall", "teeth"};
  // Spikes kill too, but only those that a rotor turns are a matter of timing.
  static constexpr std::string_view kMovingOnlyTag = "spikes";
  static constexpr std::string_view kRockTag = "rock";
  // The time between the two looks that give an object's speed.
  static constexpr double kLookSeconds = 0.05;

  HazardWatch(Simulation& simulation, float tile, float speed)
      : simulation_(simulation), tile_(tile), speed_(speed), volleys_(tile) {}

  // The climber has just come to stand there.
  void Landed(engine::Vec2 at) { volleys_.Landed(at); }

  // Steps until the dash along the points (its start first) looks clear; false when it never does within
  // the limit. The dash is taken as starting right after the last look. The dashes that follow it, when there
  // are any, are looked at after a player's pause each: the next for what strikes on a clock, as a stop
  // between two strikes must be reached at a moment that leaves time to leave it; all of them for the rocks,
  // which fall once each and so are worth waiting out where a zigzag crosses their columns.
  // Waits as well until the way is ready, when told what makes it so.
  bool WaitUntilClear(const std::vector<engine::Vec2>& dash,
                      const std::vector<std::vector<engine::Vec2>>& ahead = {},
                      const std::function<bool()>& ready = {}, double limitSeconds = 12) {
    for (double waited = 0; waited <= limitSeconds; waited += kLookSeconds) {
      const std::vector<Seen> before = Look();
      simulation_.Run(kLookSeconds);
      const std::vector<Seen> after = Look();
      volleys_.Look();
      if ((!ready || ready()) && Clear(dash, ahead, before, after)) return true;
    }
    return false;
  }

  // The tag of the deadly thing nearest the point, spikes among them, and how many tiles away it is; empty
  // when there is none.
  static std::string NearestTo(engine::Vec2 at, float tile) {
    std::string nearest;
    float best = 0;
    std::vector<Seen> seen = Look();
    // Rocks are foreseen by the volley watch, but they kill too.
    for (engine::GameObject* rock : engine::FindObjectsWithTag(kRockTag))
      seen.push_back({rock, rock->transform().position()});
    for (const Seen& one : seen) {
      const float distance = (one.object->transform().position() - at).magnitude();
      if (nearest.empty() || distance < best) nearest = one.object->tag(), best = distance;
    }
    if (nearest.empty()) return nearest;
    const int tenths = static_cast<int>(std::lround(best / tile * 10));
    return nearest + " " + std::to_string(tenths / 10) + "." + std::to_string(tenths % 10) + " tiles away";
  }

 private:
  struct Seen {
    const engine::GameObject* object;
    engine::Vec2 at;
    bool onlyWhenMoving = false;
  };

  static std::vector<Seen> Look() {
    std::vector<Seen> seen;
    for (std::string_view tag : kTags) {
      for (engine::GameObject* object : engine::FindObjectsWithTag(tag))
        seen.push_back({object, object->transform().position()});
    }
    for (engine::GameObject* object : engine::FindObjectsWithTag(kMovingOnlyTag))
      seen.push_back({object, object->transform().position(), true});
    return seen;
  }

  // Near enough to touch: the two bodies' half sizes and a margin, on both axes. A lane beside the
  // climber's is not near enough.
  bool Touches(engine::Vec2 a, engine::Vec2 b, float reach) const {
    return std::abs(a.x - b.x) < reach && std::abs(a.y - b.y) < reach;
  }

  float ReachOf(const engine::GameObject& object) const {
    const auto* box = object.GetComponent<engine::BoxCollider>();
    const float half = box ? std::max(box->size().x, box->size().y) / 2 : tile_ / 2;
    return half + (kPlayerHalfTiles + kTouchMarginTiles) * tile_;
  }

  double Length(const std::vector<engine::Vec2>& dash) const {
    double length = 0;
    for (std::size_t i = 1; i < dash.size(); ++i) length += StepLength(dash[i] - dash[i - 1]);
    return length;
  }

  // A step of more than a tile is a portal's: the climber holds a few frames on either side of it, which
  // counts here as the way it would have dashed meanwhile.
  double StepLength(engine::Vec2 d) const {
    const double length = std::sqrt(d.x * d.x + d.y * d.y);
    return IsPortalStep(length) ? kPortalHoldSeconds * speed_ : length;
  }

  bool IsPortalStep(double length) const { return length > kPortalStepTiles * tile_; }

  bool Clear(const std::vector<engine::Vec2>& dash, const std::vector<std::vector<engine::Vec2>>& ahead,
             const std::vector<Seen>& before, const std::vector<Seen>& after) const {
    const double dashSeconds = Length(dash) / speed_;
    const double seconds = dashSeconds + kLingerSeconds;
    const double hit = FirstHit(dash, seconds, before, after);
    if (hit > seconds && NextClear(dash, ahead) && RocksClearAhead(dash, ahead)) return true;
    const double stay = FirstHit({dash.front()}, seconds, before, after);
    if (stay > seconds) return false;
    // Where the climber stands is no safer: it goes if it can stand at the end until its next move, or at
    // least lives longer for going.
    return hit > dashSeconds + kShortLingerSeconds || (stay < kImminentSeconds && hit > stay);
  }

  // Whether the next dash, after the stop and a player's pause, keeps clear of what strikes on a clock.
  bool NextClear(const std::vector<engine::Vec2>& dash,
                 const std::vector<std::vector<engine::Vec2>>& ahead) const {
    if (ahead.empty()) return true;
    const std::vector<engine::Vec2>& next = ahead.front();
    const double nextStart = Length(dash) / speed_ + kNextMoveSeconds;
    const double seconds = nextStart + Length(next) / speed_ + kShortLingerSeconds;
    const auto at = [&](double t) {
      return t < nextStart ? PlayerAt(dash, t) : PlayerAt(next, t - nextStart);
    };
    return volleys_.FirstHit(at, seconds) > seconds;
  }

  // Whether the dash and all the dashes ahead, each after a player's pause, keep clear of the rocks.
  bool RocksClearAhead(const std::vector<engine::Vec2>& dash,
                       const std::vector<std::vector<engine::Vec2>>& ahead) const {
    std::vector<double> starts{0};
    std::vector<const std::vector<engine::Vec2>*> dashes{&dash};
    for (const std::vector<engine::Vec2>& next : ahead) {
      starts.push_back(starts.back() + Length(*dashes.back()) / speed_ + kNextMoveSeconds);
      dashes.push_back(&next);
    }
    const double seconds = starts.back() + Length(*dashes.back()) / speed_ + kShortLingerSeconds;
    const auto at = [&](double t) {
      std::size_t k = 0;
      while (k + 1 < starts.size() && t >= starts[k + 1]) ++k;
      return PlayerAt(*dashes[k], t - starts[k]);
    };
    return volleys_.FirstRockHit(at, seconds) > seconds;
  }

  // The first moment that the climber, going along the dash and then standing at its end, touches
  // something; past the seconds when it touches nothing until then.
  double FirstHit(const std::vector<engine::Vec2>& dash, double seconds, const std::vector<Seen>& before,
                  const std::vector<Seen>& after) const {
    double first = volleys_.FirstHit([&](double t) { return PlayerAt(dash, t); }, seconds);
    for (const Seen& now : after) {
      engine::Vec2 velocity{};
      for (const Seen& then : before) {
        if (then.object == now.object) velocity = (now.at - then.at) / static_cast<float>(kLookSeconds);
      }
      if (now.onlyWhenMoving && velocity == engine::Vec2{}) continue;
      const float reach = ReachOf(*now.object);
      for (double t = 0; t <= seconds && t < first; t += kStepSeconds) {
        const engine::Vec2 hazard = now.at + velocity * static_cast<float>(t);
        if (Touches(hazard, PlayerAt(dash, t), reach)) first = t;
      }
    }
    return first;
  }

  // Where the climber is on the dash after so many seconds; at its end once it is over.
  engine::Vec2 PlayerAt(const std::vector<engine::Vec2>& dash, double t) const {
    double left = t * speed_;
    for (std::size_t i = 1; i < dash.size(); ++i) {
      const engine::Vec2 d = dash[i] - dash[i - 1];
      const double step = StepLength(d);
      if (left < step) {
        if (IsPortalStep(std::sqrt(d.x * d.x + d.y * d.y))) return left < step / 2 ? dash[i - 1] : dash[i];
        return dash[i - 1] + d * static_cast<float>(left / step);
      }
      left -= step;
    }
    return dash.back();
  }

  // How long after landing the climber must stay clear: until the next look can see trouble coming.
  static constexpr double kLingerSeconds = 0.6;
  // From a landing to the next dash: a player's pause, a look and the swipe.
  static constexpr double kNextMoveSeconds = 0.35;
  // What the next move needs at least: a player's pause and a look.
  static constexpr double kShortLingerSeconds = 0.4;
  // Sooner than this, waiting for the next look is too late.
  static constexpr double kImminentSeconds = 0.3;
  static constexpr double kStepSeconds = 0.01;
  static constexpr float kPortalStepTiles = 1.5f;
  static constexpr double kPortalHoldSeconds = 4 * Simulation::kFrameSeconds;
  static constexpr float kPlayerHalfTiles = 0.42f;
  static constexpr float kTouchMarginTiles = 0.08f;

  Simulation& simulation_;
  float tile_;
  float speed_;
  VolleyWatch volleys_;
};

}  // namespace test
