#pragma once

#include "gameplay/game_super_object.h"

namespace game {

// The streak behind a dash: it grows with the dash up to its maximum and, once left behind, shrinks away.
// Its two pieces are drawn one hundredth of a unit tall, so their vertical scale gives the length.
class PlayerTrailController : public GameSuperObject {
 public:
  float length() const { return length_; }
  // Clamped to 0..lengthMax.
  void setLength(float length);
  float lengthMax() const { return lengthMax_; }
  void setLengthMax(float lengthMax) { lengthMax_ = lengthMax; }
  bool detached() const { return detached_; }
  void setDetached(bool detached) { detached_ = detached; }
  // Gives the trail back.
  void Remove() { RemoveWithEffect(false); }

  engine::Handle<engine::Transform> edgesTransform;
  engine::Handle<engine::Transform> centerTransform;
  float wrapSpeed = 5;

 protected:
  void OnReset() override;
  void OnFixedUpdate() override;

 private:
  void UpdateLines();

  float length_ = 0;
  float lengthMax_ = 0.5f;
  bool detached_ = false;
};

}  // namespace game
