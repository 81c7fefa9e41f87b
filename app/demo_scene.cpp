/*
 * Builds a scene that exercises the engine without the game: sprites, animation and particles in
 * the world, and text, buttons, a toggle and a scroll view on a canvas. BuildDemoScene hangs
 * everything under the given root, world first, then the event system and the canvas with its
 * three groups of controls. After that the only behaviour of its own is ClickMeter, which the
 * button's clicks drive.
 */
#include "app/demo_scene.h"

#include <array>
#include <string>

#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/builders.h"
#include "engine/ui/event_system.h"
#include "engine/ui/fonts.h"
#include "engine/ui/utf8.h"

namespace game {
namespace {

using engine::Color;
using engine::GameObject;
using engine::LoadSprite;
using engine::Vec2;

constexpr Color kWallColor = Color::Hex(0x29d8ff);
constexpr Color kGold = Color::Hex(0xffd52e);
constexpr Color kEmber = Color::Hex(0xff3b1f);
constexpr float kTileSize = 0.12f;
constexpr float kFloorY = -1.3f;
constexpr float kFrameBorder = 3;
constexpr float kFontSize = 9;
constexpr float kGreetingPitch = 13.4f;
constexpr float kMeterStep = 0.25f;
constexpr int kCardCount = 12;
constexpr float kCardPitch = 23;

struct Greeting {
  std::string_view font;
  std::string_view text;
};

constexpr std::string_view kLatin = "Fonts/ql_pxl_01-Regular";
constexpr std::string_view kCjk = "Fonts/SimHei-Regular";
constexpr std::string_view kKorean = "Fonts/bm_hanna_old-Regular";
// Each line names its own font, because the texts span Latin, Cyrillic, Chinese, Japanese and
// Korean scripts.
constexpr std::array<Greeting, 10> kGreetings{{{kLatin, "English: Keep climbing!"},
                                               {kCjk, "中文：继续向上爬！"},
                                               {kLatin, "Français : déjà là-haut ?"},
                                               {kLatin, "Deutsch: Höher hinauf!"},
                                               {kLatin, "Italiano: più su!"},
                                               {kCjk, "日本語：もっと上へ！"},
                                               {kKorean, "한국어: 계속 올라가요!"},
                                               {kLatin, "Português: atenção à lava!"},
                                               {kLatin, "Русский: всё выше!"},
                                               {kLatin, "Español: ¡más arriba!"}}};

// Fills a bar by one step for each click.
class ClickMeter : public engine::Component {
 public:
  // The bar starts at 0.5, so clicks give 0.75, 1, 0, 0.25 and so on. Quarters are exact in
  // binary, so the sum meets 1 exactly and the bar never overshoots.
  void Step() { bar->fillAmount = bar->fillAmount < 1 ? bar->fillAmount + kMeterStep : 0; }

