/*
 * Builds a platform out of pooled bricks and slides it to and fro along one axis. OnReset lays the
 * bricks out from bricksMatrix, and OnFixedUpdate moves the whole group after TestChildren has
 * cast a ray ahead of each active child. An obstacle shortens the step through StoppedByTransform
 * and sets moveDelay. OnUpdate counts that delay down and then turns moveDirection round, besides
 * animating and colouring the bricks. OnRemove lets other children go and returns the bricks to
 * the pool.
 */
#include "gameplay/objects/platform_controller.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/physics/physics.h"
#include "frontend/audio/sound_controller.h"
#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/platform_brick_controller.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/player/player_controller.h"

namespace game {

namespace {
// The square of 1.5 units. The volume falls with the squared distance: at 0.75 units it is 1 -
// 0.5625 / 2.25 = 0.75.
constexpr float kHearing = 2.25f;  // squared distance beyond which a stop is silent
constexpr int kMostPasses = 3;     // a catch needs one more; a player that will not stay caught no more
}  // namespace

void PlatformController::OnAwake() {
  // Turns frames per second into seconds per frame: a rate of 20 gives 0.05.
  updateSpriteTimeout = 1 / animationRate;
}

void PlatformController::OnReset() {
  spriteIndex = 0;
  updateSpriteTimer = updateSpriteTimeout;
  updateColorTimer = updateColorTimeout;
  moveDelay = 0;
  RemoveBricks();
  // The old bricks are back in the pool and may be handed out again, so their renderers must not
  // be painted from here any more.
  bricksRenderers.clear();
  if (!brickTemplate) return;
  const auto rows = static_cast<int>(bricksMatrix.size());
  // Cells outside the matrix count as empty, so bricks on the rim need no special case and rows
  // may differ in length.
  const auto filled = [&](int r, int c) {
    if (r < 0 || r >= rows) return false;
    const auto& row = bricksMatrix[static_cast<std::size_t>(r)];
    return c >= 0 && c < static_cast<int>(row.size()) && row[static_cast<std::size_t>(c)] != 0;
  };
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < static_cast<int>(bricksMatrix[static_cast<std::size_t>(r)].size()); ++c) {
      if (!filled(r, c)) continue;
      engine::GameObject& object = GameObjectsPool::Instance()->GetGameObjectFromPool(*brickTemplate);
      object.transform().SetParent(&transform(), false);
      object.transform().setLocalPosition(engine::Vec2{static_cast<float>(c), static_cast<float>(r)} *
                                          tileSize);
      object.transform().setLocalScale({1, 1});
      object.transform().setLocalRotation(0);
      auto* brick = object.GetComponent<PlatformBrickController>();
      if (!brick) continue;
      brick->pController = this;
      // In the order top, left, right, bottom. Row 0 is the bottom one, so the brick above stands
      // in row r + 1.
      brick->setNeighbours({filled(r + 1, c), filled(r, c - 1), filled(r, c + 1), filled(r - 1, c)});
      brick->Reset();
      if (auto* renderer = object.GetComponent<engine::SpriteRenderer>()) {
        bricksRenderers.emplace_back(*renderer);
        if (!sprites.empty()) renderer->setSprite(sprites.front());
        renderer->setColor(gc->wallColor());
      }
    }
  }
}

void PlatformController::OnUpdate() {
  updateSpriteTimer -= deltaTime();
  if (updateSpriteTimer <= 0) {
    // Adding the timeout instead of assigning it carries the overshoot over, which keeps the
    // average rate right when frames are uneven.
    updateSpriteTimer += updateSpriteTimeout;
    const int count = static_cast<int>(sprites.size());
    if (count > 0) {
      const bool forward = moveDirection.x > 0 || moveDirection.y > 0;
      // Going left or down plays the strip backwards. Adding count - 1 does this without a
      // negative remainder: with 4 frames, 0 goes to 3.
      spriteIndex = (spriteIndex + (forward ? 1 : count - 1)) % count;
      ShowFrame();
    }
  }
  updateColorTimer -= deltaTime();
  if (updateColorTimer <= 0) {
    updateColorTimer += updateColorTimeout;
    for (const auto& renderer : bricksRenderers) {
      if (renderer) renderer->setColor(gc->wallColor());
    }
  }
  if (moveDelay > 0) {
    moveDelay -= deltaTime();
    // The direction turns only when the rest is over, so until then it still points at the
    // obstacle.
    if (moveDelay <= 0) moveDirection = -moveDirection;
  }
}

