#include <cmath>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/core/startup_error.h"
#include "tests/fuzz/fuzzer.h"

using test::Require;

// The input is the arguments, separated by zero bytes. They give options within their ranges, or a start-up
// error; never a crash.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> words(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[i]);
    }
  }
  std::vector<const char*> arguments;
  for (const std::string& word : words) arguments.push_back(word.c_str());
  try {
    const game::CommandLine options = game::CommandLine::Parse(arguments);
    if (options.seconds) Require(std::isfinite(*options.seconds) && *options.seconds >= 0);
    if (options.showStage) Require(*options.showStage >= -1);
  } catch (const engine::StartupError& error) {
    Require(*error.what() != '\0');
  }
  return 0;
}
