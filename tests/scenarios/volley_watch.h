#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"
#include "gameplay/objects/bat_controller.h"
#include "gameplay/objects/bullet_controller.h"
#include "gameplay/objects/cannon_controller.h"
#include "gameplay/objects/fish_controller.h"
#include "gameplay/objects/monkey_controller.h"
#include "gameplay/objects/rock_controller.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/objects/spikes_m_controller.h"
#include "gameplay/objects/timer_wall_controller.h"
#include "gameplay/run_context.h"

namespace test {

// Foresees what strikes on a clock, as a player who has watched a few learns to: the bullet each cannon will
// fire and the fish that will open, from the run's volley clocks, when a pop-up spike comes out, and when
// a snake's body fills each opening, where the rocks fall and where the bats fly. What is already flying is
// seen by the hazard watch; this sees what is not there yet.
class VolleyWatch {
 public:
  explicit VolleyWatch(float tile) : tile_(tile) {}

  // The climber has just come to stand there; a pop-up spike on that tile rose as it arrived.
  void Landed(engine::Vec2 at) {
    landedAt_ = at;
    landedTime_ = Now();
  }

  // Where the cannons and fish are now and when their volleys come.
  void Look() {
    cannons_.clear();
    fish_.clear();
    const game::RunContext* run = game::RunContext::instance.get();
    if (!run) return;
    // The first swipe switches the lava on, which puts both clocks back by one cycle.
    const double late = run->lavaActive ? 0 : 1;
    cannonsCycle_ = run->shotCicleCannons;
    fishCycle_ = run->shotCicleFishes;
    cannonsNext_ = run->shotTimerCannons + late * cannonsCycle_;
    fishNext_ = run->shotTimerFishes + late * fishCycle_;
    for (engine::GameObject* wall : engine::FindObjectsWithTag("wall")) {
      if (const auto* cannon = wall->GetComponent<game::CannonController>()) {
        const engine::Vec2 muzzle = wall->transform().position() + cannon->direction * tile_;
        cannons_.push_back({muzzle, cannon->direction, Reach(muzzle, cannon->direction)});
      } else if (const auto* fish = wall->GetComponent<game::FishController>()) {
        fish_.push_back({wall->transform().position(), fish->activeTimer});
      }
    }
    LookAtSpikes();
    LookAtSnakes();
    LookAtRocks();
    LookAtBats();
  }

  // The first moment that the climber, at playerAt(t) from now on, meets what the coming volleys bring;
  // past the seconds when it meets nothing until then.
  template <class PlayerAt>
  double FirstHit(const PlayerAt& playerAt, double seconds) const {
    const double rockHit = FirstRockHit(playerAt, seconds);
    for (double t = 0; t <= seconds && t < rockHit; t += kStepSeconds) {
      const engine::Vec2 player = playerAt(t);
      for (const Fish& fish : fish_) {
        if (Within(player, fish.at, kFishReachTiles) && FishOpen(fish, t)) return t;
      }
      for (const Spike& spike : spikes_) {
        if (t >= spike.from && t <= spike.until && Within(player, spike.at, kSpikeReachTiles)) return t;
      }
      for (const Spike& opening : snakeOpenings_) {
        if (t >= opening.from && t <= opening.until && Within(player, opening.at, kSnakeReachTiles)) return t;
      }
      for (const Bat& bat : bats_) {
        if (Within(player, BatAt(bat, t), kBatReachTiles)) return t;
      }
      // The climber sets off a few frames after the swipe: what strikes fast may find it still there.
      const engine::Vec2 lateStart = playerAt(std::max(0.0, t - kSetOffSeconds));
      for (const Cannon& cannon : cannons_) {
        // From the last volley on: its bullet may have been fired between two looks, too late to be
        // seen moving.
        for (double shot = cannonsNext_ - cannonsCycle_; shot <= t; shot += cannonsCycle_) {
          const float flown = static_cast<float>((t - shot) * kBulletSpeed);
          const engine::Vec2 bullet = cannon.muzzle + cannon.direction * flown;
          if (flown <= cannon.reach &&
              (Within(player, bullet, kBulletReachTiles) || Within(lateStart, bullet, kBulletReachTiles)))
            return t;
        }
      }
    }
    return std::min(rockHit, seconds + 1);
  }

