#include "engine/audio/audio.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/services/resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// OpenAL reads this once per process. With no driver left, the machine has no sound device.
[[maybe_unused]] const int kNoDrivers = setenv("ALSOFT_DRIVERS", "none", 1);

class AudioTest : public testing::Test {
 protected:
  void Launch(bool silent) {
    engine_.Provide<Audio>(engine_.Provide<Resources>(folder_.path()), Service<Time>(), silent);
  }

  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_.path() / name) << bytes;
  }

  static std::string Shipped(std::string_view path) {
    const auto bytes = Resources().Bytes(path).value();
    return {bytes.begin(), bytes.end()};
  }

  static AudioSource& Play(std::string_view path) {
    AudioSource& source = NewObject("speaker").AddComponent<AudioSource>();
    source.setClip(LoadAudioClip(path));
    source.Play();
    return source;
  }

  test::TempDir folder_;
  test::LogCapture log_;
  Engine engine_;
};

TEST(AudioOutput, ASilentOutputStartsNoSoundSystem) {
  // A fresh process, in which OpenAL has not yet chosen its drivers, and a home that shows what it wrote.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const test::TempDir home;
  const auto openSilently = [&] {
    unsetenv("ALSOFT_DRIVERS");
    setenv("HOME", home.path().c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    unsetenv("XDG_RUNTIME_DIR");
    const AudioOutput output(/*silent=*/true);
    std::_Exit(std::filesystem::is_empty(home.path()) ? 0 : 1);  // a sound server client leaves files here
  };
  EXPECT_EXIT(openSilently(), testing::ExitedWithCode(0), "");
}

TEST_F(AudioTest, WithoutASoundDeviceClipsStillPlayInTime) {
  Put("jingle.wav", Shipped("Audio/jingle_0"));
  Launch(/*silent=*/false);
  const AudioSource& source = Play("jingle");
  engine_.Step(1.25);
  EXPECT_NEAR(source.time(), 1.25f, 0.001f);
  EXPECT_EQ(source.clip(), LoadAudioClip("jingle"));
  EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("No sound device")));
}

TEST_F(AudioTest, AnUnusableFileIsANullClipAndOneError) {
  Put("empty.wav", "");
  Put("text.wav", "not a sound at all");
  Put("header.wav", Shipped("Audio/buy").substr(0, 30));
  // Cut in its first page: libsndfile 1.2 leaks on a cut in the later headers.
  Put("stub.ogg", Shipped("Audio/title_music").substr(0, 40));
  Launch(/*silent=*/true);
  for (const char* name : {"absent", "empty", "text", "header", "stub"}) {
    const test::LogCapture log;
    EXPECT_EQ(LoadAudioClip(name), nullptr) << name;
    EXPECT_EQ(LoadAudioClip(name), nullptr) << name;
    EXPECT_THAT(log.lines(), ElementsAre(HasSubstr(name)));
  }
}

TEST_F(AudioTest, MusicDamagedInTheMiddleIsReportedAndKeepsItsLength) {
  std::string music = Shipped("Audio/title_music");
  music.replace(music.size() / 2, music.size() / 4, music.size() / 4, 'x');
  Put("music.ogg", music);
  Launch(/*silent=*/true);
  const AudioSource& source = Play("music");
  ASSERT_NE(source.clip(), nullptr);
  engine_.Step(source.clip()->length() - 1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_THAT(log_.lines(), ElementsAre(HasSubstr("Damaged sound")));
}

}  // namespace
}  // namespace engine
