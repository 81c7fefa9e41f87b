/*
 * Keeps two lava parameters, set by name, and fills the bottom of the screen from them; other
 * names are ignored.
 */
#include "gameplay/run/lava_material.h"

#include <string_view>

namespace game {

void LavaMaterial::SetFloat(const char* name, float value) {
  if (std::string_view(name) == "_lavaHeight") lavaHeight_ = value;
}

void LavaMaterial::SetColor(const char* name, engine::Color value) {
  if (std::string_view(name) == "_lavaColor") lavaColor_ = value;
}

void LavaMaterial::Draw(engine::DrawList& image, const engine::Rect& screen) const {
  // At height 0.25 an 800-high screen gets a 200-high band; zero or less draws nothing.
  if (lavaHeight_ <= 0) return;
  // Screen rows run upward from the bottom edge.
  image.Fill({screen.x, screen.y, screen.width, screen.height * lavaHeight_}, lavaColor_);
}

}  // namespace game
