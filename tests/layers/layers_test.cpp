#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

// The layer rules of DESIGN.md, read off the includes of every source file.
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

// What each folder may include besides itself. app/ may include everything; nothing includes app/.
const std::map<std::string, std::set<std::string>> kMayInclude = {
    {"engine", {}},
    {"data", {"engine"}},
    {"frontend", {"engine", "data"}},
    {"gameplay", {"engine", "data", "frontend"}},
    {"screens", {"engine", "data", "frontend", "gameplay"}},
    {"economy", {"engine", "data", "frontend", "gameplay", "screens"}},
    {"ads", {"engine", "data"}},
    {"app", {"engine", "data", "frontend", "gameplay", "screens", "economy", "ads"}},
    {"tools", {"engine", "data"}},
};

// The doors through which any game folder may reach one it may not include: the store, the platform
// services, our own ads and the publisher's layer. Everything else of theirs stays behind these.
const std::set<std::string> kFacades = {
    "economy/purchaser.h",
    "ads/ads_manager.h",
    "ads/ad_place.h",
    "ads/plugin_manager.h",
    "ads/publisher/my_game_ads_manager.h",
    "ads/publisher/my_game_call_sdk.h",
    "ads/publisher/publisher_codes.h",
    "ads/publisher/channel_manager.h",
    "ads/publisher/dialog_mgr.h",
    "ads/publisher/demo_hao_ping_controller.h",
    "ads/publisher/zizivir.h",
};

// Folders that are no game code and may not use the facades.
const std::set<std::string> kOutsideTheGame = {"engine", "tools"};

std::string TopFolder(const std::string& path) {
  return path.substr(0, path.find('/'));
}

bool Allowed(const std::string& from, const std::string& included) {
  const std::string folder = TopFolder(from);
  const std::string target = TopFolder(included);
  if (target == folder) return true;
  if (target == "app") return false;
  if (kMayInclude.at(folder).contains(target)) return true;
  return !kOutsideTheGame.contains(folder) && kFacades.contains(included);
}

// Every quoted include of the game's folders under `root` that breaks a rule, as "file -> include".
std::vector<std::string> Breaches(const fs::path& root) {
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::vector<std::string> breaches;
  for (const auto& [folder, unused] : kMayInclude) {
    if (!fs::is_directory(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp" && extension != ".inc"))
        continue;
      const std::string file = fs::relative(entry.path(), root).generic_string();
      std::ifstream in(entry.path());
      std::smatch match;
      for (std::string line; std::getline(in, line);) {
        if (!std::regex_search(line, match, kInclude)) continue;
        const std::string included = match[1];
        // An include by a path from the root names a folder; any other would hide where it goes.
        const bool fromRoot =
            included.find('/') != std::string::npos && kMayInclude.contains(TopFolder(included));
        if (!fromRoot || !Allowed(file, included)) breaches.push_back(file + " -> " + included);
      }
    }
  }
  std::sort(breaches.begin(), breaches.end());
  return breaches;
}

TEST(LayersTest, EveryIncludeOfTheGameKeepsToTheLayers) {
  EXPECT_THAT(Breaches(SOURCE_FOLDER), IsEmpty());
}

TEST(LayersTest, TheCheckSeesEachKindOfBreach) {
  struct Case {
    std::string file;
    std::string line;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"engine/core/a.cpp", R"(#include "engine/core/b.h")", true},
      {"engine/core/a.cpp", R"(#include "data/keys.h")", false},
      {"engine/core/a.cpp", R"(#include "ads/ads_manager.h")", false},  // facades are for the game
      {"data/a.cpp", R"(#include "frontend/state/game_state_controller.h")", false},
      {"data/a.cpp", R"(  #  include "economy/purchaser.h")", true},
      {"data/a.cpp", R"(#include "economy/shop.h")", false},
      {"data/a.cpp", R"(// #include "frontend/x.h")", true},  // a comment includes nothing
      {"frontend/a.h", R"(#include "ads/publisher/publisher_plugin.h")", false},
      {"frontend/a.h", R"(#include "ads/publisher/my_game_call_sdk.h")", true},
      {"gameplay/a.cpp", R"(#include "screens/hud.h")", false},
      {"gameplay/a.cpp", R"(#include "frontend/state/screen_roles.h")", true},
      {"screens/a.cpp", R"(#include "gameplay/run.h")", true},
      {"screens/a.cpp", R"(#include "economy/shop.h")", false},
      {"economy/a.cpp", R"(#include "screens/hub/hub.h")", true},
      {"ads/a.cpp", R"(#include "frontend/text/label.h")", false},
      {"tools/a.cpp", R"(#include "data/levels/level.h")", true},
      {"tools/a.cpp", R"(#include "ads/ads_manager.h")", false},
      {"app/a.cpp", R"(#include "economy/shop.h")", true},
      {"screens/a.cpp", R"(#include "app/scenes.h")", false},
      {"app/a.cpp", R"(#include "app/scenes.h")", true},
      {"frontend/a.cpp", R"(#include "label.h")", false},
      {"frontend/a.cpp", R"(#include <vector>)", true},
  };
  for (const Case& c : cases) {
    const test::TempDir root;
    fs::create_directories((root.path() / c.file).parent_path());
    std::ofstream(root.path() / c.file) << "#pragma once\n" << c.line << "\nint x;\n";
    EXPECT_EQ(Breaches(root.path()).empty(), c.allowed) << c.file << ": " << c.line;
  }
}

TEST(LayersTest, EveryBreachOfAFileIsNamed) {
  const test::TempDir root;
  fs::create_directories(root.path() / "data");
  std::ofstream(root.path() / "data/a.cpp") << "#include \"data/a.h\"\n#include \"app/scenes.h\"\n"
                                               "#include \"gameplay/pool.h\"\n";
  EXPECT_THAT(Breaches(root.path()),
              ElementsAre("data/a.cpp -> app/scenes.h", "data/a.cpp -> gameplay/pool.h"));
}

}  // namespace
