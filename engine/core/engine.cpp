/*
 * Brings up the services of one run, drives every frame through a fixed order of phases and takes
 * it all down again. PhaseList passes over components that have not started, so Step calls
 * RunStarts between phases to let newcomers join the next one. Input is polled before the updates,
 * and layout and rendering follow them.
 */
#include "engine/core/engine.h"

#include <stdexcept>

#include "engine/core/delayed_calls.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene.h"
#include "engine/core/static_event.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

Engine::Engine() {
  // Thrown before anything is changed: a constructor that throws gets no destructor call, so the
  // running engine stays registered.
  if (FindService<Engine>()) throw std::logic_error("only one engine can run at a time");
  detail::service<Engine> = this;
  ++launchId_;
  detail::StaticEventList::ClearAll();
  ResetScreen();  // a window of an earlier launch may have reshaped it
  const Time& time = Provide<Time>();
  Provide<Input>();
  Provide<RoutineScheduler>(time);
  // Keeps a reference to Time, so Time has to be provided earlier; removal newest first then lets
  // Time outlive it.
  Provide<DelayedCalls>(time);
  Provide<Scene>();
}

Engine::~Engine() {
  // Goes first, while the other services can still be reached. The loop then pops from the back,
  // as a vector promises no order for destroying its elements.
  Service<Scene>().Clear();
  while (!services_.empty()) services_.pop_back();
  detail::StaticEventList::ClearAll();
  ResetScreen();  // a window of an earlier launch may have reshaped it
  detail::service<Engine> = nullptr;
}

void Engine::Step(double realSeconds) {
  Time& time = Service<Time>();
  Scene& scene = Service<Scene>();
  RoutineScheduler& routines = Service<RoutineScheduler>();

  time.BeginFrame(realSeconds);
  scene.LoadPendingScene();
  scene.RunStarts();

  RunSystems(&System::PollInput);
  Service<Input>().NextFrame();
  RunSystems(&System::BeginFrame);
  scene.RunStarts();

  while (time.NextFixedStep()) {
    scene.phase(Phase::FixedUpdate).ForEach([](Component& component) { component.FixedUpdate(); });
    RunSystems(&System::StepPhysics);
    scene.RunStarts();
  }

  scene.phase(Phase::Update).ForEach([](Component& component) { component.Update(); });
  routines.ResumeAfterUpdate();
  Service<DelayedCalls>().RunDue();
  scene.RunStarts();

  scene.phase(Phase::LateUpdate).ForEach([](Component& component) { component.LateUpdate(); });
  scene.RunStarts();

  RunSystems(&System::Layout);
  RunSystems(&System::Render);
  scene.phase(Phase::AfterRender).ForEach([](Component& component) { component.OnAfterRender(); });
  RunSystems(&System::Present);

  routines.ResumeAtEndOfFrame();
  scene.EndFrame();
}

void Engine::SetFocus(bool focused) {
  if (focused == focused_) return;
  focused_ = focused;
  Service<Scene>().phase(Phase::Focus).ForEach([=](Component& component) {
    component.OnApplicationFocus(focused);
  });
}

void Engine::RunSystems(void (System::*phase)()) {
  for (System* system : systems_) (system->*phase)();
}

}  // namespace engine
