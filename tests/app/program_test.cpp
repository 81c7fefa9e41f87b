/*
 * Runs the built program as a child process and judges it by its exit status, its output and the
 * files it leaves. Each test has a temporary folder, where Run starts the program and collects its
 * output for Output to read back. The next Run overwrites that output, so it has to be checked
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "data/keys.h"
#include "data/secure_player_prefs.h"
#include "data/time_manager.h"
#include "engine/services/picture.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Runs the real program, from a working folder of its own.
class ProgramTest : public testing::Test {
 protected:
  // Answers the exit status; what the program printed is the resource "output".
  // `environment` is more arguments of env(1).
  int Run(const std::string& arguments, const fs::path& program = GAME_PROGRAM,
          const std::string& environment = "") {
    // The paths are quoted but the arguments are not, so the shell splits them into words. Without
    // the display variables a run lacking --headless fails on a desktop too. The environment text
    // stands before the program's name, where env still takes options and assignments.
    const std::string command = "cd '" + folder_.path().string() + "' && env -u DISPLAY -u WAYLAND_DISPLAY " +
                                environment + " '" + program.string() + "' " + arguments +
                                " >output.txt 2>&1";
    const int status = std::system(command.c_str());
    // A program killed by a signal has no exit status; -1 keeps a crash apart from the 1 of a
    // reported error.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Output() const { return files_.Text("output").value_or("no output file"); }

  test::TempDir folder_;
  // Has to stay below folder_, since members are initialized in the order of their declaration.
  engine::Resources files_{folder_.path()};
};

TEST_F(ProgramTest, AHeadlessRunReachesTheTitleAndLeavesItsDataBehind) {
  ASSERT_EQ(Run("--headless --seconds 6 --data-dir data --screenshot title.png"), 0) << Output();
  EXPECT_EQ(Output(), "");

  const auto picture = engine::DecodePicture(files_.Text("title").value());
  ASSERT_TRUE(picture);
  EXPECT_EQ(test::Screenshot(*picture).InkBounds().width, 540) << "the lava spans the screen";

  // The program has ended, so a simulation in this process can open the data it saved.
  engine::Config config = test::Simulation::DefaultConfig();
  config.dataDir = folder_.path() / "data";
  const test::Simulation reader(config);
  EXPECT_EQ(Keys::energyMax.Get(), 5);
  EXPECT_TRUE(SecurePlayerPrefs::HasKey(TimeManager::GetKeyForDeviceTimeStamp("zvrn.kfs")));
}

TEST_F(ProgramTest, AHeadlessRunKeepsToTheUsersFoldersAndStartsNoSoundServer) {
  const fs::path home = folder_.path() / "home";
  fs::create_directory(home);
  // An empty XDG_DATA_HOME counts as unset, so the data has to land in .local/share under HOME.
  // Config or cache files of a sound server would show up there as well.
  ASSERT_EQ(Run("--headless --seconds 2", GAME_PROGRAM,
                "-u XDG_CONFIG_HOME -u XDG_RUNTIME_DIR -u XDG_CACHE_HOME XDG_DATA_HOME= HOME='" +
                    home.string() + "'"),
            0)
      << Output();
  std::vector<std::string> written;
  for (const auto& entry : fs::recursive_directory_iterator(home)) {
    // is_directory follows links, so without the first test a link to a folder would be passed
    // over.
    if (entry.is_symlink() || !entry.is_directory())
      written.push_back(fs::relative(entry.path(), home).string());
  }
  EXPECT_THAT(written, testing::ElementsAre(".local/share/cinderclimb/preferences.db"));
}

TEST_F(ProgramTest, AFailedStartSaysWhy) {
  // A plain file where a folder is needed makes file/data and file/title.png impossible to create.
  std::ofstream(folder_.path() / "file") << "not a folder";
  const std::pair<const char*, const char*> cases[] = {
      {"--fast", "unknown option \"--fast\""},
      {"--headless --seconds", "--seconds needs a value"},
      {"--headless --seconds 3s", "not \"3s\""},
      {"--headless --seconds -1", "not \"-1\""},
      {"--headless --seconds 1 --data-dir file/data", "cannot keep the saved game in file/data"},
      {"--headless --seconds 0.1 --data-dir data --screenshot file/title.png", "file/title.png"},
      {"--seconds 1 --data-dir data", "--headless"},  // there is no display
      {"--headless --show-stage first", "not \"first\""},
      {"--headless --show-stage -2", "not \"-2\""},
  };
  for (const auto& [arguments, message] : cases) {
    EXPECT_EQ(Run(arguments), 1) << arguments;
    EXPECT_THAT(Output(), HasSubstr(message));
  }
}

TEST_F(ProgramTest, AStageAndAnArcadeStartCanBeShownBuilt) {
  for (const char* shown : {"--show-stage 0", "--show-stage 400", "--show-arcade"}) {
    // The runs share maze.png, so a failed one has to end the test before an older picture is
    // judged.
    ASSERT_EQ(Run(std::string("--headless --seconds 1 --data-dir data --screenshot maze.png ") + shown), 0)
        << Output();
    EXPECT_EQ(Output(), "") << shown;
    const auto picture = engine::DecodePicture(files_.Text("maze").value());
    ASSERT_TRUE(picture);
    EXPECT_GT(test::Screenshot(*picture).InkBounds().height, 500) << shown;
  }
}

TEST_F(ProgramTest, AMissingOrEmptyLevelFileEndsTheLoadingWithAMessage) {
  const fs::path resources = folder_.path() / "Assets/Zvrn/Resources";
  fs::create_directories(resources);
  fs::copy(engine::Resources::DefaultRoot(), resources, fs::copy_options::recursive);
  fs::copy_file(GAME_PROGRAM, folder_.path() / "game");
  const fs::path stages = resources / "Maps/stages.bytes";
  const fs::path sections = resources / "Maps/sections.bytes";
  const auto empty = [](const fs::path& file) { std::ofstream{file}; };

  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { fs::remove(stages); }, "Maps/stages"},
      {[&] { empty(stages); }, "Maps/stages.bytes holds no usable stage"},
      {[&] {
         // The cases build on each other: the stages are removed, then replaced by an empty file.
         // Here they are restored over that file, so that the sections are the only fault left.
         fs::copy_file(engine::Resources::DefaultRoot() / "Maps/stages.bytes", stages,
                       fs::copy_options::overwrite_existing);
         empty(sections);
       },
       "Maps/sections.bytes holds 0 usable Begin"},
  };
  for (const auto& [damage, message] : cases) {
    damage();
    EXPECT_EQ(Run("--headless --seconds 6 --data-dir data", folder_.path() / "game"), 1) << message;
    EXPECT_THAT(Output(), HasSubstr(message));
  }
}

}  // namespace
}  // namespace game
