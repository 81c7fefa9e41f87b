/*
 * Follows one finger from press to release and decides whether it scrolls or clicks. Begin() picks
 * the scroll view and button under it, Hold() turns the press into a drag, and End() clicks if the
 * button is still held. Event handlers can switch things off midway, so state is checked again
 * after they run.
 */
#include "engine/ui/event_system.h"

#include <cmath>
#include <utility>

#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;  // screen pixels along the scroll view's axis

// The nearest live T on or above the graphic.
template <class T>
T* Receiver(const Graphic* hit) {
  for (const Transform* at = hit ? &hit->transform() : nullptr; at; at = at->parent()) {
    T* found = at->gameObject().GetComponent<T>();
    if (found && found->isActiveAndEnabled()) return found;
  }
  return nullptr;
}

}  // namespace

void EventSystem::OnEnable() {
  Service<UiSystem>().eventSystems_.push_back(this);
}

void EventSystem::OnDisable() {
  std::erase(Service<UiSystem>().eventSystems_, this);
  Forget();
}

void EventSystem::ProcessTouches() {
  for (const Touch& touch : Service<Input>().touches()) {
    if (!isActiveAndEnabled()) return;  // a handler switched input off
    if (!finger_ && touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (finger_ == touch.fingerId) {
      touch.over() ? End(touch) : Hold(touch);
    }
  }
}

void EventSystem::Begin(const Touch& touch) {
  const Graphic* hit = Service<UiSystem>().HitTest(touch.position);
  // A press on empty space leaves finger_ unset, so another finger can still begin.
  if (!hit) return;
  finger_ = touch.fingerId;
  pressPosition_ = touch.position;
  scrollView_ = Receiver<ScrollView>(hit);
  // When Catch() answers true, the touch serves the scroll view alone and no button is pressed.
  if (scrollView_ && scrollView_->Catch()) return;

  Button* button = Receiver<Button>(hit);
  if (!button || !button->responds()) return;
  // Stored before OnDown is raised, so that a handler that disables this component lets Forget()
  // undo the press.
  button_ = button;
  button->SetPressed(true);
  button->OnDown.Raise();
}

void EventSystem::Hold(const Touch& touch) {
  if (!scrollView_ || !scrollView_->isActiveAndEnabled()) return;
  // In a horizontal view a move of {5, 40} counts as 5 and is no drag yet. Once dragging, small
  // distances count too.
  if (!dragging_ && std::abs(scrollView_->Along(touch.position - pressPosition_)) < kDragThreshold) return;
  dragging_ = true;
  scrollView_->Drag(touch.position);
  ReleaseButton();
}

void EventSystem::End(const Touch& touch) {
  Button* button = ReleaseButton();
  // An OnUp handler may have disabled this component, which clears finger_; this must be read
  // before Forget() clears it anyway.
  const bool stillFollowed = finger_.has_value();
  Forget();
  // A touch that is over in any phase but Ended raises OnUp without a click.
  if (button && stillFollowed && touch.phase == TouchPhase::Ended &&
      Receiver<Button>(Service<UiSystem>().HitTest(touch.position)) == button) {
    button->Click();
  }
}

Button* EventSystem::ReleaseButton() {
  Button* button = std::exchange(button_, nullptr).get();
  if (!button || !button->pressed()) return nullptr;
  button->SetPressed(false);
  if (button->responds()) button->OnUp.Raise();
  return button->responds() ? button : nullptr;
}

void EventSystem::Forget() {
  if (button_) button_->SetPressed(false);
  if (scrollView_) scrollView_->EndDrag();
  finger_.reset();
  button_ = nullptr;
  scrollView_ = nullptr;
  dragging_ = false;
}

}  // namespace engine
