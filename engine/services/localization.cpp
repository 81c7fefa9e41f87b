/*
 * Keeps one language's table of texts in memory and swaps it as a whole. SetCode fetches the
 * resource, parses it into a separate table and only then replaces the members, so after a failure
 * lookups still answer from the old language.
 */
#include "engine/services/localization.h"

#include "engine/core/log.h"
#include "engine/services/json.h"

namespace engine {
namespace {

constexpr std::string_view kTextFolder = "Text/";

std::optional<StringMap<std::string>> ParseTexts(std::string_view file, std::string& error) {
  const std::optional<nlohmann::json> document = ParseJson(file, &error);
  if (!document) return std::nullopt;
  // Valid JSON may also be an array or a bare number.
  if (!document->is_object()) {
    error = "the file is not an object of keys and texts";
    return std::nullopt;
  }
  StringMap<std::string> texts;
  for (const auto& item : document->items()) {
    if (!item.value().is_string()) {
      error = "the value of " + item.key() + " is not a text";
      return std::nullopt;
    }
    texts.emplace(item.key(), item.value().get<std::string>());
  }
  return texts;
}

}  // namespace

bool Localization::SetCode(std::string_view code) {
  if (code == code_) return true;
  const std::string path = std::string(kTextFolder).append(code).append(".json");
  const std::optional<std::string> file = resources_.Text(path);
  // Stands unless the file is found; ParseTexts overwrites it with its own reason when it fails.
  std::string error = "the file is missing";
  std::optional<StringMap<std::string>> texts = file ? ParseTexts(*file, error) : std::nullopt;
  if (!texts) {
    LogError("Cannot load the texts " + path + ": " + error);
    return false;
  }
  code_ = code;
  texts_ = std::move(*texts);
  // Last, so that handlers already read the new code and texts.
  OnChanged.Raise();
  return true;
}

const std::string& Localization::Text(std::string_view key) const {
  // Static, because the returned reference must outlive the call.
  static const std::string kUnknown;
  const auto found = texts_.find(key);
  return found == texts_.end() ? kUnknown : found->second;
}

}  // namespace engine
