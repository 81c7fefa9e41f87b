#pragma once

#include "frontend/popups/popup_controller.h"
#include "frontend/text/text_field_new.h"

namespace game {

class DataManager;

// The running special offer: its coins and spins for one store product, with the time left.
class SpecialOfferController : public PopupController {
 public:
  using Label = engine::Handle<TextFieldNew>;

  // What a server offer sells; a local offer sells the product of its index.
  static constexpr int kServerOfferProduct = 5;

  void BtnBuyPressed();
  void BtnExitPressed() { Close(kCloseDefault); }
  void ClosePopup(bool /*disable*/) { BtnExitPressed(); }
  void IapPurchaseFinished(int /*iapIndex*/) {}
  void TextFieldDidResized(TextFieldNew& textField);

  int productIndex() const { return productIndex_; }

  // Set by the template.
  ObjectRef blockRight;
  ObjectRef blockLeft;
  Label lblBtnBuyText;
  ObjectRef nodeCoinsTransform;  // child 1: the coins
  ObjectRef nodeSpinsTransform;  // child 0: the count, child 1: the word

 private:
  void Opening() override;
  void OnEnable() override;
  void OnDisable() override;
  void BackgroundHidden() override;
  void CloseAction(int closeCode) override;

  TextFieldNew& CoinsLabel() const;
  TextFieldNew& SpinsCount() const;
  TextFieldNew& SpinsWord() const;

  DataManager* dm_ = nullptr;
  int productIndex_ = kServerOfferProduct;
};

}  // namespace game
