#pragma once

#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/graphics/view.h"

namespace engine {

// Something in the world that the camera draws while it is enabled: lower layers first, within a layer lower
// orders first, and among equals what was enabled first.
class Drawable : public Component {
 public:
  int sortingLayer = 0;
  int sortingOrder = 0;
  // Rarely changes, as a maze's walls. Without a GPU the static drawables that come first in the order are
  // painted once into a picture of their own and reused until what they draw changes.
  bool isStatic = false;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // Counts up with every drawable that is enabled.
  std::uint64_t enableNumber() const { return enableNumber_; }

 private:
  friend class Renderer;

  // May err towards yes.
  virtual bool IsSeen(const View& view) const = 0;
  virtual void Draw(const View& view, DrawList& list) const = 0;

  std::size_t listPosition_ = 0;
  std::uint64_t enableNumber_ = 0;
};

}  // namespace engine
