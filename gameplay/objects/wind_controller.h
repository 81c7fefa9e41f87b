#pragma once

#include "engine/core/game_object.h"
#include "gameplay/run_context.h"

namespace game {

// Sends wind streaks past the view: downward on a zone change, upward in the bonus run. The streaks come
// from the pool and live as its children; the run driver switches the wind on and off and places it.
class WindController : public engine::Component {
 public:
  engine::Handle<engine::GameObject> particleTemplate;

  float generationRate() const { return generationRate_; }
  void setGenerationRate(float rate);
  void setWidth(float value) { width_ = value; }
  void setDirectionY(float value) { directionY_ = value; }
  void setSpeed(float value) { speed_ = value; }

  float width() const { return width_; }
  float directionY() const { return directionY_; }
  float speed() const { return speed_; }
  float timeout() const { return timeout_; }

 private:
  void Start() override;
  void Update() override;
  void AddParticle();

  float generationRate_ = 20;
  float width_ = 1;
  float directionY_ = 1;
  float speed_ = 2;
  float timeoutInit_ = 1.0f / 20;
  float timeout_ = 0;
  engine::Handle<RunContext> gc;
};

// The wind object of the game layer, switched off until the run driver needs it.
void BuildWind(engine::GameObject& root);

}  // namespace game
