#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/data_manager.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/objects/bullet_controller.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/fish_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/world_objects.h"
#include "tests/scenarios/run_player.h"
#include "tests/support/simulation.h"

namespace test {

// Plays a run as a careful player would, from what it sees of the world and nothing else. For each swipe it
// follows the dash through the colliders as the climber would meet them (walls stop it, spikes kill, ice
// breaks, springboards turn it, portals move it, shut timer walls stop it), looks a few landings ahead for
// the highest one that stays clear of spikes and above the lava, and, before it swipes, waits while
// something that moves is about to cross the dash. Its own choices between equal moves come from its seed,
// so a run is the same for the same seed of the game and of the bot.
class ArcadeBot {
 public:
  // One dash as the bot foresees it, in world units.
  struct Dash {
    game::SDirection swipe = game::SDirection::None;
    std::vector<engine::Vec2> path;  // its start, every turn, its end
    bool safe = false;
    bool bonusDoor = false;  // passes through a bonus zone's door
    bool zoneExit = false;
    bool exit = false;    // a story stage's exit
    bool deadly = false;  // passes through something that kills where it stands
    engine::Vec2 end() const { return path.back(); }
  };

  // What the bot did, for a run to be told apart from another.
  struct Landing {
    game::SDirection swipe;
    int column;
    int row;
    auto operator<=>(const Landing&) const = default;
  };

  static constexpr std::array<game::SDirection, 4> kSwipes = {
      game::SDirection::Up, game::SDirection::Left, game::SDirection::Right, game::SDirection::Down};
  // What kills on contact. Spikes on the dash's layers are seen as the dash ends; these are the triggers.
  static constexpr std::array<std::string_view, 10> kDeadlyTags = {
      "bat", "bullet", "rock", "fishSpikes", "lightBall", "spikesM", "teeth", "snake", "spikes", "monkey"};

  ArcadeBot(Simulation& simulation, std::uint32_t seed)
      : simulation_(simulation), run_(simulation), random_(seed) {}

  // Called with true before the bot looks and thinks, with false after; a measurement of the game can leave
  // the bot's own work out.
  std::function<void(bool)> thinking;

  // Plays on until the time has passed, the climber has died or the condition holds. Answers whether the
  // climber is still alive.
  bool Play(double seconds, const std::function<bool()>& done = {}) {
    const double until = Now() + seconds;
    while (Now() < until && !RunPlayer::dead() && !RunPlayer::finished() && !(done && done())) Move();
    return !RunPlayer::dead();
  }

  // One swipe, or a short wait when no swipe is worth making now.
  void Move() {
    if (!RunPlayer::player().Stopped()) {
      simulation_.Step();
      return;
    }
    simulation_.Run(kSettleSeconds);
    if (RunPlayer::dead() || !RunPlayer::player().Stopped()) return;
    Think(true);
    const std::vector<Ranked> ranked = Rank();
    Think(false);
    if (ranked.empty()) {
      simulation_.Run(kLookSeconds);
      return;
    }
    const Ranked* chosen = nullptr;
    for (double waited = 0; !chosen; waited += kLookSeconds) {
      Think(true);
      const std::vector<Seen> before = Look();
      Think(false);
      simulation_.Run(kLookSeconds);
      if (!RunPlayer::player().Stopped() || RunPlayer::dead()) return;  // something moved the climber
      Think(true);
      const std::vector<Threat> threats = Threats(before, Look());
      // The best move is worth a wait; another one only when waiting longer is a danger of its own.
      const Dash stay{.path = {RunPlayer::player().transform().position()}};
      const bool hurry = waited >= kPatienceSeconds || LavaGapTiles() < kLavaMarginTiles * 2 ||
                         !Clear(stay, threats, kPatienceSeconds);
      for (const Ranked& option : ranked) {
        if (&option != &ranked.front() && !hurry) break;
        if (Clear(option.dash, threats, kLingerSeconds)) {
          chosen = &option;
          break;
        }
      }
      // Where staying is the danger, any dash that gets away in one piece will do.
      for (const Ranked& option : ranked) {
        if (chosen || Clear(stay, threats, kLingerSeconds)) break;
        if (Clear(option.dash, threats, 0)) chosen = &option;
      }
      Think(false);
      if (!chosen && waited > 2 * kPatienceSeconds) chosen = &ranked.front();
    }
    const engine::Vec2 start = RunPlayer::player().transform().position();
    run_.SwipeAndLand(chosen->dash.swipe, 10, 0);
    Think(true);
    ++swipes_;
    const engine::Vec2 end = RunPlayer::player().transform().position();
    landings_.push_back({chosen->dash.swipe, TileOf(end.x), TileOf(end.y)});
    ++visits_[{TileOf(end.x), TileOf(end.y)}];
    if (end == start) ++standstills_;
    if (!RunPlayer::dead() && !RunPlayer::finished() && Distance(end, chosen->dash.end()) > Tile() * 0.5f)
      ++surprises_;
    Think(false);
  }

