/*
 * Runs one mask's card: it shows the mask and its perks, and lets the player select, buy or earn
 * it. Setting the index rebuilds the texts and then the button, whose state decides what a press
 * does. Buying with coins and watching a video both end in TakeMask, which records ownership and
 * puts the mask on. That raises the mask change event, and enabled cards answer it by working out
 * their buttons again. Perk labels are placed once when created and stacked again when a text
 * reports a new size.
 */
#include "economy/shop/block_mask_controller.h"

#include <string>

#include "ads/publisher/my_game_ads_manager.h"
#include "data/data_manager.h"
#include "economy/shop/shop_buttons.h"
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "frontend/state/game_state_controller.h"
#include "frontend/visuals/ui_mask_controller.h"

namespace game {
namespace {

constexpr float kBadgeGap = 7;
constexpr float kLabelGap = 1;
constexpr float kScopeNudge = 0.5f;
constexpr float kScopeGap = 3.5f;

GameStateController& States() {
  return *GameStateController::instance;
}

}  // namespace

void BlockMaskController::Awake() {
  dm_ = DataManager::Instance();
  labels_.reserve(kLabelsCapacity);
}

void BlockMaskController::OnEnable() {
  dm_ = DataManager::Instance();
  // Mask changes go unheard while the card is disabled, so the button is brought up to date on
  // each enabling.
  UpdateButtonState();
  DataManager::OnMaskChanged.Subscribe(this, &BlockMaskController::UpdateButtonState);
}

void BlockMaskController::OnDisable() {
  DataManager::OnMaskChanged.Unsubscribe(this, &BlockMaskController::UpdateButtonState);
}

void BlockMaskController::setMaskIndex(int index) {
  maskIndex_ = index;
  UpdateContent();
  UpdateButtonState();
}

void BlockMaskController::UpdateContent() {
  iconMask->GetComponent<UIMaskController>()->setMaskIndex(maskIndex_);
  TextFieldNew& name = *lblHeader->GetComponent<TextFieldNew>();
  // Set before the text key, so a resize caused by the new name already reaches the badge.
  name.textFieldDidResized = {this, &BlockMaskController::TextFieldDidResized};
  name.setTextKey("str.char.name." + std::to_string(maskIndex_));

  // The labels are objects of their own under the card. Clearing the list alone would leave the
  // previous mask's perks on screen.
  for (const auto& label : labels_) {
    if (label) engine::Destroy(label->gameObject());
  }
  labels_.clear();
  float y = kLabelsTop;
  // Here y is the top of the free space and falls with each label. With a perk 10 high and a scope
  // 8 high, the perk sits at 75, y drops to 64, the scope goes to 64.5, and the next perk starts
  // at 56.5.
  for (const MaskFeature& feature : dm_->MaskFeatures(maskIndex_)) {
    TextFieldNew& description = AddPerkLabel(lblDescriptionTemplate, y);
    description.setTextKey("str.char.description." + std::to_string(static_cast<int>(feature.type)));
    description.SetParams({std::to_string(feature.value)});
    y -= engine::RectTransform::Of(description.gameObject()).rect().height + kLabelGap;
    // A feature of type None gets its description but no scope line.
    if (feature.type == MaskFeatureType::None) continue;
    TextFieldNew& scope = AddPerkLabel(lblSubDescriptionTemplate, y + kScopeNudge);
    scope.setTextKey(feature.type == MaskFeatureType::MoreCoins ? "str.availableEveryWhere"
                                                                : "str.arcadeModeOnly");
    y -= engine::RectTransform::Of(scope.gameObject()).rect().height * 0.5f + kScopeGap;
  }
}

TextFieldNew& BlockMaskController::AddPerkLabel(const ObjectRef& labelTemplate, float y) {
  engine::GameObject& object = engine::Instantiate(*labelTemplate, &transform());
  object.transform().setLocalScale({1, 1});
  engine::RectTransform& rect = engine::RectTransform::Of(object);
  rect.setAnchoredPosition({kLabelsX, y});
  auto& label = *object.GetComponent<TextFieldNew>();
  label.textFieldDidResized = {this, &BlockMaskController::TextFieldDidResized};
  // Entries are kept in display order, which StackLabels relies on.
  labels_.push_back(rect);
  return label;
}

void BlockMaskController::TextFieldDidResized(TextFieldNew& textField) {
  // The name's width affects only the badge, which sits past the name's right edge. The name's x
  // is taken as its centre: at x 10 with a width of 40, the badge goes to 10 + 20 + 7 = 37. Any
  // other label that resizes causes the whole stack to be laid out again.
  if (lblHeader == &textField.gameObject()) {
    if (!badgeTransform) return;
    const auto& name = engine::RectTransform::Of(*lblHeader);
    badgeTransform->setAnchoredPosition({name.anchoredPosition().x + name.rect().width * 0.5f + kBadgeGap,
                                         badgeTransform->anchoredPosition().y});
    return;
  }
  StackLabels();
}

// A perk and its scope stay together; a gap follows each pair.
void BlockMaskController::StackLabels() {
  float y = kLabelsTop;
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (!labels_[i]) continue;
    labels_[i]->setAnchoredPosition({kLabelsX, y});
    y -= labels_[i]->rect().height;
    // An odd entry takes its height twice, the second time as the gap. With heights 10 and 8 from
    // the top at 75, the second label is at 65 and the third at 49.
    if (i % 2 == 1) y -= labels_[i]->rect().height;
  }
}

