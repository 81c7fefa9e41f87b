/*
 * Fills a new engine with its services in dependency order, then drives its frames. Later steps
 * look up through Service<T>() what earlier ones provided, so storage comes before presentation
 * and audio, which need Resources. Time is looked up but not provided here, so the engine must
 * already have it. A headless run gets no window or SDL events, has silent audio, and steps by a
 * fixed period instead of waiting for the pacer.
 */
#include "engine/runtime.h"

#include <chrono>

#include "engine/audio/audio.h"
#include "engine/core/frame_pacer.h"
#include "engine/core/time.h"
#include "engine/graphics/backend/window.h"
#include "engine/graphics/renderer.h"
#include "engine/graphics/sprites.h"
#include "engine/input/sdl_events.h"
#include "engine/physics/physics.h"
#include "engine/services/cache_folder.h"
#include "engine/services/curl_web_client.h"
#include "engine/services/localization.h"
#include "engine/services/preferences.h"
#include "engine/services/random.h"
#include "engine/ui/fonts.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

void ProvideStorage(Engine& engine, const Config& config) {
  Application asked = config.application;
  asked.dataDir = config.dataDir;
  const Application& application = engine.Provide<Application>(asked.WithFolders());
  engine.Provide<Preferences>(application.dataDir);
  engine.Provide<CacheFolder>(application.cacheDir);
  engine.Provide<Localization>(engine.Provide<Resources>(config.resourcesDir));
}

// A clock given in the config wins. A headless run without one reads the system time once and adds
// the engine's own time, so a launch at 1000 with 3 seconds elapsed gives 1003 however fast the
// frames run.
DeviceClock::Source ClockSource(const Config& config) {
  if (config.deviceClock) return config.deviceClock;
  if (!config.headless) return DeviceClock::SystemUtcSeconds;
  return [launch = DeviceClock::SystemUtcSeconds()] { return launch + Service<Time>().unscaledTime(); };
}

void ProvideOutsideWorld(Engine& engine, const Config& config) {
  Random& random = engine.Provide<Random>();
  if (config.randomSeed) random.Seed(*config.randomSeed);
  engine.Provide<DeviceClock>(ClockSource(config));
  if (config.provideWebClient) {
    config.provideWebClient(engine);
  } else {
    WebLimits limits;
    // Whole-number division: 60 frames a second give a wait of 16 ms.
    if (config.headless)
      limits.pollWait = std::chrono::milliseconds(1000 / Service<Time>().targetFrameRate());
    engine.Provide<WebClient, CurlWebClient>(limits);
  }
}

void ProvidePresentation(Engine& engine, const Config& config) {
  engine.Provide<Fonts>(Service<Resources>());
  engine.Provide<Sprites>(Service<Resources>());
  engine.Provide<Renderer>();
  engine.Provide<UiSystem>();
  if (!config.headless) engine.Provide<Window>(config.windowTitle);
}

}  // namespace

void ProvideServices(Engine& engine, const Config& config) {
  ProvideStorage(engine, config);
  ProvideOutsideWorld(engine, config);
  if (!config.headless) engine.Provide<SdlEvents>();
  engine.Provide<Physics>();
  ProvidePresentation(engine, config);
  engine.Provide<Audio>(Service<Resources>(), Service<Time>(), /*silent=*/config.headless);
}

void RunLoop(Engine& engine, const Config& config, std::optional<double> seconds) {
  const Time& time = Service<Time>();
  FramePacer pacer;
  // Tested before each step, against the engine's total unscaled time rather than the time since
  // this call.
  while (!engine.quitting() && !(seconds && Time::Reached(time.unscaledTime(), *seconds))) {
    const double period = 1.0 / time.targetFrameRate();
    engine.Step(config.headless ? period : pacer.AwaitFrame(period));
  }
}

}  // namespace engine