  int swipes() const { return swipes_; }
  // Swipes after which the climber stood where it had stood before.
  int standstills() const { return standstills_; }
  const std::vector<Landing>& landings() const { return landings_; }
  // Landings away from where the bot foresaw them.
  int surprises() const { return surprises_; }

  // The dash that a swipe from a point in the world would make; public for the bot's own tests.
  Dash Follow(engine::Vec2 from, game::SDirection swipe) const {
    Dash dash;
    dash.swipe = swipe;
    dash.path.push_back(from);
    engine::Vec2 at = from;
    engine::Vec2 direction = game::DirectionVector(swipe);
    const float lavaY = LavaWorldY();
    for (int turn = 0; turn < kMaxTurns; ++turn) {
      const float tile = Tile();
      engine::Vec2 stop = at + direction * kReachTiles * tile;
      bool stopped = false;
      bool killed = false;
      auto& physics = engine::Service<engine::Physics>();
      for (const engine::RaycastHit& hit :
           physics.RaycastAll(at + direction * tile * 0.5f, direction, kReachTiles * tile,
                              game::PlayerController::kRayMask)) {
        const engine::GameObject& object = hit.collider->gameObject();
        if (object.tag() == "ice") continue;  // broken on the way
        stop = object.transform().position() - direction * tile;
        killed = object.tag() == "spikes";
        stopped = true;
        break;
      }
      // The triggers between here and there, nearest first: a springboard or a portal sends the dash on.
      const engine::GameObject* turner = nullptr;
      float turnerDistance = Distance(at, stop);
      for (engine::Collider* collider : physics.OverlapBox((at + stop) / 2, BoxAlong(at, stop, 0.5f))) {
        const engine::GameObject& object = collider->gameObject();
        const float along = Distance(at, object.transform().position());
        if (along < tile * 0.5f) continue;  // where the dash starts
        const std::string& tag = object.tag();
        if (tag == "tramplin" || tag == "portal" ||
            (tag == "timerWall" && game::WorldObjects::TimerWallActivated(object))) {
          if (along < turnerDistance + tile * 0.5f) turner = &object, turnerDistance = along;
        }
      }
      if (turner) {
        const engine::Vec2 there = turner->transform().position();
        if (turner->tag() == "timerWall") {
          stop = there - direction * tile;
          stopped = true;
          killed = false;
        } else {
          Notice(dash, at, there);
          dash.path.push_back(there);
          if (turner->tag() == "tramplin") {
            const engine::Vec2 t = game::WorldObjects::TramplinDirection(*turner);
            direction = std::abs(direction.y) < 1e-4f ? engine::Vec2{0, t.y} : engine::Vec2{t.x, 0};
            at = there;
          } else {
            const engine::GameObject* partner = game::WorldObjects::PortalPartner(*turner);
            if (!partner || partner == turner) {
              at = there;  // a portal without a partner lets the dash pass
            } else {
              at = partner->transform().position();
              dash.path.push_back(at);
            }
          }
          continue;
        }
      }
      Notice(dash, at, stop);
      dash.path.push_back(stop);
      // Up into what is not built yet, the run goes on building above the climber; through a bonus door, the
      // hall leads to the bonus zone beside the shaft.
      const bool open = !stopped && ((direction.y > 0 && direction.x == 0) || dash.bonusDoor);
      dash.safe = (stopped || open) && !killed && !dash.deadly && stop.y > lavaY + kLavaMarginTiles * tile;
      for (const engine::Vec2& point : dash.path) dash.safe = dash.safe && point.y > lavaY;
      return dash;
    }
    return dash;  // turns for ever: not safe
  }

