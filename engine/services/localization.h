#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/services/resources.h"
#include "engine/services/string_map.h"

namespace engine {

// The texts of the language in use. Each language is the resource Text/<code>, a JSON object of key: text.
// The table is empty until a language is chosen.
class Localization {
 public:
  explicit Localization(Resources resources) : resources_(std::move(resources)) {}

  const std::string& code() const { return code_; }
  // Switches the language. When its file is missing or malformed: logs why, changes nothing, answers false.
  bool SetCode(std::string_view code);

  bool HasKey(std::string_view key) const { return texts_.contains(key); }
  // UTF-8; empty for an unknown key. The reference lasts until the language changes.
  const std::string& Text(std::string_view key) const;

  // Raised after the language changed.
  Event<> OnChanged;

 private:
  Resources resources_;
  std::string code_;
  StringMap<std::string> texts_;
};

}  // namespace engine
