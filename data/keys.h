#pragma once

#include <array>

#include "data/key.h"

namespace game {

struct Settings;

namespace Keys {

#define RECORD(kind, name, code) inline constexpr Key<kind> name("zvrn." code);
#include "data/key_table.inc"

// The games service's identifiers. There is one achievement for each mission type.
inline constexpr std::string_view leaderboard = "cinderclimb.best_score";
inline constexpr std::array<std::string_view, 8> achievements = {
    "cinderclimb.stages",    "cinderclimb.arcade_runs", "cinderclimb.dots",   "cinderclimb.stars",
    "cinderclimb.no_revive", "cinderclimb.all_dots",    "cinderclimb.points", "cinderclimb.spins"};

// Sets every tuning key to its default.
void WriteDefaults(const Settings& settings);

}  // namespace Keys

// The built-in value of every tuning key, by the key's name.
namespace Defaults {

#define TUNING(kind, name, code, value) inline constexpr kind name = value;
#include "data/key_table.inc"

}  // namespace Defaults
}  // namespace game
