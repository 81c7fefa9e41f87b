#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/system.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/kept_drawables.h"
#include "engine/services/picture.h"

namespace engine {

class Camera;
class Drawable;

// Records each frame as two draw lists. Pixels are only made when the Window or a screenshot asks for them.
class Renderer : public System {
 public:
  // What the camera saw. An OnAfterRender may add to it: that lies over the world and under the UI.
  DrawList& world() { return world_; }
  DrawList& ui() { return ui_; }

  // The last frame at the screen's size, drawn in software.
  Picture Screenshot() const;

  void Render() override;
  // The next frame asks every drawable anew what it draws and whether it is seen, as if nothing were kept.
  void Forget() { kept_.Forget(); }

 private:
  friend class Camera;
  friend class Drawable;

  // One of the drawables asked every frame that the view sees.
  struct Seen {
    DrawOrder order;
    const Drawable* drawable;
  };

  void Add(Drawable& drawable);
  void Remove(Drawable& drawable);

  std::vector<Camera*> cameras_;
  std::vector<Drawable*> asked_;  // every frame
  KeptDrawables kept_;
  std::uint64_t enableCount_ = 0;
  std::vector<Seen> seen_;  // kept for its capacity
  DrawList world_;
  DrawList ui_;
};

}  // namespace engine
