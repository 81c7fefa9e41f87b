/*
 * Pins down the lenient conversions that data texts go through: digits to numbers, arithmetic that
 * stops at the limits, list items picked by index, and numbered items filled into patterns. Most
 * tests run a table of inputs and expected results, then add single checks for related functions.
 * The text conversions wrap on overflow whereas the Limited functions saturate, so the two
 * families can't replace each other.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "data/data_manager.h"
#include "data/numbers.h"
#include "data/string_ext.h"
#include "data/text_format.h"

namespace game {
namespace {

using namespace StringExt;

// Digits are collected and other characters dropped, so "3.5" gives 35. A minus counts only before
// the first digit and sets the sign rather than flipping it: "--3" is -3, "1-2" is 12. The three
// bytes before the 5 are the typographic minus sign, which isn't taken as a minus. Overflow wraps
// modulo 2^32: 4294967301 - 4294967296 = 5.
TEST(StringExt, IntegersSkipWhatIsNoDigitAndWrap) {
  const std::pair<const char*, int> cases[] = {{"", 0},
                                               {"abc", 0},
                                               {"-", 0},
                                               {"-12", -12},
                                               {"1-2", 12},
                                               {"--3", -3},
                                               {"4-", 4},
                                               {"a7b", 7},
                                               {"3.5", 35},
                                               {"1 000", 1000},
                                               {"a-b5", -5},
                                               {"\xE2\x88\x92"
                                                "5",
                                                5},
                                               {"2147483648", INT_MIN},
                                               {"-2147483648", INT_MIN},
                                               {"4294967301", 5}};
  for (const auto& [text, value] : cases) EXPECT_EQ(ToInt(text), value) << text;

  EXPECT_EQ(ToLong("-4294967301"), -4294967301);
  EXPECT_EQ(ToLong("-9223372036854775808"), INT64_MIN);
  // 2^64 is 18446744073709551616, which leaves 5; for a byte, 300 - 256 leaves 44.
  EXPECT_EQ(ToLong("18446744073709551621"), 5);
  EXPECT_EQ(ToByte("300"), 44);
  EXPECT_EQ(ToByte("-1"), 255);
}

// Later points are skipped but their digits still count, so "1.2.3" is 1.23. The minus may follow
// the point as long as no digit came before it. Nine decimals count: in 0.0000000019 the 1 is the
// ninth and the 9 is dropped. The eighty threes would need a divisor of 10^80, far beyond a
// float's range.
TEST(StringExt, FloatsTakeTheFirstPointOrCommaAndIgnoreExcessDigits) {
  const std::pair<std::string, float> cases[] = {{"", 0},
                                                 {"0.19", 0.19f},
                                                 {"2,5", 2.5f},
                                                 {"1.2.3", 1.23f},
                                                 {"-.5", -0.5f},
                                                 {".-5", -0.5f},
                                                 {"30.0s", 30},
                                                 {"1-.5", 1.5f},
                                                 {"0.0000000019", 1e-9f},
                                                 {"0." + std::string(80, '3'), 1.0f / 3}};
  for (const auto& [text, value] : cases) EXPECT_FLOAT_EQ(ToFloat(text), value) << text;

  // Here the comma separates the parts instead of marking decimals; a third part is ignored and a
  // missing y is 0.
  EXPECT_EQ(ToVector2("1.5,-2,7"), (engine::Vec2{1.5f, -2}));
  EXPECT_EQ(ToVector2("3"), (engine::Vec2{3, 0}));
}

TEST(LimitedArithmetic, StopsAtTheEndsOfTheRangeInsteadOfWrapping) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Fractions are cut towards zero. Casting a double outside the range of int is undefined in C++,
  // so the limits and NaN have to be handled before the cast.
  const std::pair<double, int> conversions[] = {{2.9, 2},
                                                {-2.9, -2},
                                                {2147483647.0, INT_MAX},
                                                {2147483648.0, INT_MAX},
                                                {-2147483649.0, INT_MIN},
                                                {kInfinity, INT_MAX},
                                                {-kInfinity, INT_MIN},
                                                {std::nan(""), 0}};
  for (const auto& [value, whole] : conversions) EXPECT_EQ(LimitedInt(value), whole) << value;

  EXPECT_EQ(LimitedSum(INT_MAX, 1), INT_MAX);
  EXPECT_EQ(LimitedSum(INT_MIN, -1), INT_MIN);
  EXPECT_EQ(LimitedSum(INT_MAX, INT_MIN), -1);
  // The operands may be 64-bit, so the sum must not wrap there before it is limited to an int.
  EXPECT_EQ(LimitedSum(INT64_MAX, 1), INT_MAX);
  EXPECT_EQ(LimitedLongSum(INT64_MAX, 1), INT64_MAX);
  EXPECT_EQ(LimitedLongSum(INT64_MIN, -1), INT64_MIN);
  EXPECT_EQ(LimitedProduct(INT_MAX, 25), INT_MAX);
  EXPECT_EQ(LimitedProduct(INT_MIN, 25), INT_MIN);
  EXPECT_EQ(LimitedProduct(-25, INT_MAX), INT_MIN);
  // The true product, 2^63, doesn't fit 64 bits either, yet the answer must be the upper limit and
  // not the lower one.
  EXPECT_EQ(LimitedProduct(INT64_MIN, -1), INT_MAX);
  EXPECT_EQ(LimitedProduct(8, 25), 200);
}

TEST(ListReaders, ClampOrAnswerNothingPastTheEnd) {
  // Each single space separates, so "1  2" has an empty item at index 1 and a trailing space adds
  // an empty last item, which clamping then returns. A negative index gives the first item in both
  // modes.
  const struct {
    const char* line;
    int index;
    const char *clamped, *unclamped;
  } cases[] = {{"200", 5, "200", ""}, {"", 0, "", ""},          {"1  2", 1, "", ""},  {"1  2", 2, "2", "2"},
               {"30 6", 2, "6", ""},  {"30 6", -1, "30", "30"}, {"30 6 ", 9, "", ""}, {" 4", 0, "", ""}};
  for (const auto& [line, index, clamped, unclamped] : cases) {
    SCOPED_TRACE(testing::Message() << '"' << line << "\" at " << index);
    EXPECT_EQ(DataManager::GetStringFromLineWithIndex(line, index, true), clamped);
    EXPECT_EQ(DataManager::GetStringFromLineWithIndex(line, index, false), unclamped);
  }
  EXPECT_EQ(DataManager::GetIntFromLineWithIndex("30 6", 2, true), 6);
  EXPECT_EQ(DataManager::GetFloatFromLineWithIndex("0.5 1.5", 1, false), 1.5f);
  // Past the end the item is empty, and an empty text converts to 0.
  EXPECT_EQ(DataManager::GetFloatFromLineWithIndex("0.5 1.5", 2, false), 0);
}

TEST(Format, FillsItemsOnceAndKeepsWhatItCannotFill) {
  // Inserted text isn't scanned again: item 1 is itself "{0}" and stays so in the result. Doubled
  // braces stand for one brace, so "{{{0}}}" gives "{7}".
  const std::pair<const char*, const char*> cases[] = {{"{1}秒{0}{0}", "{0}秒77"},
                                                       {"{{0}} {{{0}}}", "{0} {7}"},
                                                       {"{2} {x} {-1} {} }", "{2} {x} {-1} {} }"},
                                                       {"{0", "{0"},
                                                       {"{", "{"},
                                                       {"", ""}};
  for (const auto& [pattern, text] : cases) EXPECT_EQ(Format(pattern, 7, "{0}"), text) << pattern;

  EXPECT_EQ(ZeroPadded(7, 4), "0007");
  // The width counts digits only; the sign comes on top.
  EXPECT_EQ(ZeroPadded(-7, 4), "-0007");
  EXPECT_EQ(ZeroPadded(12345, 4), "12345");
}

}  // namespace
}  // namespace game
