#include <algorithm>

#include "data/lists.h"
#include "data/settings.h"
#include "data/string_ext.h"
#include "engine/core/service.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

namespace {

constexpr const char* kSigningText = "0123456789ABCDEF";

void ProvideSettings() {
  static game::Settings settings{.signingText = kSigningText};
  engine::detail::service<game::Settings> = &settings;  // what the check reads the signing text from
}

bool IsDigest(const std::string& text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// A line that the signature does not cover: a comment or a signature line.
bool IsUnsigned(std::string_view line) {
  const std::string_view trimmed = game::Trim(line);
  return trimmed.starts_with('#') || trimmed.starts_with("timestamp");
}

}  // namespace

// Any text is checked without fault. A one-line body signed as the ads settings' maker signs it verifies,
// and every change of one of its bytes is found.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ProvideSettings();
  const std::string_view text = test::AsText(data, size);
  if (const auto digest = game::StringExt::VerifySignature(text)) Require(IsDigest(*digest));

  const std::string body(text.substr(0, std::min(text.find_first_of("\r\n"), text.size())));
  if (IsUnsigned(body)) return 0;
  const std::string digest = game::StringExt::Md5Sum(kSigningText + body + kSigningText);
  Require(game::StringExt::VerifySignature(body + "\ntimestamp " + digest) == digest);
  for (std::size_t at = 0; at < body.size(); ++at) {
    std::string changed = body;
    changed[at] = static_cast<char>(changed[at] ^ 0x20);
    if (changed.find_first_of("\r\n") != std::string::npos || IsUnsigned(changed)) continue;
    Require(!game::StringExt::VerifySignature(changed + "\ntimestamp " + digest));
  }
  return 0;
}
