#include "data/secure_text.h"
#include "engine/services/crypto.h"
#include "tests/fuzz/fuzzer.h"

namespace {

using test::Require;

constexpr std::string_view kKey = "0123456789abcdefghijklmnopqrstuv";

// Only what the game itself could have written deciphers.
void CheckEntry(std::string_view entry) {
  if (const auto text = game::Decipher(kKey, entry)) Require(game::Encipher(kKey, *text) == entry);
}

}  // namespace

// The input is tried at each layer: as a stored entry, as cipher text and as the value inside.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = test::AsText(data, size);
  CheckEntry(input);
  CheckEntry(engine::EncodeBase64(input));
  Require(game::Decipher(kKey, game::Encipher(kKey, input)) == input);
  if (const auto number = game::ParseDecimal<std::int64_t>(input)) {
    Require(game::ParseDecimal<std::int64_t>(std::to_string(*number)) == number);
  }
  return 0;
}
