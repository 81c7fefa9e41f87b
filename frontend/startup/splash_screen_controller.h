#pragma once

#include "engine/core/game_object.h"

namespace game {

// The loading screen of the main scene: gets the game ready, opens the title and removes itself.
class SplashScreenController : public engine::Component {
 public:
  // Makes the world objects of the first runs ahead of time. For the scene to set, which knows their
  // templates.
  engine::Callback<> prefillPool;

 private:
  void Start() override { StartCoroutine(Load()); }

  engine::Routine Load();
};

}  // namespace game
