/*
 * Keeps sprites in two name maps behind one shared component. The first call of instance()
 * instantiates the template, whose builder loads the sprites into lists; Awake then indexes those
 * lists, and lookups go through Find, which falls back to a substitute sprite.
 */
#include "frontend/visuals/sprites_cash.h"

#include <string>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/graphics/sprites.h"

namespace game {
namespace {

constexpr int kMaskCount = 15;
constexpr int kIdleFrames = 6;

engine::StringMap<engine::Sprite> ByName(const std::vector<engine::Sprite>& sprites) {
  engine::StringMap<engine::Sprite> byName;
  // With a repeated name, emplace keeps the first sprite and ignores the later one.
  for (const engine::Sprite& sprite : sprites) byName.emplace(sprite.name, sprite);
  return byName;
}

}  // namespace

SpritesCash* SpritesCash::instance() {
  if (!instance_) {
    engine::GameObject& cash = engine::Instantiate(engine::Template(&BuildSpritesCash));
    cash.setName("SpritesCash");
    // Keeps the object through scene changes; instance_ would otherwise lose it with the scene
    // that first asked.
    engine::DontDestroyOnLoad(cash);
    instance_ = cash.GetComponent<SpritesCash>();
  }
  return instance_.get();
}

engine::Sprite SpritesCash::MaskSpriteByName(std::string_view spriteName) const {
  return Find(dSpritesMasks, spriteName);
}

engine::Sprite SpritesCash::FontSpriteByName(std::string_view spriteName) const {
  return Find(dSpritesFonts, spriteName);
}

// The lists are indexed once, so a sprite added to them afterwards is not found by name.
void SpritesCash::Awake() {
  dSpritesMasks = ByName(spritesMasks);
  dSpritesFonts = ByName(spritesFonts);
}

engine::Sprite SpritesCash::Find(const engine::StringMap<engine::Sprite>& sprites,
                                 std::string_view spriteName) const {
  if (const auto found = sprites.find(spriteName); found != sprites.end()) return found->second;
  engine::LogError("No sprite is called " + std::string(spriteName));
  return missingSprite;
}

void BuildSpritesCash(engine::GameObject& root) {
  auto& cash = root.AddComponent<SpritesCash>();
  cash.missingSprite = engine::LoadSprite("Sprites/Masks/missing");
  // Masks count from 1 to 15 inclusive, and 6 frames of each make 90 entries.
  for (int mask = 1; mask <= kMaskCount; ++mask) {
    // A strip names its frames after its file and their number from 1: "3_Char_idle_6".
    const std::string path = "Sprites/Masks/" + std::to_string(mask) + "_Char_idle_";
    for (const engine::Sprite& frame : engine::LoadStrip(path, kIdleFrames))
      cash.spritesMasks.push_back(frame);
  }
}

}  // namespace game
