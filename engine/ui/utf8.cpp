/*
 * Decodes and encodes UTF-8 one character at a time through the standard codecvt facet, and builds
 * capitals on top of that. ToUpper takes characters off the front of its view with TakeCharacter,
 * maps each one and appends it until the view is empty.
 */
#include "engine/ui/utf8.h"

#include <locale.h>
#include <wctype.h>

#include <array>
#include <locale>

namespace engine {
namespace {

using Converter = std::codecvt<char32_t, char8_t, std::mbstate_t>;

constexpr char32_t kSharpS = U'\u00DF';  // the one letter of our languages whose capital is two

const Converter& Utf8() {
  static const Converter& converter = std::use_facet<Converter>(std::locale::classic());
  return converter;
}

char32_t Capital(char32_t character) {
  static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
  // If the system lacks that locale, the mapping falls back to the process's own.
  return unicode ? towupper_l(character, unicode) : towupper(character);
}

void Append(std::string& text, char32_t character) {
  std::array<char8_t, 4> bytes{};
  std::mbstate_t state{};
  const char32_t* read = nullptr;
  char8_t* written = bytes.data();
  Utf8().out(state, &character, &character + 1, read, bytes.data(), bytes.data() + bytes.size(), written);
  // The converter has left written just past the last of the one to four bytes.
  text.append(bytes.data(), written);
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const auto* begin = reinterpret_cast<const char8_t*>(text.data());
  const char8_t* read = begin;
  char32_t character = 0;
  char32_t* written = &character;
  std::mbstate_t state{};
  // With room for a single character, the conversion stops after one and leaves read just behind
  // it.
  Utf8().in(state, begin, begin + text.size(), read, &character, &character + 1, written);

  const bool valid = written != &character;
  // A broken or cut-off sequence writes nothing; dropping one byte keeps the caller's loop moving
  // and tries again at the next.
  text.remove_prefix(valid ? read - begin : 1);
  return valid ? character : kReplacementCharacter;
}

std::string ToUpper(std::string_view text) {
  std::string upper;
  upper.reserve(text.size());
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    if (character == kSharpS) {
      upper += "SS";
    } else {
      Append(upper, Capital(character));
    }
  }
  return upper;
}

}  // namespace engine
