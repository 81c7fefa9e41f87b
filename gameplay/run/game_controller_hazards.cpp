/*
 * Counts down to monkey groups and snakes and brings them into the climb. A monkey countdown that
 * runs out releases one group at once, while a snake countdown opens a series. During a series, a
 * group is placed each time the player reaches snakesSectionsOffset_, which then moves further up;
 * when snakesCount_ runs out, the series closes and the countdown starts again. Rays find the
 * walls of each row, and SnakeLineFromHits turns their spacing into a list of openings.
 */
#include <algorithm>
#include <cmath>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "engine/core/scene.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "gameplay/objects/monkey_group.h"
#include "gameplay/objects/snake_controller.h"
#include "gameplay/objects/wall_controller.h"
#include "gameplay/run/game_controller.h"

namespace game {
namespace {

constexpr int kMostMonkeys = 3;  // the delay table's columns
constexpr float kSnakeRayLength = 2;
constexpr engine::LayerMask kSnakeRowsMask = 512;
constexpr float kNextGroupTiles = 10;

}  // namespace

void GameController::UpdateMonkeysCooldown(float dt) {
  // A cooldown of zero or less means switched off, not due, so a zone tuned to zero releases no
  // monkeys from here. The other conditions hold the countdown at its present value.
  if (disableMonkeys_ || monkeyCooldown_ <= 0 || mapSectionsCount_ >= mapSectionsInZone_ ||
      IsPowerupActive(Powerup::Freeze)) {
    return;
  }
  monkeyCooldown_ -= dt;
  if (monkeyCooldown_ > 0) return;
  monkeyCooldown_ = Tuned(dm_->monkeyCooldown(currentZone_), dm_->monkeyCooldownVar(currentZone_));
  AddMonkeys(0, cTransform_ ? cTransform_->localPosition().x : 0);
}

void GameController::AddMonkeys(int monkeyCount, float offsetX) {
  if (monkeyCount == 0) {
    // A stored count past the delay table would index beyond it.
    const int most = std::min(dm_->monkeysCountMax(currentZone_), kMostMonkeys);
    const int least = std::min(dm_->monkeysCountMin(currentZone_), most);
    // The added 1 lets the maximum itself be drawn: with 1 and 3, Range(0, 3) gives 0 to 2 and the
    // count becomes 1 to 3. The subtraction is done in 64 bits because it could overflow an int.
    monkeyCount = LimitedSum(least, random_.Range(0, LimitedSum(std::int64_t{most} - least, 1)));
  }
  MonkeyGroup::Add(monkeyCount, offsetX, random_);
}

void GameController::RemoveMonkeys() {
  MonkeyGroup::RemoveAll();
}

void GameController::AddSnakes(std::span<const SnakeLine> sLines) {
  if (SnakeController* snake = SnakeController::Add(sLines)) {
    activeSnake_ = snake->gameObject();
  }
}

void GameController::RemoveSnakes() {
  generateSnakesSections_ = false;
  bool found = false;
  // Gathered first: a removed snake leaves the tree being visited.
  snakesFound_.clear();
  engine::ForEachObjectWithTag("snakeContaner",
                               [this](engine::GameObject& object) { snakesFound_.emplace_back(object); });
  for (const engine::Handle<engine::GameObject>& object : snakesFound_) {
    auto* snake = object ? object->GetComponent<SnakeController>() : nullptr;
    if (!snake || snake->removed()) continue;
    if (!found) snakeCooldown_ = Tuned(dm_->snakeCooldown(currentZone_), dm_->snakeCooldownVar(currentZone_));
    found = true;
    snake->RemoveWithEffect(true);
  }
  activeSnake_ = nullptr;
}

void GameController::UpdateSnakesCooldown(float dt) {
  if (disableSnakes_ || generateSnakesSections_ || snakeCooldown_ <= 0 || IsPowerupActive(Powerup::Freeze)) {
    return;
  }
  snakeCooldown_ -= dt;
  if (snakeCooldown_ > 0) return;
  generateSnakesSections_ = true;
  snakesSectionsOffset_ = levelLoader_ ? levelLoader_->sectionOffset() : engine::Vec2{};
  snakesCount_ =
      random_.Range(dm_->snakesCountMin(currentZone_), LimitedSum(dm_->snakesCountMax(currentZone_), 1));
}

void GameController::UpdateSnakesGeneration() {
  // In the game layer's frame, as the top-up: a rider's local height says nothing.
  if (!generateSnakesSections_ || zoneChanged_ || playerPosition().y < snakesSectionsOffset_.y) return;
  AddSnakesGroup();
}

void GameController::AddSnakesGroup() {
  engine::Vec2 d = random_.Value() > 0.5f ? engine::Vec2{-1, 0} : engine::Vec2{1, 0};
  const float cameraX = cTransform_ ? cTransform_->localPosition().x : 0;
  engine::Vec2 p{cameraX, snakesSectionsOffset_.y + static_cast<float>(random_.Range(6, 9)) * tileSize_};
  const int lines =
      random_.Range(dm_->snakeCyclesMin(currentZone_), LimitedSum(dm_->snakeCyclesMax(currentZone_), 1));
  const int spacing =
      random_.Range(dm_->snakeOffsetMin(currentZone_), LimitedSum(dm_->snakeOffsetMax(currentZone_), 1));

  snakeLinesCount_ = 0;
  // Rows are laid out in this object's frame but rays need world coordinates, so its position is
  // added; this holds while the layer is moved but not rotated or scaled.
  const engine::Vec2 layerAt = transform().position();
  auto& physics = engine::Service<engine::Physics>();
  for (int i = 0; i < lines; ++i) {
    rayWalls_.clear();
    rayWallsX_.clear();
    // Each ray starts one unit behind p and is two units long, so it covers one unit on either
    // side of the camera's x.
    for (const engine::RaycastHit& hit :
         physics.RaycastAll(layerAt + p - d, d, kSnakeRayLength, kSnakeRowsMask)) {
      if (!hit.collider) continue;
      engine::GameObject& wall = hit.collider->gameObject();
      rayWalls_.emplace_back(wall);
      rayWallsX_.push_back(wall.transform().localPosition().x);
    }
    // Slots are reused between groups, and a row that fails leaves the count alone so that the
    // next row overwrites it.
    if (snakeLinesCount_ == snakeLines_.size()) snakeLines_.emplace_back();
    if (SnakeLineFromHits(rayWalls_, rayWallsX_, d, snakeLines_[snakeLinesCount_])) ++snakeLinesCount_;
    p.y += static_cast<float>(spacing) * tileSize_;
    d = -d;
  }
  if (snakeLinesCount_ > 0) AddSnakes(std::span<const SnakeLine>(snakeLines_.data(), snakeLinesCount_));

  snakesSectionsOffset_.y = p.y + kNextGroupTiles * tileSize_;
  // A group is counted even if no row gave a line, and the test comes after placing, so a drawn
  // count of 0 still uses up one group.
  if (--snakesCount_ <= 0) {
    generateSnakesSections_ = false;
    snakeCooldown_ = Tuned(dm_->snakeCooldown(currentZone_), dm_->snakeCooldownVar(currentZone_));
  }
}

std::optional<SnakeLine> GameController::SnakeLineFromHits(
    std::span<const engine::Handle<engine::GameObject>> walls, std::span<const float> wallsX,
    engine::Vec2 direction) {
  SnakeLine line;
  if (!SnakeLineFromHits(walls, wallsX, direction, line)) return std::nullopt;
  return line;
}

// The caller's line is refilled in place to reuse its storage; on false it may be half filled and
// must not be used. The walls must come in order along the ray, since only neighbours are
// compared.
bool GameController::SnakeLineFromHits(std::span<const engine::Handle<engine::GameObject>> walls,
                                       std::span<const float> wallsX, engine::Vec2 direction,
                                       SnakeLine& line) {
  const float tile = DataManager::tileSize;
  const std::size_t count = std::min(walls.size(), wallsX.size());
  line.firstBrick = nullptr;
  line.gaps.clear();
  line.direction = direction;
  for (std::size_t j = 1; j < count; ++j) {
    // Rounds the distance to whole tiles: 1 means the walls touch, 3 means two open tiles between
    // them.
    const int n = static_cast<int>((std::abs(wallsX[j] - wallsX[j - 1]) + tile / 2) / tile);
    // The list starts just past the wall before the first opening, with 1 for an open tile and 0
    // for a wall. Walls at tiles 0, 1, 4, 5 and 7 make the one at 1 the first brick and give 1, 1,
    // 0, 0, 1 for tiles 2 to 6.
    if (n >= 2) {
      if (!line.firstBrick) {
        line.firstBrick = walls[j - 1];
      } else {
        line.gaps.push_back(0);
      }
      line.gaps.insert(line.gaps.end(), static_cast<std::size_t>(n - 1), 1);
    } else if (line.firstBrick) {
      line.gaps.push_back(0);
    }
  }
  while (!line.gaps.empty() && line.gaps.back() == 0) line.gaps.pop_back();
  // A ray that met nothing, a row without an opening, or one that starts on a cannon or a rotor's pivot
  // gives the snake nowhere to come out.
  return !line.gaps.empty() && line.firstBrick && line.firstBrick->GetComponent<WallController>();
}

}  // namespace game
