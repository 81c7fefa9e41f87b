#pragma once

#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

// The masked climber with its skins, trail, shield and effects.
void BuildPlayer(engine::GameObject& root);

}  // namespace game
