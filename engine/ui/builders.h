#pragma once

#include <string_view>

#include "engine/graphics/sprites.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

// Shorthands for UI templates. Each adds a last child, anchored at its parent's centre unless it says
// otherwise; RectTransform::Pin and Stretch change that. Lengths are canvas units.
namespace engine {

// An object, or any of its components, so that what one builder answers can be the parent for the next.
struct Parent {
  Parent(GameObject& parent) : object(parent) {}
  Parent(const Component& component) : object(component.gameObject()) {}

  GameObject& object;
};

RectTransform& AddRect(Parent parent, std::string_view name, Vec2 position = {}, Vec2 size = {});
// Fills the parent.
RectTransform& AddStretched(Parent parent, std::string_view name);

// Without a size, the sprite's own.
Image& AddImage(Parent parent, std::string_view name, const Sprite& sprite, Vec2 position = {},
                Vec2 size = {});
// Plain colour that fills the parent.
Image& AddCover(Parent parent, std::string_view name, Color color);

// Its rectangle fits the text.
Text& AddText(Parent parent, std::string_view name, std::string_view text, float fontSize,
              Vec2 position = {});

// An image, as AddImage makes it, that is a button.
Button& AddButton(Parent parent, std::string_view name, const Sprite& sprite, Vec2 position = {},
                  Vec2 size = {});
Toggle& AddToggle(Parent parent, std::string_view name, const Sprite& box, const Sprite& checkmark,
                  Vec2 position = {});

// A clipping viewport with an empty child "content" of the same size, pinned to its left or top edge.
ScrollView& AddScrollView(Parent parent, std::string_view name, ScrollView::Axis axis, Vec2 position,
                          Vec2 size);

}  // namespace engine
