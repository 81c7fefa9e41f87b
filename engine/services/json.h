#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The document, or nothing when the text is malformed; `error`, when given, then says what and where.
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error = nullptr);

}  // namespace engine
