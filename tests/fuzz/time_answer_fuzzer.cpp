#include <charconv>

#include "data/time_manager.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

// The time server's answer is a plausible time or no answer at all, and a time only when the answer says
// just that number, give or take the blanks around it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view answer = test::AsText(data, size);
  const game::UnixTime time = game::TimeManager::ParseAndSaveServerTime(answer);
  if (time == game::TimeManager::kNoAnswer) return 0;
  Require(time >= 946'684'800 && time <= 7'258'118'399);
  const std::size_t first = answer.find_first_not_of(" \t\r\n\v\f");
  const std::size_t last = answer.find_last_not_of(" \t\r\n\v\f");
  Require(first != std::string_view::npos);
  const std::string_view digits = answer.substr(first, last - first + 1);
  game::UnixTime read = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), read);
  Require(error == std::errc() && end == digits.data() + digits.size() && read == time);
  return 0;
}
