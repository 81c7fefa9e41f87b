#pragma once

#include "frontend/text/text_field_new.h"

namespace game {

// The coin balance shown on a screen. Its second child carries the balance label; the widget's width follows
// the label, leaving room for the coin picture and the plus button.
class BlockCoinsController : public engine::Component {
 public:
  // Shows the balance, tutorial coins included.
  void UpdateCoins();
  void TextFieldDidResized(TextFieldNew& textField);

  // Set by the template.
  bool alignComponentsAroundLabel = true;

 private:
  static constexpr float kRoomBesideLabel = 42;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { UpdateCoins(); }

  TextFieldNew* label() const;
  void FitWidthTo(const TextFieldNew& textField);
};

}  // namespace game
