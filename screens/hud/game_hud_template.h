#pragma once

namespace engine {
class GameObject;
}

namespace game {

// The coin counter's balance belongs to the economy, which lies above the screens, so whoever assembles the
// scene hands in the function that makes the header's coin block show it. The block's second child is the
// balance's label.
using AddCoinBalance = void (*)(engine::GameObject& coinBlock);

// The heads-up display of the GameActive state, with its layout.
void BuildGameHud(engine::GameObject& root, AddCoinBalance addCoinBalance);

}  // namespace game
