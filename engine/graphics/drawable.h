#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/graphics/view.h"

namespace engine {

// Where a drawable comes in the drawing order. No two drawables share one.
struct DrawOrder {
  int layer = 0;
  int order = 0;
  std::uint64_t enableNumber = 0;

  auto operator<=>(const DrawOrder&) const = default;
};

// Something in the world that the camera draws while it is enabled: lower layers first, within a layer lower
// orders first, and among equals what was enabled first.
class Drawable : public Component {
 public:
  Drawable() = default;
  // A copy is drawn only once it is enabled.
  Drawable(const Drawable& original);

  int sortingLayer() const { return sortingLayer_; }
  void setSortingLayer(int layer);
  int sortingOrder() const { return sortingOrder_; }
  void setSortingOrder(int order);
  // Rarely changes, as a maze's walls. Without a GPU the static drawables that come first in the order are
  // painted once into a picture of their own and reused until what they draw changes.
  bool isStatic() const { return isStatic_; }
  void setStatic(bool value);

 protected:
  // One picture in the world, which a drawable that keeps its look describes.
  struct Look {
    bool shown = false;  // false: there is nothing to see
    Rect bounds;         // in the world: seen when the view sees this
    // Seen, it may still draw nothing (a sprite cut wholly outside its texture). Then only the order it takes
    // counts: it may end the backdrop.
    bool drawn = false;
    Quad quad;  // in the world, its corners on the drawing grid (View::OnGrid)
    Color color;
    const Picture* texture = nullptr;
    Rect source;  // inside the texture
  };

  void OnEnable() override;
  void OnDisable() override;

  // What it draws is no longer what it described: the renderer asks again before the next frame. A change of
  // the object's world pose counts without this.
  void MarkChanged();
  // Only the colour of what it described changed: cheaper than MarkChanged, as it moves nothing.
  void MarkRecolored(const Color& color);

  // Counts up with every drawable that is enabled.
  std::uint64_t enableNumber() const { return enableNumber_; }
  DrawOrder drawOrder() const { return {sortingLayer_, sortingOrder_, enableNumber_}; }

 private:
  friend class KeptDrawables;
  friend class Renderer;

  static constexpr std::uint32_t kNotKept = std::numeric_limits<std::uint32_t>::max();

  // A drawable that keeps its look says so, and the renderer keeps where it lies and whether it is seen from
  // one frame to the next: it asks Describe again only after a change. The others are asked every frame,
  // with IsSeen and Draw.
  virtual bool keepsLook() const { return false; }
  virtual void Describe(Look& /*look*/) const {}
  // May err towards yes.
  virtual bool IsSeen(const View& /*view*/) const { return false; }
  virtual void Draw(const View& /*view*/, DrawList& /*list*/) const {}

  void OnWorldPoseStale() override { MarkChanged(); }

  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  bool isStatic_ = false;
  std::size_t listPosition_ = 0;       // among the drawables asked every frame
  std::uint32_t keptSlot_ = kNotKept;  // among those that keep their look, while enabled
  std::uint64_t enableNumber_ = 0;
};

}  // namespace engine
