/*
 * Walks a tree of objects depth first, asks each component which required fields are unset and
 * turns the answers into lines with the object's path and the component's class.
 */
#include "engine/core/field_check.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/game_object.h"

namespace engine {
namespace {

std::string TypeName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // The demangler allocates its result with malloc, hence free as the deleter. On failure it
  // answers null and a status other than 0, and the mangled name is used instead.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return status == 0 ? readable.get() : mangled;
}

void Walk(const GameObject& object, const std::string& path, std::vector<std::string>& found) {
  for (const auto& component : object.components()) {
    FieldCheck check;
    component->CheckFields(check);
    for (const std::string& field : check.unset())
      found.push_back(path + ": " + TypeName(*component) + "." + field);
  }
  for (const Transform* child : object.transform().children())
    Walk(child->gameObject(), path + "/" + child->gameObject().name(), found);
}

}  // namespace

std::vector<std::string> FindUnsetFields(const GameObject& root) {
  std::vector<std::string> found;
  Walk(root, root.name(), found);
  return found;
}

}  // namespace engine
