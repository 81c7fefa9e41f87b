/*
 * Shows the coin balance in a label and keeps the widget's width fitted to it. The balance is
 * written on enabling, on Start and at OnCoinsChanged while enabled; a resize reported by the
 * label leads to the same fitting.
 */
#include "economy/block_coins_controller.h"

#include <string>

#include "data/data_manager.h"
#include "data/numbers.h"

namespace game {

void BlockCoinsController::UpdateCoins() {
  TextFieldNew* balance = label();
  if (!balance) return;
  balance->textFieldDidResized = {this, &BlockCoinsController::TextFieldDidResized};
  const DataManager& data = *DataManager::Instance();
  balance->setText(std::to_string(LimitedSum(data.coinsCount(), data.tutorCoins())));
  if (alignComponentsAroundLabel) FitWidthTo(*balance);
}

void BlockCoinsController::TextFieldDidResized(TextFieldNew& textField) {
  FitWidthTo(textField);
}

void BlockCoinsController::OnEnable() {
  UpdateCoins();
  DataManager::OnCoinsChanged.Subscribe(this, &BlockCoinsController::UpdateCoins);
}

void BlockCoinsController::OnDisable() {
  DataManager::OnCoinsChanged.Unsubscribe(this, &BlockCoinsController::UpdateCoins);
}

TextFieldNew* BlockCoinsController::label() const {
  const auto children = transform().children();
  // Without a second child there is no label, and UpdateCoins then changes nothing.
  if (children.size() < 2) return nullptr;
  return children[1]->gameObject().GetComponent<TextFieldNew>();
}

void BlockCoinsController::FitWidthTo(const TextFieldNew& textField) {
  auto& rect = engine::RectTransform::Of(gameObject());
  const float labelWidth = engine::RectTransform::Of(textField.gameObject()).rect().width;
  // A label 20 wide makes the widget 62 wide; the height stays.
  rect.setSizeDelta({labelWidth + kRoomBesideLabel, rect.sizeDelta().y});
}

}  // namespace game