 private:
  struct Ranked {
    Dash dash;
    float value;
  };

  struct Seen {
    enum class Kind { Moving, Spikes, Cannon, Fish };
    const engine::GameObject* object;
    engine::Vec2 at;
    Kind kind = Kind::Moving;
    engine::Vec2 direction = {};  // a cannon's
  };

  // Something deadly at a place from a time on (seconds from now), moving straight, until a time.
  struct Threat {
    engine::Vec2 at;
    engine::Vec2 velocity;
    double from;
    double until;
    float reachTiles = kTouchTiles;
  };

  static constexpr int kMaxTurns = 30;
  static constexpr float kReachTiles = 40;
  static constexpr std::size_t kSearchSpots = 200;
  static constexpr float kSwipeTiles = 1;  // what one more swipe on the way costs
  static constexpr float kLavaMarginTiles = 3;
  static constexpr double kLookSeconds = 0.05;
  // A swipe made while the camera still glides after the climber is shortened by the glide.
  static constexpr double kSettleSeconds = 0.15;
  static constexpr double kPatienceSeconds = 1.5;
  static constexpr double kLingerSeconds = 0.35;
  static constexpr float kTouchTiles = 1.3f;
  static constexpr float kLookTiles = 24;
  static constexpr float kUnknownTiles = 6;
  static constexpr double kSwipeSecondsMin = 1.0 / 60;
  static constexpr double kSwipeSecondsMax = 6.0 / 60;
  static constexpr float kBulletSpeed = 2.22f;  // world units a second
  static constexpr double kFishSeconds = 0.9;   // a fish's spikes are out

  // What a landing is worth beyond its height, in tiles.
  static constexpr float kBonusDoorTiles = 60;
  static constexpr float kExitTiles = 1000;
  static constexpr float kVisitTiles = 3;

  static float Tile() { return game::DataManager::tileSize; }
  static float Distance(engine::Vec2 a, engine::Vec2 b) { return (b - a).magnitude(); }
  static int TileOf(float v) { return static_cast<int>(std::lround(v / Tile())); }
  static engine::Vec2 BoxAlong(engine::Vec2 a, engine::Vec2 b, float acrossTiles) {
    return {std::abs(b.x - a.x) + acrossTiles * Tile(), std::abs(b.y - a.y) + acrossTiles * Tile()};
  }
  double Now() const { return engine::Service<engine::Time>().unscaledTime(); }

  void Think(bool on) const {
    if (thinking) thinking(on);
  }

  // The lava's surface in the world.
  static float LavaWorldY() {
    game::GameController& driver = *RunPlayer::driver();
    game::PlayerController& player = RunPlayer::player();
    if (!driver.lavaActive() && !driver.lavaRetreating()) return -1e9f;
    return driver.lavaOffesetY() + player.transform().position().y - player.position().y;
  }
  float LavaGapTiles() const {
    return (RunPlayer::player().transform().position().y - LavaWorldY()) / Tile();
  }

  // Marks what the stretch of a dash passes through.
  static void Notice(Dash& dash, engine::Vec2 from, engine::Vec2 to) {
    auto& physics = engine::Service<engine::Physics>();
    for (engine::Collider* collider : physics.OverlapBox((from + to) / 2, BoxAlong(from, to, 0.6f))) {
      const engine::GameObject& object = collider->gameObject();
      if (!object.activeInHierarchy()) continue;
      const std::string& tag = object.tag();
      dash.bonusDoor = dash.bonusDoor || tag == "bonusDoor";
      dash.zoneExit = dash.zoneExit || tag == "zoneExit";
      dash.exit = dash.exit || tag == "exit";
      // Spikes that stand still and lie on the way kill for sure; moving things are a matter of timing.
      if (tag == "spikes" || tag == "teeth" || tag == "spikesM") dash.deadly = true;
    }
  }

