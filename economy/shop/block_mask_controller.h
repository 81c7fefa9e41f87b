#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"
#include "frontend/text/text_field_new.h"

namespace game {

class DataManager;

enum class BlockMaskButtonState : std::uint8_t { Disabled, Select, Buy };

// One mask's card in the masks tab: the animated mask, its name, the "new" badge, its perks with their scope,
// and a button that follows the mask's state (worn, owned, wheel only, buyable, locked). A mask not yet owned
// can also be had for one rewarded video.
class BlockMaskController : public engine::Component {
 public:
  using ObjectRef = engine::Handle<engine::GameObject>;

  // The masks' analytics names, by index.
  static constexpr std::array<std::string_view, 15> maskNames = {
      "MaskNameTravelboy", "MaskNameCyclop", "MaskNameCrow",    "MaskNameDog",    "MaskNameKitty",
      "MaskNamePirate",    "MaskNameRabbit", "MaskNameShapito", "MaskNameSkull",  "MaskNameVoodoo",
      "MaskNameKoala",     "MaskNamePiggy",  "MaskNameRobot",   "MaskNameFroggy", "MaskNameKnight"};
  static constexpr float kLabelsX = 49;
  static constexpr float kLabelsTop = 75;

  int maskIndex() const { return maskIndex_; }
  // Rebuilds the card for that mask.
  void setMaskIndex(int index);
  BlockMaskButtonState buttonState() const { return buttonState_; }

  void UpdateContent();
  void UpdateButtonState();
  void SetBadgeActive(bool active);
  void BtnPressed();
  void BtnVd();
  void BtnDown();
  void TextFieldDidResized(TextFieldNew& textField);

  const std::vector<engine::Handle<engine::RectTransform>>& labels() const { return labels_; }

  // Set by the template.
  ObjectRef lblHeader;
  engine::Handle<engine::RectTransform> badgeTransform;
  ObjectRef lblDescriptionTemplate;
  ObjectRef lblSubDescriptionTemplate;
  ObjectRef button;
  ObjectRef iconMask;
  engine::Color maskActiveColor = engine::Color::White();
  ObjectRef effectUnlockTemplate;
  ObjectRef vdBtn;

 private:
  static constexpr std::size_t kLabelsCapacity = 6;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Worn at once, with the burst and the sound.
  void TakeMask();
  TextFieldNew& AddPerkLabel(const ObjectRef& labelTemplate, float y);
  void StackLabels();

  int maskIndex_ = 0;
  BlockMaskButtonState buttonState_ = BlockMaskButtonState::Disabled;
  std::vector<engine::Handle<engine::RectTransform>> labels_;
  DataManager* dm_ = nullptr;
};

}  // namespace game
