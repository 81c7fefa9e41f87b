#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace game {

// The options of the game's program.
struct CommandLine {
  bool help = false;
  bool headless = false;
  bool demo = false;
  bool debugLog = false;
  std::optional<int> showStage;  // a built maze through a fixed camera: a story stage, or -1 for arcade
  std::optional<double> seconds;
  std::filesystem::path dataDir;     // empty: the player's data folder
  std::filesystem::path screenshot;  // empty: none

  // Throws engine::StartupError for an unknown option or a missing or bad value.
  static CommandLine Parse(std::span<const char* const> arguments);
  static std::string_view Usage();
};

}  // namespace game
