/*
 * Checks a signed settings text by hashing its body between two copies of the signing text.
 * Comments and the signature line stay out of the hash.
 */
#include "data/lists.h"
#include "data/settings.h"
#include "data/string_ext.h"

namespace game::StringExt {
namespace {

constexpr std::string_view kSignatureMark = "timestamp";

}  // namespace

std::optional<std::string> VerifySignature(std::string_view text) {
  std::string_view signature;
  std::string body;
  for (const std::string_view line : Tokens(text, "\r\n")) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.starts_with(kSignatureMark)) {
      const std::vector<std::string_view> words = Tokens(trimmed, " \t");
      // The digest is the second word; with several such lines the last one that has it counts.
      if (words.size() > 1) signature = words[1];
    } else if (!trimmed.starts_with('#')) {
      // The line goes in untrimmed but without its line break, so its indentation affects the
      // digest.
      body += line;
    }
  }
  if (signature.empty()) return std::nullopt;

  const std::string& signingText = Settings::Current().signingText;
  std::string digest = Md5Sum(signingText + body + signingText);
  if (digest != signature) return std::nullopt;
  return digest;
}

}  // namespace game::StringExt
