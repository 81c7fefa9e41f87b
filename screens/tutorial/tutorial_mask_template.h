#pragma once

#include "engine/core/game_object.h"

namespace game {

class TutorialMaskController;

// The tutorial's overlay over the whole of `parent`, switched off until a host points at a control. The
// dimming catches every touch that misses the lifted control.
TutorialMaskController& AddTutorialMask(engine::GameObject& parent);

}  // namespace game
