/*
 * Builds UI objects in layers: AddRect creates the child and its RectTransform, and the other
 * builders add components to what it or another builder made. Each answers a component, which
 * converts to Parent, so one call's result can hold the next one's children.
 */
#include "engine/ui/builders.h"

#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

// Fractions of the parent's rectangle, with y growing upwards: {0, 0.5} is the middle of its left
// edge, {0.5, 1} the middle of its top edge.
constexpr Vec2 kLeftEdge{0, 0.5f};
constexpr Vec2 kTopEdge{0.5f, 1};

}  // namespace

RectTransform& AddRect(Parent parent, std::string_view name, Vec2 position, Vec2 size) {
  auto& rect = parent.object.AddChild(name).AddComponent<RectTransform>();
  rect.setAnchoredPosition(position);
  rect.setSizeDelta(size);
  return rect;
}

RectTransform& AddStretched(Parent parent, std::string_view name) {
  return AddRect(parent, name).Stretch();
}

Image& AddImage(Parent parent, std::string_view name, const Sprite& sprite, Vec2 position, Vec2 size) {
  auto& image = AddRect(parent, name, position, size).gameObject().AddComponent<Image>(sprite);
  // Only a size equal to Vec2{} counts as absent; {80, 0} is kept as given.
  if (size == Vec2{}) image.SetNativeSize();
  return image;
}

Image& AddCover(Parent parent, std::string_view name, Color color) {
  auto& image = AddStretched(parent, name).gameObject().AddComponent<Image>();
  image.color = color;
  return image;
}

Text& AddText(Parent parent, std::string_view name, std::string_view text, float fontSize, Vec2 position) {
  auto& label = AddRect(parent, name, position).gameObject().AddComponent<Text>();
  label.setText(text);
  label.setFontSize(fontSize);
  label.setFitsRect(true);
  return label;
}

Button& AddButton(Parent parent, std::string_view name, const Sprite& sprite, Vec2 position, Vec2 size) {
  return AddImage(parent, name, sprite, position, size).gameObject().AddComponent<Button>();
}

Toggle& AddToggle(Parent parent, std::string_view name, const Sprite& box, const Sprite& checkmark,
                  Vec2 position) {
  auto& toggle = AddImage(parent, name, box, position).gameObject().AddComponent<Toggle>();
  // The checkmark becomes a child of the box, so the canvas draws it after the box and therefore
  // on top.
  toggle.checkmark = AddImage(toggle, "checkmark", checkmark);
  toggle.checkmark->setEnabled(false);
  return toggle;
}

ScrollView& AddScrollView(Parent parent, std::string_view name, ScrollView::Axis axis, Vec2 position,
                          Vec2 size) {
  GameObject& viewport = AddRect(parent, name, position, size).gameObject();
  // The viewport takes touches itself, so a drag can also start in the gaps between items, where
  // no other graphic would be hit.
  viewport.AddComponent<RectMask>().takesTouches = true;
  auto& view = viewport.AddComponent<ScrollView>();
  view.axis = axis;
  view.content =
      AddRect(viewport, "content", {}, size).Pin(axis == ScrollView::Axis::Horizontal ? kLeftEdge : kTopEdge);
  return view;
}

}  // namespace engine
