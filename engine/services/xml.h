#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace engine {

// The document, or nothing when the text is malformed; `error`, when given, then says what and where.
std::optional<pugi::xml_document> ParseXml(std::string_view text, std::string* error = nullptr);

}  // namespace engine
