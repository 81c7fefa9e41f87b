#pragma once

#include <cassert>

namespace engine {

namespace detail {
template <class T>
inline T* service = nullptr;
}

// The running engine's service of that type (the Service Locator pattern). See Engine::Provide.
template <class T>
T& Service() {
  assert(detail::service<T> && "the engine has no such service");
  return *detail::service<T>;
}

// Null when the engine has no such service.
template <class T>
T* FindService() {
  return detail::service<T>;
}

}  // namespace engine
