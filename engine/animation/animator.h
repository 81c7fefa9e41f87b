#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/field_check.h"
#include "engine/core/game_object.h"
#include "engine/graphics/sprite.h"

namespace engine {

// An animation controller: a state machine of flip-books shown on its object's SpriteRenderer or Image, in
// scaled time. Whenever it is enabled it starts in its first state. Each frame it takes the first transition
// that applies, or else lets the clip run.
class Animator : public Component {
 public:
  // A call made each time a frame comes up. The frame after the last stands for the clip's end.
  struct ClipEvent {
    std::size_t frame = 0;
    Callback<> call;
  };

  struct State {
    std::string name;
    std::vector<Sprite> frames = {};  // none: the picture is left alone
    float frameRate = 10;
    bool loop = true;
    std::string next = {};  // the state that follows a clip that does not loop; none: its last frame stays
    std::vector<ClipEvent> events = {};
  };

  // Applies while the parameter has the value. A trigger is a parameter that its transition resets.
  struct Transition {
    std::string from = {};  // none: any state
    std::string to;
    std::string parameter;
    bool value = true;
  };

  void SetTrigger(std::string_view name) { Set(name, true, true); }
  void SetBool(std::string_view name, bool value) { Set(name, value, false); }
  bool GetBool(std::string_view name) const;

  // Empty when there are no states.
  std::string_view stateName() const;

  std::vector<State> states;
  std::vector<Transition> transitions;

  void CheckFields(FieldCheck& check) const override;

 private:
  struct Parameter {
    std::string name;
    bool value = false;
    bool isTrigger = false;
  };

  void OnEnable() override;
  void Update() override;

  void Set(std::string_view name, bool value, bool isTrigger);
  bool TakeTransition();
  // False, and logged, when there is no such state.
  bool Enter(std::string_view name);
  // Brings up the next frame or deals with the clip's end.
  void Advance();
  void Show(std::size_t frame);

  std::vector<Parameter> parameters_;
  std::size_t state_ = 0;
  std::size_t nextFrame_ = 0;
  double untilNextFrame_ = 0;  // seconds
};

}  // namespace engine
