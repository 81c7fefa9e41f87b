#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The heads-up display of the GameActive state, with its layout.
void BuildGameHud(engine::GameObject& root);

}  // namespace game
