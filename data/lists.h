#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// Stored lists: items between single blanks, an item's fields between colons. Every separator counts, so the
// empty text is one empty item. The answers are views into the text given.
namespace game {

inline constexpr char kItemSeparator = ' ';
inline constexpr char kFieldSeparator = ':';

int ItemCount(std::string_view list, char separator = kItemSeparator);

// Both read a negative index as 0 and allocate nothing. They differ in what lies past the end.
std::string_view ItemOrLast(std::string_view list, int index, char separator = kItemSeparator);
std::string_view ItemOrEmpty(std::string_view list, int index, char separator = kItemSeparator);

// Read tolerantly; 0 when the item has no such field.
int IntField(std::string_view item, int index);

std::vector<std::string_view> Split(std::string_view list, char separator = kItemSeparator);
std::string Join(std::span<const std::string_view> items);

// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators);
// Without white space at either end.
std::string_view Trim(std::string_view text);

}  // namespace game
