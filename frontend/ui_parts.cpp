/*
 * Builds shared interface pieces on top of the engine's builders. Decor, flip books and panels go
 * through AddUntouchable, which creates the image and turns its touches off; the spinner is a flip
 * book with fixed settings. The text button is made apart from these, since it has to take
 * touches, and gets its caption from AddLabel.
 */
#include "frontend/ui_parts.h"

#include "engine/animation/animator.h"
#include "frontend/text/label.h"

namespace game {
namespace {

// Used for the borders of the panel and button sprites and for the room left to a button's
// caption, so a change affects all three.
constexpr float kFrameBorder = 3;

engine::Image& AddUntouchable(engine::Parent parent, const engine::Sprite& sprite, engine::Vec2 position,
                              engine::Vec2 size = {}) {
  engine::Image& image = engine::AddImage(parent, sprite.name, sprite, position, size);
  image.takesTouches = false;
  return image;
}

}  // namespace

engine::Image& AddDecor(engine::Parent parent, std::string_view spritePath, engine::Vec2 position) {
  return AddUntouchable(parent, engine::LoadSprite(spritePath), position);
}

engine::Image& AddFlipBook(engine::Parent parent, std::string_view spritePath, int frameCount,
                           float frameRate, engine::Vec2 position) {
  const std::vector<engine::Sprite> frames = engine::LoadStrip(spritePath, frameCount);
  // The first frame serves as the image's own sprite, so the strip must yield at least one.
  engine::Image& image = AddUntouchable(parent, frames.front(), position);
  image.gameObject().AddComponent<engine::Animator>().states = {{"loop", frames, frameRate}};
  return image;
}

engine::Image& AddPanel(engine::Parent parent, engine::Vec2 position, engine::Vec2 size,
                        engine::Color color) {
  engine::Image& panel =
      AddUntouchable(parent, engine::LoadSprite("Sprites/Ui/panel").WithBorder(kFrameBorder), position, size);
  panel.color = color;
  return panel;
}

engine::Image& AddSpinner(engine::Parent parent, engine::Vec2 position) {
  // Eight frames at 12 a second make a turn of about 0.67 seconds.
  return AddFlipBook(parent, "Sprites/Ui/spinner", 8, 12, position);
}

engine::Button& AddTextButton(engine::Parent parent, std::string_view textKey, engine::Vec2 position,
                              engine::Vec2 size) {
  const engine::Sprite face = engine::LoadSprite("Sprites/Ui/button").WithBorder(kFrameBorder);
  engine::Button& button = engine::AddButton(parent, textKey, face, position, size);
  button.GetComponent<engine::Image>()->color = kEmberColor;
  // The border is taken off on both sides: a button 60 wide leaves its caption 54. The key also
  // names the button above.
  AddLabel(button, textKey, TextFontSize::Small, {}, size.x - 2 * kFrameBorder)
      .setColor(engine::Color::Black());
  return button;
}

}  // namespace game
