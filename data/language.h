/*
 * Ties each language name to the code of its texts and to the font that draws them. Find walks the
 * table and answers a pointer into it; the table is a constant, so the pointer stays valid for the
 * whole run.
 */
#pragma once

#include <array>
#include <string_view>

namespace game::Language {

inline constexpr std::string_view Eng = "english";
inline constexpr std::string_view Chi = "chinese";
inline constexpr std::string_view Fre = "french";
inline constexpr std::string_view Ger = "german";
inline constexpr std::string_view Ita = "italian";
inline constexpr std::string_view Jap = "japanese";
inline constexpr std::string_view Kor = "korean";
inline constexpr std::string_view Por = "portuguese";
inline constexpr std::string_view Rus = "russian";
inline constexpr std::string_view Spa = "spanish";

struct Entry {
  std::string_view name;
  std::string_view code;  // of its texts
  std::string_view font;  // resource path
};

inline constexpr std::string_view kLatinFont = "Fonts/ql_pxl_01-Regular";
inline constexpr std::string_view kHanFont = "Fonts/SimHei-Regular";
inline constexpr std::string_view kHangulFont = "Fonts/bm_hanna_old-Regular";

// The size is written out, so a new language needs a higher count as well as a row: a row too many
// does not compile.
inline constexpr std::array<Entry, 10> kAll = {{
    {Eng, "en", kLatinFont},
    {Chi, "zh-CHT", kHanFont},
    {Fre, "fr", kLatinFont},
    {Ger, "de", kLatinFont},
    {Ita, "it", kLatinFont},
    {Jap, "ja", kHanFont},
    {Kor, "ko", kHangulFont},
    {Por, "pt", kLatinFont},
    {Rus, "ru", kLatinFont},
    {Spa, "es", kLatinFont},
}};

// Null for any other name.
constexpr const Entry* Find(std::string_view name) {
  // The match is exact and minds case: "german" finds its entry, "German" does not.
  for (const Entry& entry : kAll) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace game::Language
