/*
 * Fills numbered patterns and writes numbers as text. Formatting eats the pattern from the front,
 * one placeholder or character at a time; inserted arguments are not scanned again, so braces
 * inside them stay.
 */
#include "data/text_format.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace game {
namespace {

// Appends what the start of the pattern stands for and answers how many characters that took.
std::size_t AppendNext(std::string& out, std::string_view pattern, std::span<const std::string> arguments) {
  if (pattern.starts_with('{')) {
    std::size_t index = 0;
    const auto [stop, error] = std::from_chars(pattern.data() + 1, pattern.data() + pattern.size(), index);
    const auto length = static_cast<std::size_t>(stop - pattern.data());
    // For "{0}" the number ends at length 2, the brace follows and 3 characters are taken. "{-1}"
    // fails to parse, as the index is unsigned.
    if (error == std::errc() && index < arguments.size() && pattern.substr(length).starts_with('}')) {
      out += arguments[index];
      return length + 1;
    }
  }
  out += pattern.front();
  // At least one character is taken each time, which is what ends the caller's loop.
  return pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1;
}

}  // namespace

void AppendFormatted(std::string& out, std::string_view pattern, std::span<const std::string> arguments) {
  while (!pattern.empty()) pattern.remove_prefix(AppendNext(out, pattern, arguments));
}

std::string ZeroPadded(int number, int digits) {
  std::string text = std::to_string(number);
  const std::size_t sign = number < 0;
  const std::ptrdiff_t missing = digits - (std::ssize(text) - static_cast<std::ptrdiff_t>(sign));
  // Zeros go after the sign, which is not counted as a digit: (-7, 3) gives "-007".
  return text.insert(sign, std::max<std::ptrdiff_t>(missing, 0), '0');
}

std::string FloatText(float number) {
  char digits[32];
  return {digits, std::to_chars(digits, digits + sizeof digits, number).ptr};
}

}  // namespace game
