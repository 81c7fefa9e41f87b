/*
 * Plays sprite clips as a small state machine driven by named boolean and trigger parameters. Each
 * Update takes at most one transition, then calls Advance for as long as frame time is due, which
 * shows sprites and fires clip events. Enter only switches the state; its first frame appears with
 * the next Advance.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <limits>

#include "engine/core/log.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/ui/image.h"

namespace engine {
namespace {

// Subtracting frame time from infinity leaves infinity, so a held clip waits until a transition or
// OnEnable resets the timer.
constexpr double kNever = std::numeric_limits<double>::infinity();

template <class List>
auto* Named(List& list, std::string_view name) {
  const auto found =
      std::find_if(list.begin(), list.end(), [&](const auto& one) { return one.name == name; });
  return found == list.end() ? nullptr : &*found;
}

}  // namespace

bool Animator::GetBool(std::string_view name) const {
  const Parameter* parameter = Named(parameters_, name);
  return parameter && parameter->value;
}

std::string_view Animator::stateName() const {
  return state_ < states.size() ? states[state_].name : std::string_view();
}

// The first frame's events wait for Update, when the rest of the object is awake too.
// A state may leave the picture alone, but every frame it has must have one, and every clip event a call.
void Animator::CheckFields(FieldCheck& check) const {
  for (const State& state : states) {
    for (const Sprite& frame : state.frames) check.Require(frame, "states[" + state.name + "].frames");
    for (const ClipEvent& event : state.events)
      check.Require(event.call, "states[" + state.name + "].events");
  }
}

// Enabling restarts the first state but keeps the parameters. Frame 0 is shown at once and again
// by the first Update, which also fires its events.
void Animator::OnEnable() {
  state_ = 0;
  nextFrame_ = 0;
  untilNextFrame_ = 0;
  if (!states.empty()) Show(0);
}

// Overshoot carries over: at 10 frames a second with 0.1 s left, an update of 0.25 s advances two
// frames and leaves 0.05 s. A transition drops the remainder. The loop checks the active state
// each time because an event may disable the object.
void Animator::Update() {
  if (states.empty()) return;
  if (TakeTransition()) {
    untilNextFrame_ = 0;
  } else {
    untilNextFrame_ -= deltaTime();
  }
  while (isActiveAndEnabled() && Time::Reached(0, untilNextFrame_)) Advance();
}

void Animator::Set(std::string_view name, bool value, bool isTrigger) {
  Parameter* parameter = Named(parameters_, name);
  if (!parameter) parameter = &parameters_.emplace_back(Parameter{std::string(name)});
  parameter->value = value;
  parameter->isTrigger = isTrigger;
}

// List order is priority, and an empty source state matches any state. A trigger is cleared as it
// is used and may restart the current clip.
bool Animator::TakeTransition() {
  for (const Transition& transition : transitions) {
    if (!transition.from.empty() && transition.from != stateName()) continue;
    if (GetBool(transition.parameter) != transition.value) continue;

    Parameter* parameter = Named(parameters_, transition.parameter);
    if (parameter && parameter->isTrigger) {
      parameter->value = false;
    } else if (transition.to == stateName()) {
      continue;  // a boolean would restart the clip for as long as it holds
    }
    return Enter(transition.to);
  }
  return false;
}

bool Animator::Enter(std::string_view name) {
  const State* state = Named(states, name);
  if (!state) {
    LogError("The animator of \"" + gameObject().name() + "\" has no state \"" + std::string(name) + "\"");
    return false;
  }
  state_ = static_cast<std::size_t>(state - states.data());
  nextFrame_ = 0;
  return true;
}

void Animator::Advance() {
  const State& state = states[state_];
  const std::size_t frame = nextFrame_++;
  // A state without frames still counts as one frame long; otherwise a looping one would never use
  // up time and Update would not finish.
  if (frame < std::max<std::size_t>(state.frames.size(), 1)) {
    untilNextFrame_ += state.frameRate > 0 ? 1.0 / state.frameRate : kNever;
    Show(frame);
  } else if (state.loop) {
    nextFrame_ = 0;
  } else if (state.next.empty() || !Enter(state.next)) {
    untilNextFrame_ = kNever;
  }
  // The pass after the last frame also has a number, so in a clip of five frames an event at 5
  // fires at its end. By then Enter may have switched states, but this reference still names the
  // old one.
  for (const ClipEvent& event : state.events) {
    if (event.frame == frame) event.call();
  }
}

void Animator::Show(std::size_t frame) {
  const std::vector<Sprite>& frames = states[state_].frames;
  if (frames.empty()) return;
  // A SpriteRenderer wins if the object also has an Image.
  if (auto* renderer = GetComponent<SpriteRenderer>()) {
    renderer->setSprite(frames[frame]);
  } else if (auto* image = GetComponent<Image>()) {
    image->sprite = frames[frame];
  }
}

}  // namespace engine
