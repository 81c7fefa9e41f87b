/*
 * Drives an AudioSource through playing, pausing, stopping, disabling and destruction, and checks
 * it by its position and by what OpenAL mixes. Positions follow simulated time multiplied by the
 * pitch, while Listen renders the output itself. Several checks need a jingle longer than 1.5 s
 * and no longer than 2 s.
 */
#include "engine/audio/audio_source.h"

#define AL_ALEXT_PROTOTYPES
#include <alext.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "engine/audio/audio.h"
#include "tests/support/simulation.h"

namespace engine {
namespace {

constexpr float kMillisecond = 0.001f;

class AudioSourceTest : public testing::Test {
 protected:
  AudioSourceTest() { source_.setClip(jingle_); }

  // The peak of what the output mixes next, once a change of volume has settled.
  static float Listen() {
    std::array<float, 1024> mix;
    // Both passes fill the same buffer, so only the second is judged. The size passed counts
    // frames, so the buffer fits a mono float output only. Rendering also moves playing sources
    // on.
    for (int pass = 0; pass < 2; ++pass) {
      alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), mix.data(), mix.size());
    }
    return *std::max_element(mix.begin(), mix.end());
  }

  void TearDown() override { EXPECT_EQ(alGetError(), AL_NO_ERROR); }

  test::Simulation simulation_;
  const AudioClip* jingle_ = LoadAudioClip("Audio/jingle_0");
  AudioSource& source_ = NewObject("speaker").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysAtItsPitchInUnscaledTimeAndThenStops) {
  // Halted game time must not halt the sound: at pitch 3, half a second still reaches 1.5 s of the
  // clip.
  Service<Time>().setTimeScale(0);
  for (const float pitch : {0.5f, 1.0f, 1.4f, 3.0f}) {
    SCOPED_TRACE(pitch);
    source_.setPitch(pitch);
    source_.Play();
    const double start = Service<Time>().unscaledTime();
    simulation_.Run(0.5);
    EXPECT_NEAR(source_.time(), 0.5f * pitch, kMillisecond);

    ASSERT_TRUE(simulation_.RunUntil([&] { return !source_.isPlaying(); }));
    EXPECT_NEAR(Service<Time>().unscaledTime() - start, jingle_->length() / pitch, 0.02);
    EXPECT_EQ(source_.time(), 0);
  }
}

TEST_F(AudioSourceTest, PlayingAgainStartsOverWhereverItWas) {
  const struct {
    const char* state;
    void (*leave)(AudioSource&);
  } cases[] = {{"playing", [](AudioSource&) {}},
               {"paused", [](AudioSource& source) { source.Pause(); }},
               {"stopped", [](AudioSource& source) { source.Stop(); }}};
  for (const auto& one : cases) {
    SCOPED_TRACE(one.state);
    source_.Play();
    simulation_.Run(0.3);
    one.leave(source_);
    source_.Play();
    simulation_.Run(0.1);
    // A source that merely went on or resumed would stand at 0.4 s.
    EXPECT_NEAR(source_.time(), 0.1f, kMillisecond);
    const double start = Service<Time>().unscaledTime() - 0.1;
    ASSERT_TRUE(simulation_.RunUntil([&] { return !source_.isPlaying(); }));
    EXPECT_NEAR(Service<Time>().unscaledTime() - start, jingle_->length(), 0.02);
  }
}

TEST_F(AudioSourceTest, VolumeScalesWhatIsHeard) {
  // Starting over each time puts the same samples under every volume, which makes the peaks
  // comparable.
  const auto peakAt = [&](float volume) {
    source_.Play();
    source_.setVolume(volume);
    return Listen();
  };
  const float full = peakAt(1);
  EXPECT_GT(full, 0.1f);
  EXPECT_NEAR(peakAt(0.25f), full / 4, 0.001f);
  // Volumes are clamped to 0 and 1, so 7 sounds like 1 and -1 reads back as 0.
  EXPECT_EQ(peakAt(7), full);
  EXPECT_EQ(peakAt(-1), 0);
  EXPECT_EQ(source_.volume(), 0);
}

