#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/service.h"
#include "engine/graphics/sprite.h"
#include "engine/services/resources.h"
#include "engine/services/string_map.h"

namespace engine {

// Loads each texture once and keeps it for as long as the engine runs.
class Sprites {
 public:
  explicit Sprites(Resources resources) : resources_(std::move(resources)) {}

  // The whole picture, named after its file. A missing or damaged one is logged and gives an empty sprite.
  Sprite Load(std::string_view path);
  // The equally wide frames of a horizontal strip, named after the file plus their number from 1.
  std::vector<Sprite> LoadStrip(std::string_view path, int frameCount);
  // A sprite of a picture that is no resource.
  Sprite Add(std::string_view name, Picture picture);

 private:
  Resources resources_;
  std::deque<Picture> textures_;
  std::deque<std::string> names_;
  StringMap<Sprite> loaded_;
  StringMap<std::vector<Sprite>> strips_;
};

inline Sprite LoadSprite(std::string_view path) {
  return Service<Sprites>().Load(path);
}

inline std::vector<Sprite> LoadStrip(std::string_view path, int frameCount) {
  return Service<Sprites>().LoadStrip(path, frameCount);
}

}  // namespace engine