  // Every swipe with a safe landing, best first.
  std::vector<Ranked> Rank() {
    const engine::Vec2 from = RunPlayer::player().transform().position();
    std::vector<Ranked> ranked;
    for (game::SDirection swipe : Shuffled()) {
      Dash dash = Follow(from, swipe);
      if (!dash.safe || Distance(from, dash.end()) < Tile() * 0.5f) continue;
      ranked.push_back({std::move(dash), -1e9f});
    }
    // The landings that the safe dashes lead to, nearest first, each credited to the first swipe of the way
    // there: the best of them, less the swipes it takes, is what that first swipe is worth.
    struct Spot {
      engine::Vec2 at;
      std::size_t first;
      int swipes;
    };
    std::vector<Spot> open;
    std::set<std::pair<int, int>> seen{{TileOf(from.x), TileOf(from.y)}};
    for (std::size_t i = 0; i < ranked.size(); ++i) {
      const Dash& dash = ranked[i].dash;
      ranked[i].value = Worth(dash) - Visited(dash.end());
      if (seen.insert({TileOf(dash.end().x), TileOf(dash.end().y)}).second && !Far(dash))
        open.push_back({dash.end(), i, 1});
    }
    for (std::size_t next = 0; next < open.size() && seen.size() < kSearchSpots; ++next) {
      const Spot spot = open[next];
      for (game::SDirection swipe : kSwipes) {
        const Dash dash = Follow(spot.at, swipe);
        if (!dash.safe || Distance(spot.at, dash.end()) < Tile() * 0.5f) continue;
        if (!seen.insert({TileOf(dash.end().x), TileOf(dash.end().y)}).second) continue;
        float& value = ranked[spot.first].value;
        value = std::max(value,
                         Worth(dash) - Visited(dash.end()) - kSwipeTiles * static_cast<float>(spot.swipes));
        if (!Far(dash)) open.push_back({dash.end(), spot.first, spot.swipes + 1});
      }
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Ranked& a, const Ranked& b) { return a.value > b.value; });
    return ranked;
  }

  // A dash up into what is not built yet: nothing is known beyond its end.
  static bool Far(const Dash& dash) {
    return Distance(dash.path.front(), dash.end()) >= kReachTiles * Tile() * 0.99f;
  }

  float Visited(engine::Vec2 at) {
    return kVisitTiles * static_cast<float>(visits_[{TileOf(at.x), TileOf(at.y)}]);
  }

  // What a landing is worth on its own, in tiles of height.
  float Worth(const Dash& dash) const {
    float worth = dash.end().y / Tile();
    if (dash.bonusDoor) worth += kBonusDoorTiles;
    if (dash.exit) worth += kExitTiles;
    return worth;
  }

  std::array<game::SDirection, 4> Shuffled() {
    std::array<game::SDirection, 4> swipes = kSwipes;
    std::shuffle(swipes.begin(), swipes.end(), random_);
    return swipes;
  }

  // The deadly things around the climber, and what fires at the volleys.
  std::vector<Seen> Look() const {
    std::vector<Seen> seen;
    auto& physics = engine::Service<engine::Physics>();
    const engine::Vec2 here = RunPlayer::player().transform().position();
    for (engine::Collider* collider : physics.OverlapBox(here, engine::Vec2{2, 2} * kLookTiles * Tile())) {
      const engine::GameObject& object = collider->gameObject();
      if (!object.activeInHierarchy()) continue;
      const std::string& tag = object.tag();
      Seen one{&object, object.transform().position()};
      if (const auto* cannon = object.GetComponent<game::CannonController>(); cannon && !cannon->frozen) {
        one.kind = Seen::Kind::Cannon;
        one.direction = cannon->direction;
      } else if (const auto* fish = object.GetComponent<game::FishController>(); fish && !fish->frozen) {
        one.kind = Seen::Kind::Fish;
      } else if (std::find(kDeadlyTags.begin(), kDeadlyTags.end(), tag) == kDeadlyTags.end()) {
        continue;
      } else if (tag == "spikes") {
        one.kind = Seen::Kind::Spikes;
      }
      seen.push_back(one);
    }
    return seen;
  }

