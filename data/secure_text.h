#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// The form of the secure entries: Base64 of AES-256-ECB. The key must be 32 bytes.
namespace game {

std::string Encipher(std::string_view key, std::string_view text);
// Nothing for an entry that was not made with this key.
std::optional<std::string> Decipher(std::string_view key, std::string_view entry);

// Strict, unlike StringExt: nothing unless the whole text is one decimal number that fits.
template <class Number>
std::optional<Number> ParseDecimal(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace game
