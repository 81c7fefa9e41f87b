/*
 * Builds the menu visuals in code. Each Add function makes an object under the given parent, puts
 * the controller on it, hands over its sprites or templates and returns the controller for further
 * settings. The images made here take no touches.
 */
#include "frontend/visuals/visuals_templates.h"

#include "engine/animation/animator.h"
#include "engine/core/scene.h"

namespace game {
namespace {

constexpr int kStarFrames = 6;
constexpr float kStarFrameRate = 10;
constexpr int kFlashFrames = 6;

// Both stars share this and differ in their strip alone. The first frame gives the size, and six
// frames at ten a second make a twinkle of 0.6 s.
void BuildStar(engine::GameObject& root, std::string_view spritePath) {
  const std::vector<engine::Sprite> frames = engine::LoadStrip(spritePath, kStarFrames);
  root.setName("star");
  engine::Image& image = root.AddComponent<engine::Image>(frames.front());
  image.takesTouches = false;
  engine::RectTransform::Of(root).SetSize(image.nativeSize());
  // Not looping, so the emitter can tell when it is over.
  root.AddComponent<engine::Animator>().states = {{"twinkle", frames, kStarFrameRate, /*loop=*/false}};
}

void BuildSmallStar(engine::GameObject& root) {
  BuildStar(root, "Sprites/Sparkles/star_small");
}

void BuildBigStar(engine::GameObject& root) {
  BuildStar(root, "Sprites/Sparkles/star_big");
}

}  // namespace

StarsEffectController& AddStarsEffect(engine::Parent parent, engine::Vec2 position, engine::Vec2 size) {
  engine::RectTransform& rect = engine::AddRect(parent, "stars", position, size);
  auto& stars = rect.gameObject().AddComponent<StarsEffectController>();
  // These wrap the build functions, so no star exists yet at this point.
  stars.starsTemplates = {engine::Template(&BuildSmallStar), engine::Template(&BuildBigStar)};
  return stars;
}

UIMaskController& AddMaskPicture(engine::Parent parent, int maskIndex, engine::Vec2 position) {
  engine::Image& image =
      engine::AddImage(parent, "mask picture", engine::LoadSprite("Sprites/Masks/missing"), position);
  image.takesTouches = false;
  auto& mask = image.gameObject().AddComponent<UIMaskController>();
  mask.sp = engine::LoadSprite("Sprites/Masks/missing");
  // This draws at once, and for mask 0 it draws sp, so sp has to be set before it.
  mask.setMaskIndex(maskIndex);
  return mask;
}

StageStarController& AddStageStar(engine::Parent parent, engine::Vec2 position) {
  const std::vector<engine::Sprite> frames = engine::LoadStrip("Sprites/Sparkles/flash", kFlashFrames);
  engine::Image& image = engine::AddImage(parent, "stage star", frames.front(), position);
  image.takesTouches = false;
  auto& flash = image.gameObject().AddComponent<StageStarController>();
  flash.sprites = frames;
  return flash;
}

}  // namespace game
