#include "ads/publisher/publisher_records.h"
#include "tests/fuzz/fuzzer.h"

// Whatever the plug-in sends is read or refused, never thrown.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = test::AsText(data, size);
  if (const auto answer = game::Data::Parse(input)) {
    game::IsAvailableState(answer->state);
  }
  game::AppConfig::Parse(input);
  game::AgeConfig::Parse(input);
  return 0;
}
