/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. Options that
 * take a value pull the next argument through a shared lambda, and number texts go through strict
 * parsers. The first bad argument ends the parse with a StartupError, so a caller never gets
 * half-read options.
 */
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/startup_error.h"

namespace game {
namespace {

double ParseSeconds(std::string_view text) {
  double seconds = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), seconds);
  // from_chars stops at the first character it can't use, so the end check refuses "5s"; it also
  // accepts "inf" and "nan", which isfinite refuses.
  if (error != std::errc() || end != text.end() || !std::isfinite(seconds) || seconds < 0) {
    throw engine::StartupError("--seconds needs a number of seconds, not \"" + std::string(text) + "\"");
  }
  return seconds;
}

int ParseStage(std::string_view text) {
  int stage = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), stage);
  // Negative numbers are refused, which keeps -1 free as the mark that --show-arcade sets.
  if (error != std::errc() || end != text.end() || stage < 0) {
    throw engine::StartupError("--show-stage needs a stage number, not \"" + std::string(text) + "\"");
  }
  return stage;
}

}  // namespace

// The span must not include the program's name, since its first entry is already read as an
// option.
CommandLine CommandLine::Parse(std::span<const char* const> arguments) {
  CommandLine options;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string option = arguments[i];
    const auto value = [&]() -> std::string_view {
      // Moves i on to the value, so the loop skips it afterwards. An empty value is refused,
      // because an empty path in CommandLine means that the option was not given.
      if (++i == arguments.size() || *arguments[i] == '\0')
        throw engine::StartupError(option + " needs a value");
      return arguments[i];
    };
    if (option == "--help") {
      // Parsing goes on after this, so a bad option later in the line still throws.
      options.help = true;
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--demo") {
      options.demo = true;
    } else if (option == "--show-stage") {
      options.showStage = ParseStage(value());
    } else if (option == "--show-arcade") {
      // Shares showStage with --show-stage, so the later of the two wins.
      options.showStage = -1;
    } else if (option == "--screenshot") {
      options.screenshot = value();
    } else if (option == "--seconds") {
      options.seconds = ParseSeconds(value());
    } else if (option == "--data-dir") {
      options.dataDir = value();
    } else if (option == "--debug-log") {
      options.debugLog = true;
    } else {
      throw engine::StartupError("unknown option \"" + option + "\" (--help lists the options)");
    }
  }
  return options;
}

// Nothing ties this text to Parse; a new option has to be added in both.
std::string_view CommandLine::Usage() {
  return "Usage: cinderclimb [options]\n"
         "  --headless         no window and no sound device; time runs on a virtual clock\n"
         "  --seconds S        stop after S seconds\n"
         "  --data-dir DIR     keep the player's data in DIR\n"
         "  --debug-log        write the log's debug lines too, such as what killed the climber\n"
         "  --screenshot FILE  save the last frame as a PNG file\n"
         "  --demo             show the engine's demo scene in place of the game\n"
         "  --show-stage N     show story stage N built, through a fixed camera, in place of the game\n"
         "  --show-arcade      show the opening sections of an arcade run the same way\n"
         "  --help             show this text\n";
}

}  // namespace game
