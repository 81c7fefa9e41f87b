#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// Appends the pattern with {0}, {1}, ... replaced by the arguments; {{ and }} stand for single braces. An
// item that is malformed or has no argument stays as it is, so a translator's slip shows and harms nothing.
void AppendFormatted(std::string& out, std::string_view pattern, std::span<const std::string> arguments);

inline std::string FormatArgument(std::string_view text) {
  return std::string(text);
}
inline std::string FormatArgument(long long number) {
  return std::to_string(number);
}

// Format("{0}h {1}m", 1, "02") is "1h 02m".
template <class... Arguments>
std::string Format(std::string_view pattern, const Arguments&... arguments) {
  std::string text;
  AppendFormatted(text, pattern, std::vector<std::string>{FormatArgument(arguments)...});
  return text;
}

// The shortest text that reads back as the number, as the tuning is written: 30 is "30", 2.5 is "2.5".
std::string FloatText(float number);

// With zeros in front up to so many digits: (7, 4) is "0007".
std::string ZeroPadded(int number, int digits);

}  // namespace game
