/*
 * Converts between world and screen for one camera pose and works out which upright world
 * rectangle that pose sees. ToScreen subtracts the centre before turning and zooming, so a view
 * can be moved by changing its centre and bounds alone. Drawn corners are snapped to a grid in the
 * world first, and only then mapped to the screen.
 */
#include "engine/graphics/view.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"

namespace engine {
namespace {

// Far from the origin two tiles disagree about their common edge by rounding errors, enough to open a seam
// now and then. Corners are therefore drawn on a grid of a sixteenth of an art pixel.
constexpr float kGridStepsPerUnit = 1600;

// For example, 0.5003 becomes 800.48 steps, rounds to 800 and comes back as 0.5.
float SnapToGrid(float coordinate) {
  return std::rint(coordinate * kGridStepsPerUnit) / kGridStepsPerUnit;
}

}  // namespace

// zoom_ must stay declared before turnAndZoom_, which is built from it.
View::View(Vec2 center, float degrees, float halfHeight)
    : center_(center),
      degrees_(degrees),
      zoom_(kScreenSize.y / (2 * halfHeight)),
      turnAndZoom_(Affine::FromPose(ScreenRect().center(), -degrees, {zoom_, zoom_})) {
  Quad corners = MapRect({}, ScreenRect());
  for (Vec2& corner : corners) corner = ToWorld(corner);
  // For a turned view this upright rectangle encloses more than the screen shows.
  bounds_ = Bounds(corners);
}

View View::Main() {
  const Camera* camera = Camera::main();
  return camera ? camera->view() : View();
}

View View::MovedAndWidened(Vec2 center, float pixels) const {
  View moved = *this;
  // Set before the corners are mapped, as ToWorld reads it.
  moved.center_ = center;
  const Rect screen = ScreenRect();
  Quad corners = MapRect(
      {}, {screen.x - pixels, screen.y - pixels, screen.width + 2 * pixels, screen.height + 2 * pixels});
  for (Vec2& corner : corners) corner = moved.ToWorld(corner);
  moved.bounds_ = Bounds(corners);
  return moved;
}

bool View::operator==(const View& other) const {
  return center_ == other.center_ && degrees_ == other.degrees_ && zoom_ == other.zoom_ &&
         turnAndZoom_.xAxis == other.turnAndZoom_.xAxis && turnAndZoom_.yAxis == other.turnAndZoom_.yAxis &&
         turnAndZoom_.origin == other.turnAndZoom_.origin && bounds_ == other.bounds_;
}

Vec2 View::ToWorld(Vec2 screenPoint) const {
  // Undoes ToScreen in reverse: off with the screen's centre, then the zoom, then turn back and
  // add the view's centre.
  return Affine::FromPose(center_, degrees_).MapPoint((screenPoint - ScreenRect().center()) / zoom_);
}

Quad View::OnGrid(const Quad& worldQuad) {
  Quad quad = worldQuad;
  for (Vec2& corner : quad) corner = {SnapToGrid(corner.x), SnapToGrid(corner.y)};
  return quad;
}

Quad View::GridToScreen(const Quad& onGrid) const {
  Quad quad = onGrid;
  for (Vec2& corner : quad) corner = ToScreen(corner);
  return quad;
}

}  // namespace engine
