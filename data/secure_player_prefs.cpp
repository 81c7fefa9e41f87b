/*
 * Keeps typed preferences as enciphered text in the shared preference store. The typed setters
 * turn their value into text and pass through SetString; the getters come back through Find, which
 * deciphers, and then parse strictly. Changes to the text form of a type must be made on both
 * sides.
 */
#include "data/secure_player_prefs.h"

#include <array>

#include "data/key.h"
#include "data/secure_text.h"
#include "data/settings.h"

namespace game::SecurePlayerPrefs {
namespace {

constexpr std::string_view kTrue = "True";
constexpr std::string_view kFalse = "False";

// Lookups work because the cipher has no random part: the same key text always gives the same
// stored key.
std::string Hidden(std::string_view text) {
  return Encipher(Settings::Current().secureKey, text);
}

std::optional<std::string> Find(std::string_view key) {
  return Decipher(Settings::Current().secureKey, PreferenceStore().ViewString(Hidden(key)));
}

}  // namespace

void SetString(std::string_view key, std::string_view value) {
  PreferenceStore().SetString(Hidden(key), Hidden(value));
}

void SetInt(std::string_view key, std::int64_t value) {
  SetString(key, std::to_string(value));
}

void SetFloat(std::string_view key, float value) {
  // The shortest text that reads back as the same float fits well within 32 characters.
  std::array<char, 32> digits{};
  SetString(key, {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr});
}

void SetBool(std::string_view key, bool value) {
  SetString(key, value ? kTrue : kFalse);
}

std::string GetString(std::string_view key) {
  return Find(key).value_or("");
}

std::int64_t GetInt(std::string_view key, std::int64_t absent) {
  // Absent entries arrive as empty text, which does not parse, so they share the fallback with
  // malformed numbers.
  return ParseDecimal<std::int64_t>(GetString(key)).value_or(absent);
}

float GetFloat(std::string_view key) {
  return ParseDecimal<float>(GetString(key)).value_or(0);
}

bool GetBool(std::string_view key) {
  return GetString(key) == kTrue;
}

bool HasKey(std::string_view key) {
  return Find(key).has_value();
}

void DeleteKey(std::string_view key) {
  PreferenceStore().DeleteKey(Hidden(key));
}

void DeleteAll() {
  PreferenceStore().DeleteAll();
}

void Save() {
  PreferenceStore().Save();
}

}  // namespace game::SecurePlayerPrefs
