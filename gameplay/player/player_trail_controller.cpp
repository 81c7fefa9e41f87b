/*
 * Gives the trail its length by scaling its two pieces. While attached it is set from outside
 * through setLength; once detached, each fixed step shortens it until it is handed back.
 */
#include "gameplay/player/player_trail_controller.h"

#include <algorithm>

#include "engine/core/time.h"

namespace game {
namespace {

constexpr float kEdgeInset = 0.06f;
constexpr float kPieceScale = 100;  // the pieces are a hundredth of a unit tall

}  // namespace

void PlayerTrailController::setLength(float length) {
  length_ = std::clamp(length, 0.0f, lengthMax_);
  UpdateLines();
}

// Undoes what an earlier use left, such as the longer maximum from EnterNewZone or the detached
// flag, which would start it shrinking at once.
void PlayerTrailController::OnReset() {
  length_ = 0;
  lengthMax_ = 0.5f;
  detached_ = false;
  UpdateLines();
}

void PlayerTrailController::OnFixedUpdate() {
  if (!detached_) return;
  // At a wrapSpeed of 5, half a unit is gone in 0.1 seconds.
  length_ -= engine::Service<engine::Time>().fixedDeltaTime() * wrapSpeed;
  if (length_ <= 0) {
    length_ = 0;
    Remove();
    return;
  }
  UpdateLines();
}

void PlayerTrailController::UpdateLines() {
  if (centerTransform) centerTransform->setLocalScale({1, length_ * kPieceScale});
  if (edgesTransform) {
    // The edges are 0.06 shorter than the centre: a length of 0.5 scales the centre to 50 and the
    // edges to 44.
    edgesTransform->setLocalScale({1, std::clamp(length_ - kEdgeInset, 0.0f, lengthMax_) * kPieceScale});
  }
}

}  // namespace game
