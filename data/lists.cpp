/*
 * Cuts stored text into items and puts items back together. The single-item readers walk a
 * shrinking view instead of building a vector, and field reading rests on them. Splitting keeps
 * empty items, so it agrees with the item count, while tokenizing drops them.
 */
#include "data/lists.h"

#include <algorithm>

#include "data/string_ext.h"

namespace game {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::size_t kNowhere = std::string_view::npos;

}  // namespace

int ItemCount(std::string_view list, char separator) {
  return 1 + static_cast<int>(std::count(list.begin(), list.end(), separator));
}

// Each step cuts one item off the front and stops early at the last one: in "5:7:9", index 1 gives
// "7" and index 8 gives "9".
std::string_view ItemOrLast(std::string_view list, int index, char separator) {
  std::size_t end = list.find(separator);
  for (; index > 0 && end != kNowhere; --index) {
    list.remove_prefix(end + 1);
    end = list.find(separator);
  }
  return list.substr(0, end);
}

std::string_view ItemOrEmpty(std::string_view list, int index, char separator) {
  // The count comes first because ItemOrLast would answer an index past the end with the last
  // item.
  return index < ItemCount(list, separator) ? ItemOrLast(list, index, separator) : std::string_view();
}

int IntField(std::string_view item, int index) {
  return StringExt::ToInt(ItemOrEmpty(item, index, kFieldSeparator));
}

std::vector<std::string_view> Split(std::string_view list, char separator) {
  std::vector<std::string_view> items;
  for (std::size_t end = list.find(separator); end != kNowhere; end = list.find(separator)) {
    items.push_back(list.substr(0, end));
    list.remove_prefix(end + 1);
  }
  items.push_back(list);
  return items;
}

std::string Join(std::span<const std::string_view> items) {
  std::string list;
  for (const std::string_view item : items) list.append(item).push_back(kItemSeparator);
  // Drops the separator that the loop adds after the last item.
  if (!list.empty()) list.pop_back();
  return list;
}

std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> tokens;
  for (std::size_t start = text.find_first_not_of(separators); start != kNowhere;) {
    const std::size_t end = text.find_first_of(separators, start);
    // For the last token end is npos; substr cuts the oversized length to the rest, and the next
    // search finds nothing and ends the loop.
    tokens.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return tokens;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  // For blank text, substr would throw at position npos.
  if (first == kNowhere) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

}  // namespace game
