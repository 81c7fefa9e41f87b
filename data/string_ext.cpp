/*
 * Reads numbers out of any text without failing. Integers of all widths go through one 64-bit
 * accumulation and are then narrowed, while floats keep their own loop for the fraction.
 */
#include "data/string_ext.h"

#include "data/lists.h"
#include "engine/services/crypto.h"

namespace game::StringExt {
namespace {

constexpr std::string_view kDigits = "0123456789";
// The divisor runs from 10 up to this value, one step per digit, which gives nine digits and keeps
// it far from overflow.
constexpr std::int64_t kLastFractionDivisor = 1'000'000'000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsNegative(std::string_view text) {
  // A missing character is found at npos, the largest position, so "5" is not negative; "5-3" is
  // not either and reads as 53.
  return text.find('-') < text.find_first_of(kDigits);
}

}  // namespace

int ToInt(std::string_view text) {
  return static_cast<int>(ToLong(text));
}

std::int64_t ToLong(std::string_view text) {
  std::uint64_t value = 0;  // unsigned, so that wrapping is defined
  for (const char c : text) {
    if (IsDigit(c)) value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return static_cast<std::int64_t>(IsNegative(text) ? -value : value);
}

std::uint8_t ToByte(std::string_view text) {
  return static_cast<std::uint8_t>(ToLong(text));
}

float ToFloat(std::string_view text) {
  float value = 0;
  std::int64_t divisor = 0;  // 0 until the fraction begins
  for (const char c : text) {
    const auto digit = static_cast<float>(c - '0');
    if (c == '.' || c == ',') {
      // Later points are skipped: "1.2.5" reads as 1.25.
      if (divisor == 0) divisor = 10;
    } else if (IsDigit(c) && divisor == 0) {
      value = value * 10 + digit;
    } else if (IsDigit(c) && divisor <= kLastFractionDivisor) {
      value += digit / static_cast<float>(divisor);
      divisor *= 10;
    }
  }
  return IsNegative(text) ? -value : value;
}

engine::Vec2 ToVector2(std::string_view text) {
  return {ToFloat(ItemOrEmpty(text, 0, ',')), ToFloat(ItemOrEmpty(text, 1, ','))};
}

std::string Md5Sum(std::string_view text) {
  return engine::Md5Hex(text);
}

}  // namespace game::StringExt
