/*
 * Builds the climber in code: BuildPlayer puts the collider and controller on the given object and
 * fills the controller with templates and sounds. The helpers each make one kind of template,
 * which the controller later copies or takes into play. All of them derive their drawing order
 * from one constant, so the layers keep their order when it changes.
 */
#include "gameplay/player/player_template.h"

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprites.h"
#include "engine/physics/box_collider.h"
#include "gameplay/objects/sprite_effect.h"
#include "gameplay/physics_layers.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_skin.h"
#include "gameplay/player/player_trail_controller.h"

namespace game {
namespace {

// The base of the drawing order: the trail is at 19, the skin at 20, the shield at 21 and the
// effects at 22.
constexpr int kPlayerSortingOrder = 20;
constexpr int kMaskFrames = 8;
// A little less than a tile, so that the tiles beside a clinging player do not count as touched.
constexpr engine::Vec2 kBodySize{0.1f, 0.1f};

// By mask index.
constexpr std::array<std::string_view, 15> kMaskSprites{"travelboy", "cyclop", "crow",    "dog",    "kitty",
                                                        "pirate",    "rabbit", "shapito", "skull",  "voodoo",
                                                        "koala",     "piggy",  "robot",   "froggy", "knight"};

engine::GameObject& NewSkin(std::string_view mask) {
  engine::GameObject& root = engine::NewTemplate("skin");
  auto& picture = root.AddComponent<engine::SpriteRenderer>();
  picture.setSortingOrder(kPlayerSortingOrder);
  const auto frames = engine::LoadStrip("Sprites/Run/mask_" + std::string(mask), kMaskFrames);
  auto& skin = root.AddComponent<PlayerSkin>();
  // Unless the strip has exactly eight frames the lists stay empty, and PlayerSkin then shows
  // nothing instead of indexing past the end.
  if (frames.size() == kMaskFrames) {
    skin.spritesIdle = {frames[0], frames[1], frames[2], frames[3]};
    skin.spritesArrive = skin.spritesIdle;
    // Opens with the two run frames and continues with the idle ones, so one list covers the whole
    // loop.
    skin.spritesRun = {frames[6], frames[7], frames[0], frames[1], frames[2], frames[3]};
    skin.spritesJump = {frames[4], frames[5]};
    skin.spritesLongJump = skin.spritesJump;
    picture.setSprite(frames[0]);
  }
  return root;
}

engine::GameObject& NewTrail() {
  engine::GameObject& root = engine::NewTemplate("trail");
  // PlayerController::Resurect finds trails still hanging on the climber by this tag.
  root.setTag("playerTrail");
  auto& trail = root.AddComponent<PlayerTrailController>();
  // The pieces grow from the player backwards: their pivot is at the top.
  auto addPiece = [&](std::string_view name, std::string_view path) -> engine::Transform& {
    engine::GameObject& piece = root.AddChild(name);
    engine::Sprite sprite = engine::LoadSprite(path);
    // The pivot is changed on a local copy that is then given to the renderer.
    sprite.pivot = {0.5f, 1};
    auto& picture = piece.AddComponent<engine::SpriteRenderer>(sprite);
    picture.setSortingOrder(kPlayerSortingOrder - 1);
    return piece.transform();
  };
  // The controller scales these two pieces separately to draw the length, so it has to be given
  // both.
  trail.edgesTransform = addPiece("edges", "Sprites/Run/trail_edges");
  trail.centerTransform = addPiece("center", "Sprites/Run/trail_center");
  return root;
}

// Carries its renderer on the root, where SetShieldActive finds it. It is drawn one step above the
// skin it covers.
engine::GameObject& NewShield() {
  engine::GameObject& root = engine::NewTemplate("shield");
  root.AddComponent<GameSuperObject>();
  auto& picture = root.AddComponent<engine::SpriteRenderer>();
  picture.setSortingOrder(kPlayerSortingOrder + 1);
  auto& animator = root.AddComponent<engine::Animator>();
  animator.states = {
      {.name = "glint", .frames = engine::LoadStrip("Sprites/Run/shield", 4), .frameRate = 10}};
  return root;
}

}  // namespace

// Stands outside the unnamed namespace, so other files can build effects with it too. The length
// follows from the arguments: 4 frames at 20 per second last 0.2 seconds, 8 at 16 last half a
// second.
engine::GameObject& NewEffect(std::string_view name, std::string_view spritePath, int frameCount,
                              float frameRate) {
  engine::GameObject& root = engine::NewTemplate(name);
  auto& picture = root.AddComponent<engine::SpriteRenderer>();
  picture.setSortingOrder(kPlayerSortingOrder + 2);
  auto& effect = root.AddComponent<SpriteEffect>();
  effect.sprites = engine::LoadStrip(spritePath, frameCount);
  effect.animationRate = frameRate;
  return root;
}

// Expects an object that does not have these components yet, since each call adds a collider and a
// controller.
void BuildPlayer(engine::GameObject& root) {
  root.setName("player");
  root.setTag("Player");
  root.setLayer(kPlayerLayer);
  root.AddComponent<engine::BoxCollider>(kBodySize).setMoving(true);
  auto& player = root.AddComponent<PlayerController>();
  // Added in the order of kMaskSprites, because CreateSkin uses the active mask's index as the
  // position in this list. Reordering the names would change which mask each saved index shows.
  for (std::string_view mask : kMaskSprites) player.playerSkinsTemplates.emplace_back(NewSkin(mask));
  player.jumpEffectTemplate = NewEffect("jump effect", "Sprites/Run/jump_effect", 4, 20);
  player.landingEffectTemplate = NewEffect("landing effect", "Sprites/Run/landing_effect", 5, 20);
  player.deathEffectTemplate = NewEffect("death effect", "Sprites/Run/death_effect", 8, 16);
  player.saveEffectTemplate = NewEffect("save effect", "Sprites/Run/save_effect", 6, 16);
  player.portalEterEffectTemplate = NewEffect("portal effect", "Sprites/Run/portal_enter_effect", 6, 20);
  player.trailTemplate = NewTrail();
  player.shieldTemplate = NewShield();

  // Takes just the file name, so the folder of the run's sounds is written once.
  auto sound = [](std::string_view name) { return engine::LoadAudioClip("Audio/Run/" + std::string(name)); };
  player.jumpAudio = sound("dash");
  player.landAudio = sound("landing");
  player.deathAudio = sound("death");
  player.newZoneStartAudio = sound("zone_start");
  player.newZoneEndAudio = sound("zone_end");
  player.portalAudio = sound("portal");
  player.exitAudio = sound("exit");
  player.tramplinAudio = sound("springboard");
  player.reviveAudio = sound("revive");
  player.coinAudio = sound("coin");
  player.dotAudio = sound("dot");
  player.iceAudio = sound("ice_break");
  player.starAudio = sound("star");
}

}  // namespace game
