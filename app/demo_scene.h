#pragma once

#include "engine/core/game_object.h"

namespace game {

// A scene that shows what the engine can draw: sprites, flip-books, particles and the UI in every language.
void BuildDemoScene(engine::GameObject& root);

}  // namespace game
