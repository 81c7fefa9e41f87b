/*
 * Wraps the throwing parser of nlohmann::json, turning its exceptions into an empty result and an
 * optional message.
 */
#include "engine/services/json.h"

namespace engine {

std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error) {
  try {
    return std::make_optional(nlohmann::json::parse(text));
  } catch (const nlohmann::json::exception& failure) {
    if (error) *error = failure.what();
    return std::nullopt;
  }
}

}  // namespace engine
