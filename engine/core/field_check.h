#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class GameObject;

// The fields that a template must set on a component. A component names them in its CheckFields;
// FindUnsetFields walks a tree and lists each one that is still unset, so that a template that forgets
// one fails in a test rather than in the middle of a run.
class FieldCheck {
 public:
  // Set means: a handle to an object that exists, a pointer that is not null, a sprite with a picture, a
  // callback with a target, a text that is not empty, a list with an element and every element set.
  template <class T>
  void Require(const T& field, std::string_view name) {
    if (!IsSet(field)) unset_.emplace_back(name);
  }

  template <class T>
  static bool IsSet(const T& field) {
    if constexpr (std::is_pointer_v<T>) {
      return field != nullptr;
    } else if constexpr (std::convertible_to<const T&, std::string_view>) {
      return !std::string_view(field).empty();
    } else if constexpr (std::ranges::range<T>) {
      return !std::ranges::empty(field) &&
             std::ranges::all_of(field, [](const auto& each) { return IsSet(each); });
    } else {
      return static_cast<bool>(field);
    }
  }

  const std::vector<std::string>& unset() const { return unset_; }

 private:
  std::vector<std::string> unset_;
};

// One line for each required field left unset in the tree, inactive parts included:
// "title screen/mask: game::ScreenMaskController.maskAnimation".
std::vector<std::string> FindUnsetFields(const GameObject& root);

}  // namespace engine
