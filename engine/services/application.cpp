/*
 * Finds out the facts that Application holds by default and guards the opening of web addresses.
 * WithFolders takes its folders from SDL and the environment, while DetectSystemLanguage turns the
 * first preferred locale into a name. OpenUrl checks an address before passing it to the
 * replaceable browser function, which is OpenInSystemBrowser unless set otherwise.
 */
#include "engine/services/application.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/startup_error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFolderName = CINDER_PROGRAM_NAME;
constexpr std::string_view kUnknownLanguage = "unknown";
constexpr std::pair<std::string_view, std::string_view> kLanguageNames[] = {
    {"en", "english"}, {"fr", "french"},  {"de", "german"},     {"it", "italian"}, {"ja", "japanese"},
    {"ko", "korean"},  {"ru", "russian"}, {"pt", "portuguese"}, {"es", "spanish"}};

// Only Chinese looks at the country: "zh" with "HK" gives "chinesetraditional", with "CN"
// "chinesesimplified", and alone "chinese". Portuguese stays "portuguese" for any country.
std::string_view LanguageName(std::string_view language, std::string_view country) {
  if (language == "zh") {
    if (country.empty()) return "chinese";
    return country == "TW" || country == "HK" || country == "MO" ? "chinesetraditional" : "chinesesimplified";
  }
  for (const auto& [code, name] : kLanguageNames) {
    if (code == language) return name;
  }
  return kUnknownLanguage;
}

fs::path UserDataDir() {
  // SDL would take an empty XDG_DATA_HOME for the root folder; the XDG rule counts it as unset.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && !*data) unsetenv("XDG_DATA_HOME");
  // SDL makes the folder and allocates the returned string, which must go back through SDL_free
  // once the path has copied it.
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", kFolderName), SDL_free);
  if (!folder) throw StartupError(std::string("cannot make a folder for the saved game: ") + SDL_GetError());
  return folder.get();
}

// Empty when the environment names none.
fs::path UserCacheDir() {
  const char* cache = std::getenv("XDG_CACHE_HOME");
  if (cache && *cache) return fs::path(cache) / kFolderName;
  const char* home = std::getenv("HOME");
  return home && *home ? fs::path(home) / ".cache" / kFolderName : fs::path();
}

bool IsWebAddress(std::string_view url) {
  const auto hasScheme = [&](std::string_view scheme) {
    return url.size() > scheme.size() && SDL_strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
  };
  // The unsigned parameter matters: as a signed char, each byte of a non-ASCII UTF-8 letter would
  // be negative and count as a control character.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  return (hasScheme("http://") || hasScheme("https://")) &&
         std::none_of(url.begin(), url.end(), isBlankOrControl);
}

}  // namespace

Application Application::WithFolders() const {
  Application filled = *this;
  // The user's cache folder is used only if the data folder was left open too. A chosen data
  // folder "/tmp/run" without a cache gets "/tmp/run/cache", so such a run stays out of the user's
  // own cache.
  if (dataDir.empty()) {
    filled.dataDir = UserDataDir();
    if (cacheDir.empty()) filled.cacheDir = UserCacheDir();
  }
  // Also reached when the environment named no cache folder.
  if (filled.cacheDir.empty()) filled.cacheDir = filled.dataDir / "cache";
  return filled;
}

bool Application::OpenUrl(std::string_view url) const {
  if (IsWebAddress(url)) return browser(std::string(url));
  LogWarning("Not opening an address that is not a plain http or https one");
  return false;
}

std::string Application::BuildVersion() {
  return CINDER_VERSION;
}

bool Application::IsDebugBuild() {
  return CINDER_DEBUG_GAME;
}

std::string Application::DetectSystemLanguage() {
  // SDL returns one allocated list, most preferred first, closed by an entry whose language is
  // null. Its country may be null as well, hence the empty string below.
  const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> first(SDL_GetPreferredLocales(), SDL_free);
  if (!first || !first->language) return std::string(kUnknownLanguage);
  return std::string(LanguageName(first->language, first->country ? first->country : ""));
}

// SDL passes the address to the desktop's opener as one argument; no command line is built from it.
bool Application::OpenInSystemBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  LogWarning(std::string("Cannot open the browser: ") + SDL_GetError());
  return false;
}

}  // namespace engine
