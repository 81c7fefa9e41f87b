#pragma once

#include "engine/core/game_object.h"
#include "engine/graphics/sprite_renderer.h"
#include "gameplay/run_context.h"

namespace game {

// The bonus run's decor picture: it takes the walls' colour as it cycles.
class EoloController : public engine::Component {
 private:
  void Start() override;
  void Update() override;

  engine::Handle<engine::SpriteRenderer> sr;
  engine::Handle<RunContext> gc;
};

// The decor object of the game layer, switched off until the bonus run.
void BuildEolo(engine::GameObject& root);

}  // namespace game
