#pragma once

#include <algorithm>
#include <array>
#include <charconv>
#include <concepts>
#include <string_view>

#include "data/lists.h"
#include "data/numbers.h"
#include "data/string_ext.h"
#include "engine/core/service.h"
#include "engine/services/preferences.h"

namespace game {

inline engine::Preferences& PreferenceStore() {
  return engine::Service<engine::Preferences>();
}

// The kind of a text or list entry. A Text that was read lasts until its key is next set.
using Text = std::string_view;

// The name of a stored value together with its kind: int, bool (an integer that is 1), UnixTime, float or
// Text. Every access goes to the preference store. Outside data/, use DataManager, which keeps the rules.
template <class Kind>
class Key {
 public:
  consteval explicit Key(std::string_view name) : size_(name.size()) {
    std::copy(name.begin(), name.end(), name_.begin());
  }

  constexpr std::string_view name() const { return {name_.data(), size_}; }

  // A member of a key family: this name followed by the number.
  Key operator[](std::int64_t number) const {
    Key member = *this;
    char* const first = member.name_.data();
    member.size_ = std::to_chars(first + size_, first + kCapacity, number).ptr - first;
    return member;
  }

  Kind Get(Kind absent = {}) const {
    const engine::Preferences& store = PreferenceStore();
    if constexpr (std::same_as<Kind, int>) return store.GetInt(name(), absent);
    if constexpr (std::same_as<Kind, bool>) return store.GetInt(name(), absent) == 1;
    if constexpr (std::same_as<Kind, UnixTime>) return LimitedTime(store.GetLong(name(), absent));
    if constexpr (std::same_as<Kind, float>) return store.GetFloat(name(), absent);
    if constexpr (std::same_as<Kind, Text>) return store.ViewString(name(), absent);
  }

  void Set(Kind value) const {
    engine::Preferences& store = PreferenceStore();
    if constexpr (std::integral<Kind>) store.SetInt(name(), value);
    if constexpr (std::same_as<Kind, float>) store.SetFloat(name(), value);
    if constexpr (std::same_as<Kind, Text>) store.SetString(name(), value);
  }

  // An item of a list as an int or a float. The last item stands for every later index.
  template <class Number = int>
  Number Item(int index) const {
    const Text item = ItemOrLast(Get(), index);
    if constexpr (std::same_as<Number, int>) return StringExt::ToInt(item);
    if constexpr (std::same_as<Number, float>) return StringExt::ToFloat(item);
  }

 private:
  static constexpr std::size_t kCapacity = 32;  // the longest name and any 64-bit number

  std::array<char, kCapacity> name_{};
  std::size_t size_;
};

}  // namespace game