  // Where the seen things will be, and the bullets and fish spikes of the next volleys.
  std::vector<Threat> Threats(const std::vector<Seen>& before, const std::vector<Seen>& after) const {
    std::vector<Threat> threats;
    const game::RunContext* run = RunPlayer::driver()->context();
    const bool volleys = run && run->lavaActive && !run->IsPowerupActive(game::Powerup::Freeze);
    for (const Seen& now : after) {
      if (now.kind == Seen::Kind::Cannon) {
        if (!volleys) continue;
        for (int k = 0; k < 2; ++k) {
          const double from = run->shotTimerCannons + k * run->shotCicleCannons;
          threats.push_back({now.at + now.direction * Tile(), now.direction * kBulletSpeed, from, from + 2});
        }
        continue;
      }
      if (now.kind == Seen::Kind::Fish) {
        if (!volleys) continue;
        for (int k = 0; k < 2; ++k) {
          const double from = run->shotTimerFishes + k * run->shotCicleFishes;
          threats.push_back({now.at, {}, from, from + kFishSeconds});
        }
        continue;
      }
      engine::Vec2 velocity{};
      bool known = false;
      for (const Seen& then : before) {
        if (then.object != now.object) continue;
        velocity = (now.at - then.at) / static_cast<float>(kLookSeconds);
        known = true;
      }
      if (const auto* bullet = now.object->GetComponent<game::BulletController>()) {
        velocity = bullet->moveDirection * bullet->moveSpeed;
      } else if (!known && now.kind == Seen::Kind::Moving) {
        // Just come: its way is not known yet, so it stands for everywhere near it until the next look.
        threats.push_back({now.at, {}, 0, 1e9, kUnknownTiles});
        continue;
      }
      // Only the spikes that a rotor turns are a matter of timing; the others end a dash as it is foreseen.
      if (now.kind == Seen::Kind::Spikes && velocity == engine::Vec2{}) continue;
      threats.push_back({now.at, velocity, 0, 1e9});
    }
    return threats;
  }

  bool Clear(const Dash& dash, const std::vector<Threat>& threats, double linger) const {
    const float speed = game::DataManager::Instance()->playerSpeed();
    double length = 0;
    for (std::size_t i = 1; i < dash.path.size(); ++i) length += Distance(dash.path[i - 1], dash.path[i]);
    // In a bonus run the climber keeps running upward, dashing or not.
    const game::PlayerController& player = RunPlayer::player();
    const engine::Vec2 rise{0, player.running() ? player.runSpeed() : 0.0f};
    // The swipe takes a few frames before the dash starts, at the earliest or the latest.
    for (const double delay : {kSwipeSecondsMin, kSwipeSecondsMax}) {
      const double seconds = delay + length / speed + linger;
      for (const Threat& threat : threats) {
        for (double t = std::max(0.0, threat.from); t <= std::min(seconds, threat.until); t += 0.01) {
          const engine::Vec2 hazard =
              threat.at + threat.velocity * static_cast<float>(t - std::max(0.0, threat.from));
          const engine::Vec2 d =
              hazard - At(dash, std::max(0.0, t - delay) * speed) - rise * static_cast<float>(t);
          if (std::max(std::abs(d.x), std::abs(d.y)) < threat.reachTiles * Tile())
            return false;  // boxes touch
        }
      }
    }
    return true;
  }

  // Where the climber is after so far along the dash.
  static engine::Vec2 At(const Dash& dash, double along) {
    for (std::size_t i = 1; i < dash.path.size(); ++i) {
      const double step = Distance(dash.path[i - 1], dash.path[i]);
      if (along <= step) {
        return dash.path[i - 1] +
               (dash.path[i] - dash.path[i - 1]) * static_cast<float>(step > 0 ? along / step : 0);
      }
      along -= step;
    }
    return dash.end();
  }

  Simulation& simulation_;
  RunPlayer run_;
  std::mt19937 random_;
  std::map<std::pair<int, int>, int> visits_;
  std::vector<Landing> landings_;
  int swipes_ = 0;
  int standstills_ = 0;
  int surprises_ = 0;
};

}  // namespace test
