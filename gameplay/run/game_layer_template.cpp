/*
 * Assembles the object tree of one run under a given root and wires its parts together.
 * BuildGameLayer puts the run context, the level loader and the run driver on the root itself,
 * then adds the background, gates, wind, eolo, checkpoint marker, player and lava as children,
 * handing each to the driver once it is built. Order matters: the driver must exist before
 * anything is handed to it, and the player before the lava, whose transform goes to the player
 * controller.
 */
#include "gameplay/run/game_layer_template.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprites.h"
#include "engine/physics/box_collider.h"
#include "gameplay/level/level_loader.h"
#include "gameplay/level/level_templates.h"
#include "gameplay/objects/eolo_controller.h"
#include "gameplay/objects/gates_controller.h"
#include "gameplay/objects/wind_controller.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_prev_state_controller.h"
#include "gameplay/player/player_template.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/image_lava_controller.h"
#include "gameplay/run_context.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

constexpr int kBackgroundOrder = -100;
constexpr int kMarkerOrder = 15;
// Above the background at -100 and the marker at 15, so the lava covers both.
constexpr int kLavaOrder = 40;
constexpr float kLavaWidth = 2.4f;     // wider than any view, shake included
constexpr float kLavaDepth = 12;       // far below the view
constexpr float kSurfaceTile = 0.24f;  // one frame of the surface strip

// Returns the renderer rather than the child, so callers can go on to place it or add components
// through it.
engine::SpriteRenderer& AddPicture(GameObject& parent, std::string_view name, const engine::Sprite& sprite,
                                   int order) {
  auto& picture = parent.AddChild(name).AddComponent<engine::SpriteRenderer>(sprite);
  picture.setSortingOrder(order);
  return picture;
}

GameObject& AddLava(GameObject& root) {
  GameObject& lava = root.AddChild("lava");
  lava.AddComponent<ImageLavaController>();
  const auto surface = engine::LoadStrip("Sprites/Maze/lava_surface", 4);
  // 2.4 / 0.24 gives 10, and one spare makes 11 tiles, centred from -1.2 to 1.2, so the row
  // overhangs the lava's width by 0.12 on either side.
  const int pieces = static_cast<int>(kLavaWidth / kSurfaceTile) + 1;
  for (int i = 0; i < pieces; ++i) {
    // A strip that loads empty gives blank tiles, since surface[0] would not exist.
    auto& piece = AddPicture(lava, "surface", surface.empty() ? engine::Sprite{} : surface[0], kLavaOrder);
    piece.transform().setLocalPosition({(static_cast<float>(i) - pieces / 2.0f + 0.5f) * kSurfaceTile, 0});
    auto& animator = piece.gameObject().AddComponent<engine::Animator>();
    animator.states = {{.name = "boil", .frames = surface, .frameRate = 6}};
  }
  engine::Sprite body = engine::LoadSprite("Sprites/Run/wind_streak");
  // A pivot on the top edge makes the scale stretch the body downwards only, so its top stays at
  // -0.04, just below the lava's origin.
  body.pivot = {0.5f, 1};
  auto& depth = AddPicture(lava, "body", body, kLavaOrder);
  depth.transform().setLocalPosition({0, -0.04f});
  depth.transform().setLocalScale({kLavaWidth * 100, kLavaDepth * 100});
  return lava;
}

}  // namespace

void BuildGameLayer(GameObject& root) {
  root.setName("game layer");
  // The context first: world objects made while the driver starts find it live.
  root.AddComponent<RunContext>();
  SetLevelTemplates(root.AddComponent<LevelLoader>());
  auto& driver = root.AddComponent<GameController>();
  driver.powerupsAudios[0] = engine::LoadAudioClip("Audio/Run/shield");

  engine::Sprite pixel = engine::LoadSprite("Sprites/Run/wind_streak");
  auto& background = AddPicture(root, "background", pixel, kBackgroundOrder);
  background.setColor(Color::Black());
  background.transform().setLocalScale({400, 400});
  driver.imageGameBg = background;

  GameObject& gates = root.AddChild("gates");
  BuildGates(gates);
  driver.gates = gates;

  GameObject& wind = root.AddChild("wind");
  BuildWind(wind);
  driver.wind = wind;
  GameObject& eolo = root.AddChild("eolo");
  BuildEolo(eolo);
  driver.eolo = eolo;

  GameObject& marker = root.AddChild("checkpoint");
  marker.setTag("prevPos");
  marker.AddComponent<engine::BoxCollider>(engine::Vec2{0.1f, 0.1f});
  auto& markerPicture =
      marker.AddComponent<engine::SpriteRenderer>(engine::LoadSprite("Sprites/Run/checkpoint"));
  markerPicture.setSortingOrder(kMarkerOrder);
  markerPicture.setColor(Color::White().WithAlpha(0.5f));
  driver.playerPrevState = marker.AddComponent<PlayerPrevStateController>();
  marker.SetActive(false);

  GameObject& player = root.AddChild("player");
  BuildPlayer(player);
  driver.player = player;
  driver.playerController = player.GetComponent<PlayerController>();

  GameObject& lava = AddLava(root);
  driver.lava = lava;
  // Needs playerController, which is looked up only after BuildPlayer has run.
  driver.playerController->lavaTransform = lava.transform();
}

}  // namespace game
