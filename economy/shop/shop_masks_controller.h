#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

class BlockMaskController;
class DataManager;

// The shop's masks tab: a card per mask in a horizontal scroll, built once. Each time it shows, it marks the
// newest mask that became buyable and scrolls that one, or the worn one, into the middle.
class ShopMasksController : public engine::Component {
 public:
  static constexpr float kCardStep = 97;
  static constexpr float kCardsLeft = 6;
  static constexpr float kContentMargin = 14;
  static constexpr float kViewportWithoutSize = 160;

  // The content's x that centres card `target`, kept within both ends.
  static float ScrollFor(int target, float viewportWidth, float contentWidth);

  void UpdateContent();

  // Set by the template.
  engine::Handle<engine::GameObject> blockMaskTemplate;
  engine::Handle<engine::RectTransform> closeLineTransform;
  engine::Handle<engine::RectTransform> contentTransform;  // its parent is the viewport

  int masksCount = 0;
  std::vector<engine::Handle<BlockMaskController>> maskControllers;

 private:
  void Awake() override;
  void OnEnable() override;

  DataManager* dm_ = nullptr;
};

}  // namespace game