TEST_F(AudioSourceTest, LoopsUntilTheFlagIsCleared) {
  source_.setLoop(true);
  source_.Play();
  simulation_.Run(4);
  // Two rounds are complete and the third is under way; with the flag cleared it ends within the
  // next 2 s.
  EXPECT_NEAR(source_.time(), 4 - 2 * jingle_->length(), kMillisecond);

  source_.setLoop(false);
  simulation_.Run(2);
  EXPECT_FALSE(source_.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndOnlyAPausedSourceResumes) {
  source_.Play();
  simulation_.Run(0.5);
  source_.Pause();
  simulation_.Run(3);
  EXPECT_FALSE(source_.isPlaying());
  EXPECT_TRUE(source_.isPaused());

  source_.Resume();
  simulation_.Run(0.25);
  // Resuming a playing source changes nothing: 0.5 s before the pause and 0.25 s after it give
  // 0.75 s.
  source_.Resume();
  EXPECT_NEAR(source_.time(), 0.75f, kMillisecond);

  source_.Pause();
  source_.Play();
  EXPECT_EQ(source_.time(), 0);

  source_.Stop();
  // A stopped source does not become paused, so Resume has nothing to start.
  source_.Pause();
  source_.Resume();
  EXPECT_FALSE(source_.isPlaying());
}

TEST_F(AudioSourceTest, ThePositionCanBeSetInEveryState) {
  source_.setTime(1);
  EXPECT_EQ(source_.time(), 1);
  source_.Play();
  simulation_.Run(0.1);
  EXPECT_NEAR(source_.time(), 1.1f, kMillisecond);

  source_.setTime(0.2f);
  simulation_.Run(0.1);
  EXPECT_NEAR(source_.time(), 0.3f, kMillisecond);

  source_.Pause();
  source_.setTime(1.5f);
  source_.Resume();
  EXPECT_NEAR(source_.time(), 1.5f, kMillisecond);

  for (const float outside : {-1.0f, jingle_->length(), 1e9f}) {
    // Set to 1 first, so that the 0 must come from the next call. The clip's length itself already
    // counts as outside.
    source_.setTime(1);
    source_.setTime(outside);
    EXPECT_EQ(source_.time(), 0) << outside;
  }
}

TEST_F(AudioSourceTest, AnotherClipTakesThePlaceOfAPausedOne) {
  source_.Play();
  source_.Pause();
  source_.setClip(LoadAudioClip("Audio/button_down"));
  source_.Play();
  EXPECT_TRUE(source_.isPlaying());
  // Long enough for the new clip but too short for the jingle, so this also tells which one
  // played.
  simulation_.Run(0.5);
  EXPECT_FALSE(source_.isPlaying());

  source_.setClip(nullptr);
  source_.Play();
  EXPECT_FALSE(source_.isPlaying());
}

TEST_F(AudioSourceTest, IsSilentWhileDisabledAndOnceDestroyed) {
  source_.setPitch(2);
  source_.Play();
  source_.setEnabled(false);
  // Play on a disabled source is dropped, not kept until the source is enabled again.
  source_.Play();
  EXPECT_EQ(Listen(), 0);

  source_.setEnabled(true);
  EXPECT_FALSE(source_.isPlaying());
  source_.Play();
  simulation_.Run(0.25);
  EXPECT_NEAR(source_.time(), 0.5f, kMillisecond);

  Destroy(source_.gameObject());
  simulation_.Step();
  EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioSourceTest, ACopyKeepsTheSettingsAndPlaysOnItsOwn) {
  source_.setPitch(2);
  source_.Play();
  simulation_.Run(0.25);
  AudioSource& copy = *Instantiate(source_.gameObject()).GetComponent<AudioSource>();
  EXPECT_FALSE(copy.isPlaying());

  copy.Play();
  simulation_.Run(0.25);
  EXPECT_NEAR(copy.time(), 0.5f, kMillisecond);
  copy.setEnabled(false);
  // The original has run for 0.5 s at pitch 2, untouched by the copy being disabled.
  EXPECT_NEAR(source_.time(), 1, kMillisecond);
}

TEST_F(AudioSourceTest, MusicIsWholeHoweverSoonAfterLoadingItPlays) {
  std::vector<float> peaks;
  for (const int frames : {0, 10, 200}) {
    // The fixture's source and clip belong to the launch before, so the test makes its own.
    simulation_.Relaunch();
    AudioSource& source = NewObject("music").AddComponent<AudioSource>();
    source.setClip(LoadAudioClip("Audio/title_music"));
    simulation_.Step(frames);
    // The last second is what would be lacking if the clip were still being decoded as it starts.
    // The first peak is also checked against 0.05, as three equal silences would pass the
    // comparison.
    source.setTime(source.clip()->length() - 1);
    source.Play();
    peaks.push_back(Listen());
  }
  EXPECT_GT(peaks[0], 0.05f);
  EXPECT_EQ(peaks, std::vector(3, peaks[0]));
}

}  // namespace
}  // namespace engine