  // The same for the rocks alone, falling and to come. A monkey hangs at a height above the view's middle,
  // and the view glides after the climber: a rock starts as high above the camera as the climber has led
  // it by the time of the drop.
  template <class PlayerAt>
  double FirstRockHit(const PlayerAt& playerAt, double seconds) const {
    if (rocks_.empty()) return seconds + 1;
    // The camera's share of the way to the climber over one look's step, as its per-frame glide adds up.
    const double glide = 1 - std::pow(1 - kStoryCameraRate * kFrameSeconds, kStepSeconds / kFrameSeconds);
    double camera = cameraY_;
    std::vector<float> starts(rocks_.size(), std::nanf(""));  // the rocks to come, once each drops
    for (double t = 0; t <= seconds; t += kStepSeconds) {
      const engine::Vec2 player = playerAt(t);
      const engine::Vec2 lateStart = playerAt(std::max(0.0, t - kSetOffSeconds));
      for (std::size_t i = 0; i < rocks_.size(); ++i) {
        const Rock& rock = rocks_[i];
        const double falling = t - rock.dropIn;
        if (falling < 0) continue;
        if (rock.coming && std::isnan(starts[i])) starts[i] = static_cast<float>(camera) + rock.at.y;
        const float start = rock.coming ? starts[i] : rock.at.y;
        const engine::Vec2 at{
            rock.at.x, start - static_cast<float>(rock.speed * falling + kRockFall / 2 * falling * falling)};
        // A rock still to come may start a bob higher or lower.
        const float bob = rock.coming ? kMonkeyBob : 0;
        if (Near(player, at, bob) || Near(lateStart, at, bob)) return t;
      }
      camera += (player.y - camera) * glide;
    }
    return seconds + 1;
  }

 private:
  struct Cannon {
    engine::Vec2 muzzle;
    engine::Vec2 direction;
    float reach;  // how far a bullet flies from the muzzle before a wall stops it
  };
  struct Fish {
    engine::Vec2 at;
    float openFor;  // what is left of an attack under way
  };
  // A pop-up spike, or a snake's opening, is lethal between these seconds from now.
  struct Spike {
    engine::Vec2 at;
    double from;
    double until;
  };
  struct SeenSpike {
    const engine::GameObject* object;
    engine::Vec2 at;
    double risen;  // when its trigger was touched
  };

  // A rock falls through everything, faster and faster, from where its monkey drops it.
  struct Rock {
    engine::Vec2 at;      // for a rock to come: its column, and its start's height above the camera
    double speed;         // falling, world units a second
    double dropIn;        // seconds from now; 0 for a rock already falling
    bool coming = false;  // not dropped yet
  };

  // A bat flies to and fro between the tiles before the walls at its lane's ends, resting at each turn.
  struct Bat {
    engine::Vec2 at;
    engine::Vec2 direction;
    double ahead;   // how far it flies on before it turns
    double behind;  // how far back the other end is
    double speed;
    double rest;  // left of the rest under way
    double cooldown;
  };

  static double Now() { return engine::Service<engine::Time>().time(); }

  // A spike rises when the climber touches its trigger, on the spike's own tile: the one it landed on, or
  // one it dashed over, which is behind it. One first seen elsewhere is taken as out already.
  void LookAtSpikes() {
    const double now = Now();
    std::vector<SeenSpike> seen;
    spikes_.clear();
    for (engine::GameObject* object : engine::FindObjectsWithTag("spikesM")) {
      const auto* spike = object->GetComponent<game::SpikesMController>();
      if (!spike || spike->attackFinished) continue;
      const engine::Vec2 at = object->transform().position();
      const auto known = std::find_if(seenSpikes_.begin(), seenSpikes_.end(),
                                      [&](const SeenSpike& s) { return s.object == object && s.at == at; });
      const double risen = known != seenSpikes_.end()    ? known->risen
                           : Within(at, landedAt_, 0.5f) ? landedTime_
                                                         : now - spike->preAttackTime;
      seen.push_back({object, at, risen});
      const double out = spike->lethal() ? 0 : risen + spike->preAttackTime - now;
      const double in = risen + spike->preAttackTime + spike->attackTime + kSpikeSlideSeconds - now;
      spikes_.push_back({at, out - kMarginSeconds, std::max(in, 0.0) + kMarginSeconds});
    }
    seenSpikes_ = std::move(seen);
  }

