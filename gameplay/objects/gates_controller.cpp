/*
 * Shows the start gates by stepping two sprite animations on separate countdowns: a looping torch
 * flame, and a closing run that waits for the closeGates flag and stops on its last frame.
 * BuildGates assembles the object while it is inactive, so Awake finds the renderers through
 * handles that are already filled in. Tint and alpha go through Paint to all three pictures, with
 * the gates' own renderer as the reference for whichever half is not being changed.
 */
#include "gameplay/objects/gates_controller.h"

#include "engine/graphics/sprites.h"

namespace game {
namespace {

constexpr float kFaintAlpha = 70.0f / 255;
constexpr int kGatesOrder = -10;
constexpr float kTorchOffsetX = 0.24f;  // either side of the 36 px gates

engine::SpriteRenderer* RendererOf(const engine::Handle<engine::GameObject>& object) {
  return object ? object->GetComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void GatesController::Awake() {
  srg = RendererOf(gates);
  srt1 = RendererOf(torch1);
  srt2 = RendererOf(torch2);
  // Rates are frames per second and become seconds per frame: 20 gives 0.05 s, so with eight
  // frames the closing takes seven steps, about 0.35 s.
  gatesUpdateTime = 1 / animationRateGates;
  torchUpdateTime = 1 / animationRatetorches;
  setOpacity(kFaintAlpha);
}

void GatesController::Start() {
  torchUpdateTimer = torchUpdateTime;
  gatesUpdateTimer = gatesUpdateTime;
}

void GatesController::Update() {
  const float dt = deltaTime();
  torchUpdateTimer -= dt;
  if (torchUpdateTimer <= 0 && !spritesTorch.empty()) {
    torchUpdateTimer += torchUpdateTime;
    spriteIndex = (spriteIndex + 1) % static_cast<int>(spritesTorch.size());
    const engine::Sprite& flame = spritesTorch[static_cast<std::size_t>(spriteIndex)];
    if (srt1) srt1->setSprite(flame);
    if (srt2) srt2->setSprite(flame);
  }
  // The closing timer runs only while closing, so the first step comes a full frame time after
  // closeGates is set. An empty list also leaves here, as 0 + 1 >= 0. The torches are handled
  // above so that this return cannot stop them.
  if (!closeGates || gatesSpriteIndex + 1 >= static_cast<int>(sprites.size())) return;
  gatesUpdateTimer -= dt;
  if (gatesUpdateTimer <= 0) {
    gatesUpdateTimer += gatesUpdateTime;
    ++gatesSpriteIndex;
    if (srg) srg->setSprite(sprites[static_cast<std::size_t>(gatesSpriteIndex)]);
  }
}

void GatesController::Paint(engine::Color color) {
  for (auto* renderer : {srg.get(), srt1.get(), srt2.get()}) {
    if (renderer) renderer->setColor(color);
  }
}

void GatesController::setOpacity(float value) {
  opacity_ = value;
  const engine::Color tint = srg ? srg->color() : engine::Color::White();
  Paint(tint.WithAlpha(value));
}

void GatesController::setColor(engine::Color color) {
  // opacity_ stands in only when the gates have no renderer.
  const float alpha = srg ? srg->color().a : opacity_;
  Paint(color.WithAlpha(alpha));
}

void BuildGates(engine::GameObject& root) {
  // The controller finds its pictures when it wakes, so it wakes once they are all there.
  const bool wasActive = root.activeSelf();
  root.SetActive(false);
  root.setName("gates");
  const auto frames = engine::LoadStrip("Sprites/Run/gates", 8);
  const auto flames = engine::LoadStrip("Sprites/Run/torch", 4);
  root.AddComponent<engine::SpriteRenderer>(frames.empty() ? engine::Sprite{} : frames[0])
      .setSortingOrder(kGatesOrder);
  auto addTorch = [&](float x) -> engine::GameObject& {
    engine::GameObject& torch = root.AddChild("torch");
    torch.AddComponent<engine::SpriteRenderer>(flames.empty() ? engine::Sprite{} : flames[0])
        .setSortingOrder(kGatesOrder);
    torch.transform().setLocalPosition({x, 0});
    return torch;
  };
  engine::GameObject& left = addTorch(-kTorchOffsetX);
  engine::GameObject& right = addTorch(kTorchOffsetX);
  auto& controller = root.AddComponent<GatesController>();
  controller.gates = root;
  controller.torch1 = left;
  controller.torch2 = right;
  controller.sprites = frames;
  controller.spritesTorch = flames;
  root.SetActive(wasActive);
}

}  // namespace game
