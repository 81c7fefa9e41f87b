#include "gameplay/run/game_layer_template.h"

#include <array>

#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/graphics/sprites.h"
#include "engine/physics/box_collider.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/player/player_prev_state_controller.h"
#include "gameplay/player/player_template.h"
#include "gameplay/run/game_controller.h"
#include "gameplay/run/image_lava_controller.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;

constexpr int kBackgroundOrder = -100;
constexpr int kGatesOrder = -10;
constexpr int kMarkerOrder = 15;
constexpr int kLavaOrder = 40;
constexpr float kLavaWidth = 2.4f;     // wider than any view, shake included
constexpr float kLavaDepth = 12;       // far below the view
constexpr float kSurfaceTile = 0.24f;  // one frame of the surface strip

// Main and sub colour of each set: a bright tint and its neighbour on the wheel.
constexpr std::array<unsigned, 13> kMainColors{0xff7a1f, 0x2fd6c8, 0xff5fb8, 0x6ee84f, 0x4a86ff,
                                               0xffdd4a, 0xa583cc, 0xf0382b, 0x7ad8ff, 0xffab2e,
                                               0xc2fff4, 0x9c2a7a, 0xf7ead0};
constexpr std::array<unsigned, 13> kSubColors{0xf0382b, 0x4a86ff, 0xa583cc, 0x2fd6c8, 0xa583cc,
                                              0xff7a1f, 0xff5fb8, 0xffab2e, 0x4a86ff, 0xffdd4a,
                                              0x6ee84f, 0xff5fb8, 0xffab2e};

engine::SpriteRenderer& AddPicture(GameObject& parent, std::string_view name, const engine::Sprite& sprite,
                                   int order) {
  auto& picture = parent.AddChild(name).AddComponent<engine::SpriteRenderer>(sprite);
  picture.sortingOrder = order;
  return picture;
}

GameObject& AddLava(GameObject& root) {
  GameObject& lava = root.AddChild("lava");
  lava.AddComponent<ImageLavaController>();
  const auto surface = engine::LoadStrip("Sprites/Maze/lava_surface", 4);
  const int pieces = static_cast<int>(kLavaWidth / kSurfaceTile) + 1;
  for (int i = 0; i < pieces; ++i) {
    auto& piece = AddPicture(lava, "surface", surface.empty() ? engine::Sprite{} : surface[0], kLavaOrder);
    piece.transform().setLocalPosition({(static_cast<float>(i) - pieces / 2.0f + 0.5f) * kSurfaceTile, 0});
    auto& animator = piece.gameObject().AddComponent<engine::Animator>();
    animator.states = {{.name = "boil", .frames = surface, .frameRate = 6}};
  }
  engine::Sprite body = engine::LoadSprite("Sprites/Run/wind_streak");
  body.pivot = {0.5f, 1};
  auto& depth = AddPicture(lava, "body", body, kLavaOrder);
  depth.transform().setLocalPosition({0, -0.04f});
  depth.transform().setLocalScale({kLavaWidth * 100, kLavaDepth * 100});
  return lava;
}

GameObject& AddGates(GameObject& root) {
  const auto frames = engine::LoadStrip("Sprites/Run/gates", 8);
  auto& gates = AddPicture(root, "gates", frames.empty() ? engine::Sprite{} : frames[0], kGatesOrder);
  gates.color = Color::White().WithAlpha(70.0f / 255);
  auto& animator = gates.gameObject().AddComponent<engine::Animator>();
  animator.states = {{.name = "open", .frames = {frames.empty() ? engine::Sprite{} : frames[0]}},
                     {.name = "closing", .frames = frames, .frameRate = 20, .loop = false}};
  animator.transitions = {{.from = "open", .to = "closing", .parameter = "close"}};
  return gates.gameObject();
}

}  // namespace

void BuildGameLayer(GameObject& root) {
  root.setName("game layer");
  auto& driver = root.AddComponent<GameController>();
  for (unsigned rgb : kMainColors) driver.mainColors.push_back(Color::Hex(rgb));
  for (unsigned rgb : kSubColors) driver.subColors.push_back(Color::Hex(rgb));

  engine::Sprite pixel = engine::LoadSprite("Sprites/Run/wind_streak");
  auto& background = AddPicture(root, "background", pixel, kBackgroundOrder);
  background.color = Color::Black();
  background.transform().setLocalScale({400, 400});
  driver.imageGameBg = background;

  driver.gates = AddGates(root);

  GameObject& marker = root.AddChild("checkpoint");
  marker.setTag("prevPos");
  marker.AddComponent<engine::BoxCollider>(engine::Vec2{0.1f, 0.1f});
  auto& markerPicture =
      marker.AddComponent<engine::SpriteRenderer>(engine::LoadSprite("Sprites/Run/checkpoint"));
  markerPicture.sortingOrder = kMarkerOrder;
  markerPicture.color = Color::White().WithAlpha(0.5f);
  driver.playerPrevState = marker.AddComponent<PlayerPrevStateController>();
  marker.SetActive(false);

  GameObject& player = root.AddChild("player");
  BuildPlayer(player);
  driver.player = player;
  driver.playerController = player.GetComponent<PlayerController>();

  GameObject& lava = AddLava(root);
  driver.lava = lava;
  driver.playerController->lavaTransform = lava.transform();
}

}  // namespace game