bool PlatformController::TestChildren(engine::Vec2& step, bool& blocked) {
  auto* player = playerTransform ? playerTransform->GetComponent<PlayerController>() : nullptr;
  // While the player is on a platform the rays pass through the player's layer, so a rider does
  // not block the bricks that carry it.
  const int mask = player && player->OnPlatform() ? kLayerMaskWallsOnly : kLayerMaskWallsPlayer;
  const float length = std::abs(moveDirection.x != 0 ? step.x : step.y);
  children_.assign(transform().children().begin(), transform().children().end());
  bool caught = false;
  for (engine::Transform* t : children_) {
    if (!t->gameObject().activeInHierarchy()) continue;
    // The ray starts 0.51 tiles from the centre, just beyond the half tile the block takes up, and
    // reaches as far as this step would go.
    const engine::Vec2 origin = t->position() + moveDirection * (tileSize * 0.51f);
    const auto hit = engine::Service<engine::Physics>().Raycast(origin, moveDirection, length,
                                                                static_cast<engine::LayerMask>(mask));
    if (!hit) continue;
    engine::GameObject& other = hit->collider->gameObject();
    const std::string& tag = other.tag();
    const std::string& own = t->gameObject().tag();
    if (tag == "platform") continue;
    // A moving player met by a brick is caught and the walk goes on. One that stands still, or is
    // met by a child tagged Player or prevPos, falls through and stops the platform like a wall.
    if (tag == "Player" && own != "Player" && own != "prevPos") {
      if (player && player->Moving()) {
        player->StopByPlatformBrick(*t, hit->point, true, transform(), moveDirection);
        caught = true;
        continue;
      }
    }
    // The first obstacle found settles the step for the whole group, and the remaining children
    // are not tested.
    step = StoppedByTransform(t->position(), other.transform());
    blocked = true;
    return caught;
  }
  return caught;
}

void PlatformController::OnFixedUpdate() {
  if (moveDelay > 0) return;
  const engine::Vec2 p = transform().position();
  engine::Vec2 step = moveDirection * (moveSpeed * deltaTime());
  bool blocked = false;
  // A caught player is one of the blocks from then on, so the bricks and it are tested again.
  for (int pass = 0; pass < kMostPasses && TestChildren(step, blocked) && !blocked; ++pass) {
  }
  // Set from the position read before the tests, so the group moves once per call, by the full
  // step or by the shortened one.
  transform().setPosition(p + step);
}

engine::Vec2 PlatformController::StoppedByTransform(engine::Vec2 position,
                                                    const engine::Transform& sTransform) {
  moveDelay = cooldown;
  if (playerTransform && SoundController::instance) {
    const engine::Vec2 d = playerPosition() - transform().position();
    const float d2 = engine::Dot(d, d);
    if (d2 < kHearing) SoundController::instance->PlayAudioClip(stopAudio, 1 - d2 / kHearing, 1, false);
  }
  // The obstacle's centre less one tile is where the brick must end up. With the obstacle at 3
  // tiles and the brick at 1.9, moving up, the step is 3 - 1 - 1.9 = 0.1 tile.
  return sTransform.position() - moveDirection * tileSize - position;
}

void PlatformController::OnRemove(bool /*addEffect*/) {
  bricksRenderers.clear();
  // The rider and the checkpoint marker stay in the maze where they are; only the bricks go to the pool.
  engine::Transform* parent = transform().parent();
  children_.assign(transform().children().begin(), transform().children().end());
  for (engine::Transform* child : children_) {
    if (!child->gameObject().GetComponent<GameSuperObject>()) child->SetParent(parent, true);
  }
  RemoveBricks();
}

void PlatformController::RemoveBricks() {
  children_.assign(transform().children().begin(), transform().children().end());
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    if (auto* brick = (*it)->gameObject().GetComponent<GameSuperObject>()) brick->RemoveWithEffect(false);
  }
}

void PlatformController::ShowFrame() {
  if (sprites.empty()) return;
  for (const auto& renderer : bricksRenderers) {
    // All bricks get the same frame, so the platform animates as one piece.
    if (renderer) renderer->setSprite(sprites[static_cast<std::size_t>(spriteIndex)]);
  }
}

void BuildPlatformTemplate(engine::GameObject& root) {
  NameTile(root, "platform", "platform");
  AddTileCollider(root, 0);
  auto& platform = root.AddComponent<PlatformController>();
  platform.brickTemplate = engine::Template(&BuildPlatformBrickTemplate);
  platform.sprites = MazeStrip("platform", 4);
  platform.stopAudio = engine::LoadAudioClip("Audio/Run/platform_stop");
}

}  // namespace game
