/*
 * Fills the special offer popup and starts its purchase. Opening picks the store product and
 * writes the price, coins and spins from DataManager; the labels' resize callback then lays out
 * both rows from the measured text. The purchasing flag in DataManager goes up before a purchase
 * is requested and comes down when the popup closes. DataManager's events reach the popup only
 * while it is enabled.
 */
#include "economy/offer/special_offer_controller.h"

#include <string>

#include "data/data_manager.h"
#include "frontend/audio/sound_controller.h"
#include "frontend/state/game_state_controller.h"

namespace game {
namespace {

constexpr int kLocalOffer = 1;

// The index counts the row's children, icon included, so it depends on the order in which the
// template adds them.
TextFieldNew& ChildLabel(const PopupController::ObjectRef& node, int index) {
  return *node->transform().children()[index]->gameObject().GetComponent<TextFieldNew>();
}

engine::RectTransform& Rect(TextFieldNew& label) {
  return engine::RectTransform::Of(label.gameObject());
}

// The x is the label's left edge because the template gives these labels a left pivot. At x 2 with
// a width of 20 the result is 22.
float Right(TextFieldNew& label) {
  engine::RectTransform& rect = Rect(label);
  return rect.anchoredPosition().x + rect.rect().width;
}

void SetWidth(const PopupController::ObjectRef& node, float width) {
  engine::RectTransform& rect = engine::RectTransform::Of(*node);
  rect.setSizeDelta({width, rect.sizeDelta().y});
}

}  // namespace

TextFieldNew& SpecialOfferController::CoinsLabel() const {
  return ChildLabel(nodeCoinsTransform, 1);
}

TextFieldNew& SpecialOfferController::SpinsCount() const {
  return ChildLabel(nodeSpinsTransform, 0);
}

TextFieldNew& SpecialOfferController::SpinsWord() const {
  return ChildLabel(nodeSpinsTransform, 1);
}

void SpecialOfferController::Opening() {
  dm_ = DataManager::Instance();
  GameStateController::instance->setTouchesEnabled(false);
  productIndex_ = dm_->specialOfferAvailable() == kLocalOffer ? dm_->offerIndex() : kServerOfferProduct;

  // The template's text key takes the price as its parameter. With no price known, the key itself
  // is replaced by one used without parameters.
  if (const std::optional<std::string> price = dm_->IapPrice(productIndex_)) {
    lblBtnBuyText->SetParams({*price});
  } else {
    lblBtnBuyText->setTextKey("str.btn.buy");
  }
  const int spins = dm_->specialOfferSpins();
  CoinsLabel().setText(std::to_string(dm_->specialOfferCoins()));
  SpinsCount().setText(std::to_string(spins));
  SpinsWord().setTextKey(dm_->GetKeyWithPrefixForNumber("str.spins", spins));
  for (TextFieldNew* label : {&CoinsLabel(), &SpinsCount(), &SpinsWord()}) {
    label->textFieldDidResized = {this, &SpecialOfferController::TextFieldDidResized};
  }
}

void SpecialOfferController::OnEnable() {
  DataManager::SpecialOfferDisabled.Subscribe(this, &SpecialOfferController::ClosePopup);
  DataManager::OnIapPurchased.Subscribe(this, &SpecialOfferController::IapPurchaseFinished);
}

void SpecialOfferController::OnDisable() {
  DataManager::SpecialOfferDisabled.Unsubscribe(this, &SpecialOfferController::ClosePopup);
  DataManager::OnIapPurchased.Unsubscribe(this, &SpecialOfferController::IapPurchaseFinished);
}

// The word starts one unit inside the count's right edge: a count at x 2 and 11 wide ends at 13,
// so the word goes to 12. The spins row is sized last because its width depends on where the word
// has just been put.
void SpecialOfferController::TextFieldDidResized(TextFieldNew& /*textField*/) {
  SetWidth(nodeCoinsTransform, Right(CoinsLabel()));
  engine::RectTransform& word = Rect(SpinsWord());
  word.setAnchoredPosition({Right(SpinsCount()) - 1, word.anchoredPosition().y});
  SetWidth(nodeSpinsTransform, Right(SpinsWord()));
}

void SpecialOfferController::BtnBuyPressed() {
  // Raised before the request, so an outcome that arrives during the call already finds it set.
  dm_->setSpecialOfferPurchasing(true);
  dm_->IapPurchase(productIndex_);
}

void SpecialOfferController::BackgroundHidden() {
  SoundController::instance->StopAllSounds();
}

void SpecialOfferController::CloseAction(int /*closeCode*/) {
  // A purchase still open when the offer goes must not turn the next coin pack into the offer.
  if (dm_) dm_->setSpecialOfferPurchasing(false);
}

}  // namespace game
