#pragma once

namespace engine {

// A service that takes part in the frame. The phases stand in the order in which the engine calls them.
class System {
 public:
  System() = default;
  virtual ~System() = default;
  System(const System&) = delete;
  System& operator=(const System&) = delete;

  // Hands the devices' events to Input.
  virtual void PollInput() {}
  // This frame's touches are known: the place for UI events and for polling that calls the game back.
  virtual void BeginFrame() {}
  // Once per fixed step, after every FixedUpdate.
  virtual void StepPhysics() {}
  // After every LateUpdate.
  virtual void Layout() {}
  virtual void Render() {}
  // After every OnAfterRender.
  virtual void Present() {}
};

}  // namespace engine
