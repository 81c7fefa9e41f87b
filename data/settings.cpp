/*
 * Reads the deployment's settings from a JSON resource and shares one copy through the engine's
 * services. Loading checks the file, then the object, then each text, and throws a startup error
 * at the first thing wrong, so no partly filled settings get out. The first call for the current
 * settings triggers the load.
 */
#include "data/settings.h"

#include "engine/core/engine.h"
#include "engine/core/startup_error.h"
#include "engine/services/crypto.h"
#include "engine/services/json.h"
#include "engine/services/resources.h"

namespace game {
namespace {

constexpr std::string_view kResource = "settings.json";
constexpr std::size_t kSigningTextSize = 16;

}  // namespace

Settings Settings::Load(const engine::Resources& resources) {
  const auto failure = [&](const std::string& what) {
    return engine::StartupError("the settings file " + (resources.root() / kResource).string() + " " + what);
  };
  const std::optional<std::string> file = resources.Text(kResource);
  if (!file) throw failure("is missing");
  // The parser's own message is left out: it quotes the text near the fault, which may be the key.
  const std::optional<nlohmann::json> document = engine::ParseJson(*file);
  // The object check must come before the lookups below, because value() throws its own exception
  // on any other JSON type.
  if (!document || !document->is_object()) throw failure("is not a valid JSON object");

  const auto text = [&](const std::string& name) {
    // An absent name becomes empty text, which is allowed for the servers and store pages but
    // fails the size check of sizedText. A name that holds null or a number is refused.
    const nlohmann::json value = document->value(name, nlohmann::json(""));
    if (!value.is_string()) throw failure("needs a text as " + name);
    return value.get<std::string>();
  };
  const auto sizedText = [&](const std::string& name, std::size_t size) {
    std::string value = text(name);
    if (value.size() != size) throw failure("needs " + std::to_string(size) + " bytes as " + name);
    return value;
  };
  Settings settings;
  settings.secureKey = sizedText("secureKey", engine::kAes256KeySize);
  settings.signingText = sizedText("signingText", kSigningTextSize);
  settings.timeServer = text("timeServer");
  settings.adsServer = text("adsServer");
  settings.rateUsUrlAndroid = text("rateUsUrlAndroid");
  settings.rateUsUrl = text("rateUsUrl");
  settings.rateUsUrlIOS = text("rateUsUrlIOS");
  return settings;
}

Settings& Settings::Current() {
  // Later calls find the settings provided by the first one, so the file is not read again.
  if (Settings* settings = engine::FindService<Settings>()) return *settings;
  return engine::Service<engine::Engine>().Provide<Settings>(Load(engine::Service<engine::Resources>()));
}

}  // namespace game
