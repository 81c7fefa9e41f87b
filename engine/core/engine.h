#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/core/system.h"

namespace engine {

// One run of the application: owns the services and steps the frames (the Game Loop pattern). There is one
// at a time; it is a service itself. A new engine has Time, Input and Scene; runtime.h adds the rest.
class Engine {
 public:
  Engine();
  // Destroys every scene object, then the services, newest first.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // Makes the service that Service<T>() answers from now on, as an Impl where T is an interface. Systems are
  // called in the order they were provided.
  template <class T, std::derived_from<T> Impl = T, class... Args>
  Impl& Provide(Args&&... args) {
    assert(!FindService<T>() && "the service is provided twice");
    auto holder = std::make_unique<Holder<T, Impl>>(std::forward<Args>(args)...);
    Impl& service = holder->service;
    services_.push_back(std::move(holder));
    if constexpr (std::derived_from<Impl, System>) systems_.push_back(&service);
    return service;
  }

  // One frame that took so many real seconds.
  void Step(double realSeconds);

  // Tells the components when the focus changes.
  void SetFocus(bool focused);

  // Asks the loop to end after this frame.
  void Quit() { quitting_ = true; }
  bool quitting() const { return quitting_; }

  // Differs for each engine of a process (tests launch several), so that statics can tell theirs is over.
  static std::uint64_t launchId() { return launchId_; }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };

  template <class T, class Impl>
  struct Holder final : HolderBase {
    template <class... Args>
    explicit Holder(Args&&... args) : service(std::forward<Args>(args)...) {
      detail::service<T> = &service;
    }
    ~Holder() override { detail::service<T> = nullptr; }
    Impl service;
  };

  void RunSystems(void (System::*phase)());

  static inline std::uint64_t launchId_ = 0;

  std::vector<std::unique_ptr<HolderBase>> services_;
  std::vector<System*> systems_;
  bool focused_ = true;
  bool quitting_ = false;
};

}  // namespace engine