  // Must be set before the first click, since Step uses it unchecked.
  engine::Handle<engine::Image> bar;
};

engine::Sprite PanelSprite() {
  return LoadSprite("Sprites/Ui/panel").WithBorder(kFrameBorder);
}

GameObject& AddAt(GameObject& parent, std::string_view name, Vec2 position) {
  GameObject& object = parent.AddChild(name);
  object.transform().setLocalPosition(position);
  return object;
}

void AddSparks(GameObject& root) {
  auto& sparks = AddAt(root, "sparks", {0, kFloorY}).AddComponent<engine::ParticleEmitter>();
  sparks.sprite = LoadSprite("Sprites/Demo/spark");
  // Taken from the sprite's width, so it has to follow the line that loads the sprite.
  sparks.size = sparks.sprite.size().x;
  sparks.rate = 40;
  sparks.lifetime = {0.7f, 1.2f};
  sparks.speed = {0.6f, 1.1f};
  sparks.direction = {60, 120};
  sparks.gravity = {0, -1.2f};
  sparks.colorOverLifetime = {{kGold, kEmber}, {1, 0, 0.6f, 1}};
  sparks.setSortingOrder(-1);
}

void AddWorld(GameObject& root) {
  root.AddChild("camera").AddComponent<engine::Camera>();
  // Whole numbers this small are exact in float, so the loop makes exactly 13 tiles, with centres
  // from -0.72 to 0.72.
  for (float column = -6; column <= 6; ++column) {
    GameObject& tile = AddAt(root, "tile", {column * kTileSize, kFloorY});
    tile.AddComponent<engine::SpriteRenderer>(LoadSprite("Sprites/Demo/tile")).setColor(kWallColor);
  }
  // The coins stand one tile above the floor, at y -1.18, over the fourth and fifth tiles on
  // either side; the middle stays free for the sparks at x 0.
  for (const float column : {-5.0f, -4.0f, 4.0f, 5.0f}) {
    GameObject& coin = AddAt(root, "coin", {column * kTileSize, kFloorY + kTileSize});
    // The renderer is given no sprite of its own; the coin's pictures are the six frames of the
    // animator's "spin" strip.
    coin.AddComponent<engine::SpriteRenderer>();
    coin.AddComponent<engine::Animator>().states = {{"spin", engine::LoadStrip("Sprites/Demo/coin", 6)}};
  }
  AddSparks(root);
}

void AddGreetings(GameObject& canvas) {
  auto& panel = AddImage(canvas, "panel", PanelSprite(), {0, 58}, {148, 150});
  panel.color = kWallColor;
  // Ten lines at a pitch of 13.4 run from 60 down to -60.6, which nearly centres them in the
  // panel's height of 150. Another greeting needs a smaller pitch or a taller panel.
  float y = 60;
  for (const Greeting& greeting : kGreetings) {
    auto& line = AddText(panel, "greeting", engine::ToUpper(greeting.text), kFontSize, {0, y});
    // The Fonts service has to be running before the scene is built.
    line.setFont(engine::Service<engine::Fonts>().Load(greeting.font));
    y -= kGreetingPitch;
  }
}

void AddControls(GameObject& canvas) {
  const engine::Sprite face = LoadSprite("Sprites/Ui/button").WithBorder(kFrameBorder);
  // The meter sits on the canvas, not on the button, and reaches the bar through its handle.
  auto& meter = canvas.AddComponent<ClickMeter>();
  meter.bar = AddImage(canvas, "bar", face, {37, -32}, {74, 10});
  meter.bar->color = kEmber;
  // Starts half full, so that a partly filled bar shows before any click.
  meter.bar->fillAmount = 0.5f;

  auto& button = AddButton(canvas, "button", face, {-49, -32}, {50, 18});
  button.GetComponent<engine::Image>()->color = kGold;
  button.OnClick.Subscribe(&meter, &ClickMeter::Step);
  AddText(button, "label", "TAP", kFontSize).color = Color::Black();

  AddToggle(canvas, "toggle", LoadSprite("Sprites/Ui/checkbox"), LoadSprite("Sprites/Ui/checkmark"),
            {-12, -32})
      .setIsOn(true);
}

void AddCards(GameObject& canvas) {
  const auto& scroll =
      AddScrollView(canvas, "cards", engine::ScrollView::Axis::Horizontal, {0, -58}, {148, 20});
  // The content is 12 * 23 = 276 wide against a view of 148, so there is something to scroll.
  scroll.content->setSizeDelta({kCardCount * kCardPitch, 20});
  for (int i = 0; i < kCardCount; ++i) {
    auto& card =
        AddButton(*scroll.content, "card", PanelSprite(), {static_cast<float>(i) * kCardPitch, 0}, {20, 20});
    // The offsets count from the content's left edge, so the cards start at 0, 23 and so on up to
    // 253; each is 20 wide, which leaves gaps of 3.
    card.GetComponent<engine::RectTransform>()->Pin({0, 0.5f});
    AddText(card, "number", std::to_string(i + 1), kFontSize);
  }
}

}  // namespace

// Expects the engine's services and sprites to be available, and adds to the root without clearing
// it, so a second call would build everything twice.
void BuildDemoScene(GameObject& root) {
  AddWorld(root);
  root.AddChild("event system").AddComponent<engine::EventSystem>();
  GameObject& canvas = root.AddChild("canvas");
  canvas.AddComponent<engine::Canvas>();
  AddGreetings(canvas);
  AddControls(canvas);
  AddCards(canvas);
}

}  // namespace game