// The first matching case wins, so the order matters. The worn mask is tested before the owned
// ones, or it would offer to be selected again. An unlock level of -1 marks a mask that comes from
// the roulette, and testing it before the unlocked case keeps it from showing a price or a level
// of -1. The flags start out as for a mask that can't be used yet: dark, still, deaf to touches,
// with the video on offer.
void BlockMaskController::UpdateButtonState() {
  if (!dm_) return;
  vdBtn->SetActive(false);
  auto& mask = *iconMask->GetComponent<UIMaskController>();
  auto& icon = *iconMask->GetComponent<engine::Image>();
  bool takesTouches = false;
  bool animated = false;
  bool lit = false;
  bool video = true;
  if (maskIndex_ == dm_->activeMaskIndex()) {
    SetButtonText(*button, "str.btn.selected");
    buttonState_ = BlockMaskButtonState::Disabled;
    animated = lit = true;
    video = false;
  } else if (dm_->IsMaskPurchased(maskIndex_)) {
    SetButtonText(*button, "str.btn.select");
    buttonState_ = BlockMaskButtonState::Select;
    takesTouches = lit = true;
    video = false;
  } else if (dm_->MaskUnlockLevel(maskIndex_) == -1) {
    SetButtonText(*button, "str.btn.gainFromRoulette");
    buttonState_ = BlockMaskButtonState::Disabled;
  } else if (dm_->IsMaskUnlocked(maskIndex_)) {
    SetButtonText(*button, "str.btn.buy.money", {std::to_string(dm_->MaskUnlockCost(maskIndex_))});
    buttonState_ = BlockMaskButtonState::Buy;
    takesTouches = lit = true;
  } else {
    SetButtonText(*button, "str.btn.unlocksAt", {std::to_string(dm_->MaskUnlockLevel(maskIndex_))});
    buttonState_ = BlockMaskButtonState::Disabled;
  }
  SetTakesTouches(*button, takesTouches);
  mask.AnimateMask(animated);
  icon.color = lit ? maskActiveColor : engine::Color::Black();
  vdBtn->SetActive(video);
}

void BlockMaskController::SetBadgeActive(bool active) {
  if (badgeTransform) badgeTransform->gameObject().SetActive(active);
}

// Acts on the state that UpdateButtonState last stored; in the Disabled state a press does
// nothing.
void BlockMaskController::BtnPressed() {
  if (buttonState_ == BlockMaskButtonState::Select) {
    dm_->setActiveMaskIndex(maskIndex_);
    return;
  }
  if (buttonState_ != BlockMaskButtonState::Buy) return;
  const int price = dm_->MaskUnlockCost(maskIndex_);
  // Having exactly the price is enough: 500 coins buy a mask for 500 and leave 0. With fewer, the
  // coins shop opens and nothing is spent.
  if (dm_->coinsCount() < price) {
    States().ShowCoinsShop(false);
    return;
  }
  // The object lives until the end of the method, so the payment and everything TakeMask changes
  // fall within one transaction. TakeMask opens its own inside it.
  const auto purchase = dm_->BeginTransaction();
  dm_->setCoinsCount(dm_->coinsCount() - price);
  TakeMask();
}

void BlockMaskController::BtnVd() {
  const engine::Handle<BlockMaskController> self = this;
  MyGameAdsManager::Instance().ShowAVideo(MyAdID::Video_60, [self] {
    if (!self) return;  // the shop closed while the video played
    ShowVideoRewardToast();
    self->vdBtn->SetActive(false);
    self->TakeMask();
  });
}

// Takes no payment, since the video path comes here too; a caller that charges must do so
// beforehand.
void BlockMaskController::TakeMask() {
  const auto owned = dm_->BeginTransaction();  // never owned without being worn
  dm_->PurchaseMask(maskIndex_);
  dm_->setActiveMaskIndex(maskIndex_);  // every card shown refreshes
  engine::GameObject& burst = engine::Instantiate(*effectUnlockTemplate, &transform());
  burst.transform().setLocalScale({1, 1});
  engine::RectTransform::Of(burst).setAnchoredPosition(
      engine::RectTransform::Of(*iconMask).anchoredPosition());
  States().PlayBuySound();
  // Only the analytics event depends on this range. With 15 names, indices 0 to 14 are reported; a
  // mask beyond them is still unlocked, without an event.
  if (maskIndex_ >= 0 && maskIndex_ < std::ssize(maskNames)) {
    dm_->TrackEvent(Events::EVENT_ACTION_UNLOCK_MASK, maskNames[maskIndex_], 0);
  }
  SetBadgeActive(false);
}

void BlockMaskController::BtnDown() {
  States().PlayButtonSound();
}

}  // namespace game
