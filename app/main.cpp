/*
 * Turns the command line into one run of the engine. Play fills the engine's config from the
 * options, starts the services and loads one scene: the demo if asked for, else a stage preview,
 * else the game itself. It then blocks in the loop. An error thrown as a std::exception ends as
 * one line on stderr and a failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/command_line.h"
#include "app/demo_scene.h"
#include "app/maze_preview.h"
#include "app/scenes.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/graphics/png.h"
#include "engine/graphics/renderer.h"
#include "engine/runtime.h"

namespace {

void Play(const game::CommandLine& options) {
  engine::Config config;
  config.headless = options.headless;
  config.dataDir = options.dataDir;
  config.windowTitle = "Cinder Climb";

  engine::ShowDebugLines(options.debugLog);
  engine::Engine engine;
  engine::ProvideServices(engine, config);
  if (options.demo) {
    engine::LoadScene(engine::Service<engine::Scene>().AddScene(game::BuildDemoScene));
  } else if (options.showStage) {
    // A copy, so that the lambda holds the number itself.
    const int stage = *options.showStage;
    engine::LoadScene(engine::Service<engine::Scene>().AddScene(
        [stage](engine::GameObject& root) { game::BuildMazePreview(root, stage); }));
  } else {
    game::LaunchGame();
  }
  engine::RunLoop(engine, config, options.seconds);
  // Comes after the loop, while the local engine is still alive, so the picture shows the run's
  // end.
  if (!options.screenshot.empty()) {
    engine::SavePng(engine::Service<engine::Renderer>().Screenshot(), options.screenshot);
  }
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
