#pragma once

#include <cstdint>

namespace game {

enum class GameState : std::uint8_t {
  Undefined,
  MainMenu,    // the title
  GameOver,    // the hub
  GameActive,  // a run
};

}  // namespace game
