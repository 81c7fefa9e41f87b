/*
 * Loads pictures by path and hands out sprites that point into the textures and names stored here.
 * Load and LoadStrip remember their results by path, and both get their texture through Add.
 */
#include "engine/graphics/sprites.h"

#include "engine/core/log.h"
#include "engine/services/files.h"

namespace engine {

Sprite Sprites::Load(std::string_view path) {
  if (const auto found = loaded_.find(path); found != loaded_.end()) return found->second;

  // The entry is made before loading, so a failed path stays as an empty sprite and is neither
  // read nor logged again.
  Sprite& sprite = loaded_[std::string(path)];
  const auto file = resources_.Path(path);
  if (auto picture = file ? DecodePicture(ReadFile(*file).value_or("")) : std::nullopt) {
    sprite = Add(file->stem().string(), std::move(*picture));
  } else {
    LogError("The sprite " + std::string(path) + " is missing or damaged");
  }
  return sprite;
}

std::vector<Sprite> Sprites::LoadStrip(std::string_view path, int frameCount) {
  std::vector<Sprite>& frames = strips_[std::string(path)];
  // A different frame count for the same path cuts the strip anew.
  if (std::ssize(frames) == frameCount) return frames;

  const Sprite strip = Load(path);
  if (frameCount < 1 || static_cast<int>(strip.rect.width) % frameCount != 0) {
    LogError("The sprite " + std::string(path) + " is no strip of " + std::to_string(frameCount) + " frames");
  }
  frames.clear();
  for (int i = 0; i < frameCount; ++i) {
    const float width = strip.rect.width / frameCount;
    // A strip 400 wide with 4 frames gives the third one x = 200 and the number 3.
    frames.push_back(strip.WithRect({i * width, 0, width, strip.rect.height}));
    frames.back().name = names_.emplace_back(std::string(strip.name) + std::to_string(i + 1));
  }
  return frames;
}

Sprite Sprites::Add(std::string_view name, Picture picture) {
  Sprite sprite;
  sprite.rect = BoundsOf(picture);
  // A deque does not move its elements when it grows at the end, so earlier texture pointers and
  // name views stay valid.
  sprite.texture = &textures_.emplace_back(std::move(picture));
  sprite.name = names_.emplace_back(name);
  return sprite;
}

}  // namespace engine
