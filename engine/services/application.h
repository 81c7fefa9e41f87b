#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Facts about this build and the device. The defaults are the real ones; a simulation sets its own.
struct Application {
  std::string version = BuildVersion();
  bool debugBuild = IsDebugBuild();
  // An English name in lower case without blanks: "german", "chinesesimplified", "unknown".
  std::string systemLanguage = DetectSystemLanguage();
  // Where the player's data and the expendable files live. Empty: see WithFolders().
  std::filesystem::path dataDir;
  std::filesystem::path cacheDir;
  // Shows an address that OpenUrl has checked; answers whether it could.
  std::function<bool(const std::string& url)> browser = OpenInSystemBrowser;

  // A copy with the empty folders filled in: the user's own data and cache folders, or, when only the data
  // folder was chosen, a cache inside it. Throws StartupError when the user has no data folder.
  Application WithFolders() const;

  // Opens an http or https address; logs and answers false for anything else.
  bool OpenUrl(std::string_view url) const;

  static std::string BuildVersion();
  static bool IsDebugBuild();
  static std::string DetectSystemLanguage();
  static bool OpenInSystemBrowser(const std::string& url);
};

}  // namespace engine
