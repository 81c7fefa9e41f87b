#pragma once

namespace game {

class LevelLoader;

// Gives the builder the template of every world object it places.
void SetLevelTemplates(LevelLoader& loader);
// Fills the pool with the world objects of the first runs, so that a run takes them instead of making them.
void PreloadWorldObjects();

}  // namespace game