  // The fish shows its spikes shortly after each volley, for most of its attack; a margin either side.
  bool FishOpen(const Fish& fish, double t) const {
    if (fish.openFor > 0 && t < fish.openFor + kMarginSeconds) return true;
    for (double shot = fishNext_; shot <= t + kMarginSeconds; shot += fishCycle_) {
      if (t <= shot + kFishOpenSeconds + kMarginSeconds) return true;
    }
    return false;
  }

  // A snake kills in an opening while its body covers the opening's middle; it crawls its lines in turn,
  // waiting a moment before each.
  void LookAtSnakes() {
    snakeOpenings_.clear();
    for (engine::GameObject* object : engine::FindObjectsWithTag("snakeContaner")) {
      const auto* snake = object->GetComponent<game::SnakeController>();
      if (!snake || snake->snakeSpeed <= 0) continue;
      const double speed = snake->snakeSpeed;
      // When the head was, or will be, at the current line's start.
      double lineStart = snake->attackDelay - snake->path / speed;
      for (std::size_t line = static_cast<std::size_t>(snake->cycleIndex);
           line < snake->lines.size() && line < snake->gaps.size(); ++line) {
        const game::SnakeLine& crawl = snake->lines[line];
        if (!crawl.firstBrick || snake->gaps[line].empty()) break;
        const engine::Vec2 root = crawl.firstBrick->transform().position() + crawl.direction * (tile_ / 2);
        for (int k : snake->gaps[line]) {
          const double middle = (k + 0.5) * tile_;
          snakeOpenings_.push_back({root + crawl.direction * static_cast<float>(middle),
                                    lineStart + middle / speed - kMarginSeconds,
                                    lineStart + (middle + snake->sWidth) / speed + kMarginSeconds});
        }
        lineStart += (snake->sWidth + (snake->gaps[line].back() + 1) * tile_) / speed +
                     game::SnakeController::kAttackDelay;
      }
    }
  }

  // Each monkey drops one rock, a moment after it has come down to hang above the view.
  void LookAtRocks() {
    rocks_.clear();
    const engine::Camera* camera = engine::Camera::main();
    cameraY_ = camera ? camera->transform().position().y : 0;
    for (engine::GameObject* object : engine::FindObjectsWithTag("rock")) {
      if (const auto* rock = object->GetComponent<game::RockController>())
        rocks_.push_back({object->transform().position(), rock->speed, 0});
    }
    using State = game::MonkeyState;
    for (engine::GameObject* object : engine::FindObjectsWithTag("monkey")) {
      const auto* monkey = object->GetComponent<game::MonkeyController>();
      if (!monkey || monkey->state == State::Attack || monkey->state == State::Exit) continue;
      double dropIn = monkey->attackDelay;
      if (monkey->state != State::Idle)
        dropIn += std::max(0.0f, monkey->heightOffset() - monkey->attackOffsetY) / kMonkeyDescent;
      if (monkey->state == State::Undefined) dropIn += std::max(0.0f, monkey->enterDelay);
      rocks_.push_back({{object->transform().position().x, monkey->attackOffsetY - kRockDrop},
                        kRockSpeedInit,
                        dropIn,
                        true});
    }
  }

  void LookAtBats() {
    bats_.clear();
    for (engine::GameObject* object : engine::FindObjectsWithTag("bat")) {
      const auto* bat = object->GetComponent<game::BatController>();
      if (!bat || bat->frozen) continue;
      const engine::Vec2 at = object->transform().position();
      const engine::Vec2 ahead = bat->moveDirection;
      bats_.push_back({at, ahead, Free(at, ahead, game::BatController::kLayerMask) - tile_ / 2,
                       Free(at, ahead * -1, game::BatController::kLayerMask) - tile_ / 2, bat->moveSpeed,
                       bat->moveDelay, bat->cooldown});
    }
  }

  engine::Vec2 BatAt(const Bat& bat, double t) const {
    double along = 0;  // from where the bat is now, in its present direction
    double way = 1;
    double end = std::max(bat.ahead, 0.0);
    double rest = bat.rest;
    for (int turn = 0; turn < kBatTurnsLooked; ++turn) {
      if (t <= rest) break;
      t -= rest;
      const double flight = std::abs(end - along);
      if (t * bat.speed <= flight) {
        along += way * t * bat.speed;
        break;
      }
      t -= flight / bat.speed;
      along = end;
      way = -way;
      end = way > 0 ? std::max(bat.ahead, 0.0) : -std::max(bat.behind, 0.0);
      rest = bat.cooldown;
    }
    return bat.at + bat.direction * static_cast<float>(along);
  }

