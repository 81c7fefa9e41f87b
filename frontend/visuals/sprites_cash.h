#pragma once

#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"
#include "engine/services/string_map.h"

namespace game {

// The mask pictures of the shop cards and the prize wheel, and the font pictures, looked up by name. One
// lives for the process, made from the "SpritesCash" template on first use.
class SpritesCash : public engine::Component {
 public:
  static SpritesCash* instance();

  // A name that is not there is logged and answers `missingSprite`, so that a screen still shows something.
  engine::Sprite MaskSpriteByName(std::string_view spriteName) const;
  engine::Sprite FontSpriteByName(std::string_view spriteName) const;

  // Set by the template: names are unique within each list.
  std::vector<engine::Sprite> spritesMasks;
  std::vector<engine::Sprite> spritesFonts;
  engine::Sprite missingSprite;

 private:
  static inline engine::Handle<SpritesCash> instance_;

  void Awake() override;
  engine::Sprite Find(const engine::StringMap<engine::Sprite>& sprites, std::string_view spriteName) const;

  engine::StringMap<engine::Sprite> dSpritesMasks;
  engine::StringMap<engine::Sprite> dSpritesFonts;
};

// The template: every mask's six idle frames, "<mask>_Char_idle_<frame>", from Sprites/Masks.
void BuildSpritesCash(engine::GameObject& root);

}  // namespace game
