#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vec2.h"

// Conversions that fail on no text: digits accumulate, a minus before the first digit negates, every other
// character is skipped, and a text without a digit is 0.
namespace game::StringExt {

// These three wrap on overflow.
int ToInt(std::string_view text);
std::int64_t ToLong(std::string_view text);
std::uint8_t ToByte(std::string_view text);

// The first point or comma begins the fraction, of which nine digits count.
float ToFloat(std::string_view text);
// "x,y"
engine::Vec2 ToVector2(std::string_view text);

// 32 lowercase hexadecimal digits.
std::string Md5Sum(std::string_view text);

// The digest of a settings file whose "timestamp" line carries that digest; nothing for any other text.
std::optional<std::string> VerifySignature(std::string_view text);

}  // namespace game::StringExt
