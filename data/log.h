#pragma once

#include <string_view>

// The game's trace calls. They are silent; what a player or a developer must see goes to the engine's log.
namespace game::Log {

inline void Info(std::string_view) {}
inline void Warning(std::string_view) {}
inline void Error(std::string_view) {}
inline void Red(std::string_view) {}
inline void Green(std::string_view) {}
inline void Blue(std::string_view) {}
inline void Yellow(std::string_view) {}
inline void White(std::string_view) {}
inline void Magenta(std::string_view) {}
inline void Violet(std::string_view) {}
inline void Black(std::string_view) {}

}  // namespace game::Log
