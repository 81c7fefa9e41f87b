#pragma once

#include <optional>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"

namespace engine {

// The switch of all UI input: touches reach buttons and scroll views only while one of these is active and
// enabled, and switching it off drops the press under way. It follows one finger at a time.
class EventSystem : public Component {
 private:
  friend class UiSystem;

  void OnEnable() override;
  void OnDisable() override;

  void ProcessTouches();
  void Begin(const Touch& touch);
  void Hold(const Touch& touch);
  void End(const Touch& touch);
  // Ends the button's press and answers the button if it could still be clicked.
  Button* ReleaseButton();
  void Forget();

  std::optional<int> finger_;
  Vec2 pressPosition_;
  Handle<Button> button_;
  Handle<ScrollView> scrollView_;
  bool dragging_ = false;
};

}  // namespace engine
