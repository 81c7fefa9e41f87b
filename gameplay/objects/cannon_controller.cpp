/*
 * Fires a bullet and a muzzle flash when the run's DoCannonsShot event is raised. OnReset
 * subscribes the cannon, and both OnRemove and OnDestroy take it off again, so a removed cannon
 * does not go on shooting. DoShot shows the firing frame and starts shotTimer; OnUpdate counts it
 * down, returns to the idle frame and otherwise keeps the tint in step with the walls' colour.
 * OrientAlong also serves the bullets.
 */
#include "gameplay/objects/cannon_controller.h"

#include "gameplay/game_objects_pool.h"
#include "gameplay/objects/bullet_controller.h"
#include "gameplay/objects/hazard_effects.h"
#include "gameplay/objects/template_parts.h"
#include "gameplay/physics_layers.h"

namespace game {

namespace {
constexpr float kHearing = 2.25f;  // squared distance beyond which a cannon adds nothing to the volley
}  // namespace

void OrientAlong(engine::Transform& transform, engine::Vec2 direction, bool world) {
  // A direction of {0, -1} gives a mirrored picture turned by 90 degrees, {-1, 0} a mirrored one
  // left level.
  transform.setLocalScale({direction.x != 0 ? direction.x : direction.y, 1});
  const float angle = direction.x == 0 ? 90.0f : 0.0f;
  if (world) {
    transform.setRotation(angle);
  } else {
    // A local angle adds to the parent's, so the cannon turns along with what it is attached to.
    transform.setLocalRotation(angle);
  }
}

void CannonController::OnAwake() {
  sr = GetComponent<engine::SpriteRenderer>();
}

void CannonController::OnReset() {
  OrientAlong(transform(), direction, false);
  shotTimer = 0;
  frozen = gc->IsPowerupActive(Powerup::Freeze);
  updateColorTimer = updateColorTimeout;
  ShowFrame(0, gc->wallColor());
  // Removing first keeps a second reset from leaving two subscriptions, which would fire two
  // bullets a volley.
  RunContext::DoCannonsShot.Unsubscribe(this, &CannonController::DoShot);
  RunContext::DoCannonsShot.Subscribe(this, &CannonController::DoShot);
}

void CannonController::OnUpdate() {
  if (const bool freeze = gc->IsPowerupActive(Powerup::Freeze); freeze != frozen) {
    frozen = freeze;
    ShowFrame(0, gc->wallColor());
    shotTimer = 0;
    updateColorTimer = updateColorTimeout;
  } else if (shotTimer > 0) {
    shotTimer -= deltaTime();
    if (shotTimer <= 0) ShowFrame(0, gc->wallColor());
    // Leaves before the recolouring, so the firing green lasts for the whole shotTime.
    return;
  }
  updateColorTimer -= deltaTime();
  if (updateColorTimer <= 0) {
    updateColorTimer += updateColorTimeout;
    if (sr) sr->setColor(gc->wallColor());
  }
}

void CannonController::DoShot() {
  if (!gc) return;
  const engine::Vec2 d = playerPosition() - transform().position();
  if (const float d2 = d.x * d.x + d.y * d.y; playerTransform && d2 < kHearing) {
    // The loudest cannon sets the volume: d2 of 0.9 gives 0.6 and 1.8 gives 0.2, so the result is
    // 0.6, not the sum.
    gc->shotCannonVolume = std::max(gc->shotCannonVolume, 1 - d2 / kHearing);
  }
  ShowFrame(1, gc->greenColor);
  shotTimer = shotTime;
  const engine::Vec2 muzzle = transform().position() + direction * tileSize;
  if (engine::GameObject* flash = PlaceEffect(shotEffectTemplate.get(), transform().parent(), muzzle,
                                              gc->greenColor, gc->greenColor)) {
    flash->transform().setLocalScale(transform().localScale());
    flash->transform().setRotation(transform().rotation());
  }
  if (!bulletTemplate) return;
  engine::GameObject& bullet = GameObjectsPool::Instance()->GetGameObjectFromPool(*bulletTemplate);
  bullet.transform().SetParent(transform().parent(), false);
  bullet.transform().setPosition(muzzle);
  if (auto* controller = bullet.GetComponent<BulletController>()) {
    // Given before Reset, because the bullet's OnReset orients itself by moveDirection.
    controller->moveDirection = direction;
    controller->Reset();
  }
}

void CannonController::OnRemove(bool /*addEffect*/) {
  RunContext::DoCannonsShot.Unsubscribe(this, &CannonController::DoShot);
}

void CannonController::OnDestroy() {
  RunContext::DoCannonsShot.Unsubscribe(this, &CannonController::DoShot);
}

void CannonController::ShowFrame(int frame, engine::Color color) {
  if (!sr) return;
  if (frame < static_cast<int>(sprites.size())) sr->setSprite(sprites[static_cast<std::size_t>(frame)]);
  sr->setColor(color);
}

void BuildCannonTemplate(engine::GameObject& root) {
  NameTile(root, "cannon", "wall");
  auto& cannon = root.AddComponent<CannonController>();
  cannon.sprites = MazeStrip("cannon", 2);
  AddTileSprite(root, cannon.sprites.front(), kWallOrder);
  AddTileCollider(root, kSolidLayer);
  cannon.bulletTemplate = engine::Template(&BuildBulletTemplate);
  cannon.shotEffectTemplate = engine::Template(&BuildShotEffectTemplate);
}

}  // namespace game
