#pragma once

#include <string_view>

#include "engine/ui/builders.h"

// Pieces that several templates share. Lengths are canvas units.
namespace game {

inline constexpr engine::Color kEmberColor = engine::Color::Hex(0xffc83d);
inline constexpr engine::Color kQuietTextColor = engine::Color::Hex(0xb9b4cc);

// A picture that lets touches through.
engine::Image& AddDecor(engine::Parent parent, std::string_view spritePath, engine::Vec2 position = {});
// The same, looping through the frames of a strip.
engine::Image& AddFlipBook(engine::Parent parent, std::string_view spritePath, int frameCount,
                           float frameRate, engine::Vec2 position = {});
// A frame with a black inside that lets touches through.
engine::Image& AddPanel(engine::Parent parent, engine::Vec2 position, engine::Vec2 size, engine::Color color);
engine::Image& AddSpinner(engine::Parent parent, engine::Vec2 position = {});
// A button with a label that shrinks to fit.
engine::Button& AddTextButton(engine::Parent parent, std::string_view textKey, engine::Vec2 position,
                              engine::Vec2 size);

}  // namespace game
