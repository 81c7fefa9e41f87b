/*
 * Feeds one text to the number, list and format helpers and aborts when two of them disagree.
 * Parsing that can refuse is held against conversion that always answers, splitting against
 * joining, and item access against the split items.
 */
#include <algorithm>
#include <cmath>

#include "data/lists.h"
#include "data/secure_text.h"
#include "data/string_ext.h"
#include "data/text_format.h"
#include "tests/fuzz/fuzzer.h"

namespace {

using namespace game;
using test::Require;

void CheckNumbers(std::string_view text) {
  if (const auto exact = ParseDecimal<std::int64_t>(text)) Require(StringExt::ToLong(text) == *exact);
  if (const auto exact = ParseDecimal<int>(text)) Require(StringExt::ToInt(text) == *exact);
  Require(StringExt::ToByte(text) == (StringExt::ToInt(text) & 0xFF));
  Require(!std::isnan(StringExt::ToFloat(text)));
  Require(!std::isnan(StringExt::ToVector2(text).y));
}

void CheckList(std::string_view list, int index) {
  const std::vector<std::string_view> items = Split(list);
  const int count = ItemCount(list);
  Require(count == std::ssize(items) && Join(items) == list);
  // Split must give at least one item even for an empty list, or the clamp bounds would cross.
  // With two items, index 5 gives the last from ItemOrLast but an empty text from ItemOrEmpty;
  // index -1 gives the first from both.
  const std::string_view item = items[std::clamp(index, 0, count - 1)];
  Require(ItemOrLast(list, index) == item);
  Require(ItemOrEmpty(list, index) == (index < count ? item : ""));
  Require(IntField(item, 0) == StringExt::ToInt(item.substr(0, item.find(':'))));
  for (const std::string_view token : Tokens(list, " \t\r\n\v\f"))
    Require(!token.empty() && Trim(token) == token);
}

}  // namespace

// The first byte is a list index, the rest the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text = test::AsText(data + 1, size - 1);
  CheckNumbers(text);
  CheckList(text, static_cast<std::int8_t>(data[0]));
  Require(Format(text, 1, "b").size() <= text.size());
  return 0;
}
