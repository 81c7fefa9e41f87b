#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Removes the first character of a text that is not empty and answers it. A byte that is not UTF-8 reads as
// kReplacementCharacter.
char32_t TakeCharacter(std::string_view& text);

// The UTF-8 text in capitals, in every script that has them and whatever the process's locale is.
std::string ToUpper(std::string_view text);

}  // namespace engine
