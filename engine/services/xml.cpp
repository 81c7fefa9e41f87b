/*
 * Parses a text into a pugixml document of its own; load_buffer copies the text, so the caller may
 * drop it afterwards.
 */
#include "engine/services/xml.h"

namespace engine {

std::optional<pugi::xml_document> ParseXml(std::string_view text, std::string* error) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (result) return document;
  if (error) *error = std::string(result.description()) + " at byte " + std::to_string(result.offset);
  return std::nullopt;
}

}  // namespace engine
