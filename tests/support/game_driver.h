#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "tests/support/simulation.h"

// What scenario tests do with the whole game, and what they see and hear of it.
namespace test {

// Launches the game and steps until the title screen has been built. Throws when it does not come.
void LaunchToTitle(Simulation& simulation);
// The same, and on until the logo's intro is over.
void LaunchPastIntro(Simulation& simulation);

// The texts on active objects, in hierarchy order.
std::vector<std::string> ShownTexts();
// The clips of the sound effects that are playing.
std::vector<const engine::AudioClip*> PlayingEffects();

}  // namespace test
