/*
 * Draws a tree of UI objects and finds the graphic under a point, both through Walk(), so what is
 * seen and what can be touched agree. Walk() carries a transform and a clip rectangle down from
 * the root, starting from RootToScreen(). FollowCamera() moves the root through the world with the
 * main view. While enabled, a canvas is listed in UiSystem.
 */
#include "engine/ui/canvas.h"

#include "engine/graphics/view.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr Vec2 kWorldScale = Vec2{1, 1} / Canvas::kUnitsPerWorldUnit;

// The way to the screen is taken through local poses alone: by way of the world, the rounding errors of a
// far or turned camera would make the UI tremble.
Affine ToParent(const Transform& object) {
  return Affine::FromPose(object.localPosition(), object.localRotation(), object.localScale());
}

}  // namespace

std::optional<Affine> Canvas::ToScreen(const Transform& object) {
  if (const auto* canvas = object.gameObject().GetComponent<Canvas>()) return canvas->RootToScreen();
  // Climbs to the nearest canvas and multiplies on the way back: for an icon in a panel the result
  // is root * panel * icon. The canvas's own local pose is left out, since RootToScreen() stands
  // in for it.
  const auto outer = object.parent() ? ToScreen(*object.parent()) : std::nullopt;
  if (!outer) return std::nullopt;
  return *outer * ToParent(object);
}

void Canvas::Awake() {
  RectTransform& root = rectTransform();
  followsScreen_ = root.rect().empty();
  followedScreen_ = ScreenSize();
  // Pixels divided by zoom are world units: 1280 pixels at zoom 64 are 20 world units, or 2000
  // canvas units.
  if (followsScreen_) root.setSizeDelta(followedScreen_ * (kUnitsPerWorldUnit / View::Main().zoom()));
}

void Canvas::OnEnable() {
  Service<UiSystem>().canvases_.push_back(this);
  FollowCamera();
}

void Canvas::OnDisable() {
  std::erase(Service<UiSystem>().canvases_, this);
}

void Canvas::FollowCamera() {
  const View view = View::Main();
  RectTransform& root = rectTransform();
  // A change of zoom alone does not resize the root, so the UI then grows or shrinks on the
  // screen.
  if (followsScreen_ && ScreenSize() != followedScreen_) {
    followedScreen_ = ScreenSize();
    root.setSizeDelta(followedScreen_ * (kUnitsPerWorldUnit / view.zoom()));
  }
  root.anchoredPosition_ = root.anchoredPosition();
  transform().setLocalScale(kWorldScale);
  transform().setRotation(view.degrees());
  // The offset is mapped through the view's pose, so it turns with the camera and keeps its place
  // on the screen.
  transform().setPosition(Affine::FromPose(view.center(), view.degrees()).MapPoint(root.anchoredPosition_));
  root.placedAt_ = transform().localPosition();
}

Affine Canvas::RootToScreen() const {
  const float zoom = View::Main().zoom();
  return Affine::FromPose(ScreenRect().center() + rectTransform().anchoredPosition() * zoom, 0,
                          kWorldScale * zoom);
}

// Visits the live graphics back to front.
template <class Visit>
void Canvas::Walk(const GameObject& object, const Affine& toScreen, Rect clip, const Visit& visit) {
  for (const auto& component : object.components()) {
    auto* graphic = dynamic_cast<Graphic*>(component.get());
    if (!graphic || !graphic->isActiveAndEnabled()) continue;
    visit(*graphic, toScreen, clip);
    // A clipping graphic is itself visited with the outer clip; only later components and the
    // children get the narrower one. The clip is passed by value, so siblings are unaffected.
    if (graphic->ClipsChildren())
      clip = clip.Intersection(Bounds(MapRect(toScreen, graphic->rectTransform().rect())));
  }
  if (clip.empty()) return;
  for (const Transform* child : object.transform().children()) {
    if (child->gameObject().activeSelf()) Walk(child->gameObject(), toScreen * ToParent(*child), clip, visit);
  }
}

void Canvas::Draw(DrawList& list) const {
  Walk(gameObject(), RootToScreen(), ScreenRect(),
       [&](const Graphic& graphic, const Affine& toScreen, const Rect& clip) {
         list.SetClip(clip);
         graphic.Draw(toScreen, list);
       });
}

Graphic* Canvas::HitTest(Vec2 point) const {
  Graphic* topmost = nullptr;
  Walk(gameObject(), RootToScreen(), ScreenRect(),
       [&](Graphic& graphic, const Affine& toScreen, const Rect& clip) {
         if (!graphic.takesTouches || !clip.Contains(point)) return;
         const auto toLocal = toScreen.Inverse();
         // The walk runs back to front, so the last hit overwrites earlier ones and is the
         // topmost. A transform without an inverse cannot be hit.
         if (toLocal && graphic.rectTransform().rect().Contains(toLocal->MapPoint(point))) topmost = &graphic;
       });
  return topmost;
}

}  // namespace engine
