/*
 * Names singleton objects by their demangled type, or by the raw type name if demangling fails;
 * the demangler's buffer needs std::free.
 */
#include "data/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace game {

std::string SingletonObjectName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return std::string("(singleton) ") + (readable ? readable.get() : type.name());
}

}  // namespace game
