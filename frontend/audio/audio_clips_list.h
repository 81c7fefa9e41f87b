#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/field_check.h"
#include "engine/core/game_object.h"

namespace game {

// The clips that an object carries, for SoundController to play by index or at random.
class AudioClipsList final : public engine::Component {
 public:
  std::vector<const engine::AudioClip*> audioClips;

  void CheckFields(engine::FieldCheck& check) const override { check.Require(audioClips, "audioClips"); }
};

}  // namespace game
