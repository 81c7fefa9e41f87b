#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/core/scene.h"

namespace game {

// "(singleton) " and the type's full name.
std::string SingletonObjectName(const std::type_info& type);

// Base of a component of which the application has one, made on first use and kept across scene loads.
// Main thread only, like the rest of the game.
template <class T>
class Singleton : public engine::Component {
 public:
  // Null once an instance has been destroyed, that is, while the application shuts down.
  static T* Instance() {
    if (applicationIsQuitting()) return nullptr;
    if (!instance_) instance_ = engine::FindObjectOfType<T>();
    if (!instance_) {
      engine::GameObject& object = engine::NewObject(SingletonObjectName(typeid(T)));
      engine::DontDestroyOnLoad(object);
      instance_ = object.AddComponent<T>();
    }
    return instance_.get();
  }

  static bool applicationIsQuitting() { return quitLaunch_ == engine::Engine::launchId(); }

 protected:
  // Runs once, on creation. Instance() already answers this object, so singletons may reach each other here.
  virtual void Initialize() {}

  void Awake() final { Initialize(); }
  // An override must call this one.
  void OnDestroy() override { quitLaunch_ = engine::Engine::launchId(); }

 private:
  static inline engine::Handle<T> instance_;
  static inline std::uint64_t quitLaunch_ = 0;  // the launch in which an instance was destroyed
};

}  // namespace game
