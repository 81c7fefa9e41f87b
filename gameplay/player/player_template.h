#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// The masked climber with its skins, trail, shield and effects.
void BuildPlayer(engine::GameObject& root);
// A flip-book that plays once in the world and leaves; the path names a strip of that many frames.
engine::GameObject& NewPlayOnceEffect(std::string_view name, std::string_view spritePath, int frameCount,
                                      float frameRate);

}  // namespace game
