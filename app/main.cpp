#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "engine/runtime.h"

namespace {

void Play(const game::CommandLine& options) {
  engine::Config config;
  config.headless = options.headless;
  config.dataDir = options.dataDir;

  engine::Engine engine;
  engine::ProvideServices(engine, config);
  engine::RunLoop(engine, config, options.seconds);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const auto options = game::CommandLine::Parse({argv + 1, argv + argc});
    if (options.help) {
      std::cout << game::CommandLine::Usage();
    } else {
      Play(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "cinderclimb: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