  // The free way from a point to the first solid tile or activated timer wall in that direction.
  float Free(engine::Vec2 from, engine::Vec2 direction, engine::LayerMask mask) const {
    const float far = kFarTiles * tile_;
    for (const engine::RaycastHit& hit :
         engine::Service<engine::Physics>().RaycastAll(from, direction, far, mask)) {
      const engine::GameObject& other = hit.collider->gameObject();
      const auto* timer =
          other.tag() == "timerWall" ? other.GetComponent<game::TimerWallController>() : nullptr;
      if (!timer || timer->Activated()) return hit.distance;
    }
    return far;
  }

  // Near enough to touch a rock; a rock's height may be off by as much as slack.
  bool Near(engine::Vec2 player, engine::Vec2 rock, float slack) const {
    return std::abs(player.x - rock.x) < kRockReachTiles * tile_ &&
           std::abs(player.y - rock.y) < kRockReachTiles * tile_ + slack;
  }

  bool Within(engine::Vec2 a, engine::Vec2 b, float tiles) const {
    return std::abs(a.x - b.x) < tiles * tile_ && std::abs(a.y - b.y) < tiles * tile_;
  }

  // Up to the first solid tile or activated timer wall ahead, as the bullet's own ray sees them.
  float Reach(engine::Vec2 muzzle, engine::Vec2 direction) const {
    const float far = kFarTiles * tile_;
    const engine::Vec2 edge = muzzle + direction * (tile_ * 0.5f);
    for (const engine::RaycastHit& hit : engine::Service<engine::Physics>().RaycastAll(
             edge, direction, far, game::BulletController::kLayerMask)) {
      const engine::GameObject& other = hit.collider->gameObject();
      const auto* timer =
          other.tag() == "timerWall" ? other.GetComponent<game::TimerWallController>() : nullptr;
      if (!timer || timer->Activated()) return hit.distance;
    }
    return far;
  }

  static constexpr double kStepSeconds = 0.01;
  static constexpr double kMarginSeconds = 0.05;
  static constexpr double kFishOpenSeconds = 0.8;
  static constexpr float kFishReachTiles = 1.3f;    // the spikes' crown and the climber's body, with a margin
  static constexpr float kBulletReachTiles = 0.8f;  // the bullet's body and the climber's, with a margin
  static constexpr float kSpikeReachTiles = 0.95f;  // the spike's body and the climber's, with a margin
  static constexpr double kSpikeSlideSeconds = 0.06;  // from half out to out
  static constexpr float kSnakeReachTiles = 1.0f;     // an opening's body and the climber's, with a margin
  static constexpr float kBatReachTiles = 0.9f;       // the bat's body and the climber's, with a margin
  static constexpr int kBatTurnsLooked = 8;
  static constexpr float kRockReachTiles = 0.8f;     // the rock's body and the climber's, with a margin
  static constexpr double kSetOffSeconds = 0.06;     // from the swipe's start to the climber's
  static constexpr double kRockSpeedInit = 0.36;     // world units a second
  static constexpr double kRockFall = 3;             // world units a second, each second
  static constexpr float kMonkeyDescent = 1;         // world units a second
  static constexpr float kRockDrop = 0.05f;          // below the monkey
  static constexpr float kMonkeyBob = 0.03f;         // up and down about its hanging height
  static constexpr double kStoryCameraRate = 10;     // the share of the way to the climber a second
  static constexpr double kFrameSeconds = 1.0 / 60;  // the replay's frame, over which the camera glides
  static constexpr float kFarTiles = 40;
  static constexpr double kBulletSpeed = 2.22;  // world units a second

  float tile_;
  std::vector<Cannon> cannons_;
  std::vector<Fish> fish_;
  std::vector<Spike> spikes_;
  std::vector<SeenSpike> seenSpikes_;
  std::vector<Spike> snakeOpenings_;
  std::vector<Rock> rocks_;
  double cameraY_ = 0;
  std::vector<Bat> bats_;
  engine::Vec2 landedAt_{};
  double landedTime_ = 0;
  double cannonsCycle_ = 1;
  double fishCycle_ = 1;
  double cannonsNext_ = 0;
  double fishNext_ = 0;
};

}  // namespace test
