#pragma once

#include <string>

namespace engine {
class Resources;
}

namespace game {

// What a deployment may change without a new build: the resource settings.json, read once per launch.
struct Settings {
  std::string secureKey;    // 32 bytes; with another key the stored timers read as never started
  std::string signingText;  // 16 characters, shared with whoever signs the ads settings
  std::string timeServer;   // "https://host"; empty: the clock asks nobody
  std::string adsServer;    // "https://host" of the ads settings; empty: they are never fetched
  // The store pages, copied into the saved game with the other tuning.
  std::string rateUsUrlAndroid;
  std::string rateUsUrl;
  std::string rateUsUrlIOS;

  // Throws engine::StartupError when the file is missing or wrong. The message quotes none of its values.
  static Settings Load(const engine::Resources& resources);
  // The running application's.
  static Settings& Current();
};

}  // namespace game
