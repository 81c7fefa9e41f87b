/*
 * Checks how the sound controller shares its 16 audio sources: which one a new sound takes, when a
 * sound is silenced, and how pausing, stopping and muting treat loops and one-shots. Most tests
 * fill the sources with a known mix, call the controller and then compare the returned pointers,
 * which show exactly which source was chosen.
 */
#include "frontend/audio/sound_controller.h"

#include <gtest/gtest.h>

#include <set>

#include "data/data_manager.h"
#include "engine/audio/audio.h"
#include "frontend/audio/audio_clips_list.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::AudioSource;

class SoundControllerTest : public testing::Test {
 protected:
  SoundControllerTest() { Create(); }

  // Also used after a relaunch, to get a controller that reads the saved mute as it starts.
  void Create() {
    engine::NewObject("sound").AddComponent<SoundController>();
    short_ = engine::LoadAudioClip("Audio/popup");
    long_ = engine::LoadAudioClip("Audio/jingle_0");
  }

  static SoundController& sound() { return *SoundController::instance; }
  AudioSource* PlayOnce() { return sound().PlayAudioClip(long_, 1, 1, false); }
  AudioSource* PlayLoop() { return sound().PlayAudioClip(long_, 1, 1, true); }

  // Returns the sources in the order in which they were started, which the tests on reuse rely on.
  static std::vector<AudioSource*> PlayMany(const AudioClip* clip, int count, bool loop) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < count; ++i) sources.push_back(sound().PlayAudioClip(clip, 1, 1, loop));
    return sources;
  }

  test::Simulation simulation_;
  const AudioClip* short_ = nullptr;
  const AudioClip* long_ = nullptr;
};

TEST_F(SoundControllerTest, TakesTheLeastRecentlyUsedIdleSourceThenTheOldestOneShot) {
  AudioSource* loop = PlayLoop();
  const auto shots = PlayMany(long_, 15, false);
  EXPECT_EQ(std::set(shots.begin(), shots.end()).size(), 15u);

  // Stopped in the opposite order to how they were started. Source 4 is still taken first, since
  // its sound began earlier; with no idle source left, the oldest one-shots 0 and 1 are cut off.
  // The loop is older than all of them and is left alone.
  sound().StopAudioClip(shots[9]);
  sound().StopAudioClip(shots[4]);
  EXPECT_EQ(PlayMany(short_, 4, false), (std::vector{shots[4], shots[9], shots[0], shots[1]}));
  EXPECT_EQ(shots[0]->clip(), short_);
  EXPECT_TRUE(loop->isPlaying());
}

TEST_F(SoundControllerTest, PlaysNothingWithoutAClipOrWhileEverySourceLoops) {
  EXPECT_EQ(sound().PlayAudioClip(nullptr, 1, 1, false), nullptr);
  EXPECT_NE(PlayMany(long_, 16, true).back(), nullptr);
  AudioSource* none = PlayOnce();
  EXPECT_EQ(none, nullptr);
  // Stopping the null result of a refused sound must be harmless, so callers can pass it on
  // unchecked.
  sound().StopAudioClip(none);
}

TEST_F(SoundControllerTest, SilencesShortlyBeforeTheClipsLengthWhateverThePitchOrLoop) {
  // At half pitch the clip takes twice as long to play, yet it falls silent together with the
  // loop, because the time is taken from the clip's length alone.
  const AudioSource* slow = sound().PlayAudioClip(short_, 0.5f, 0.5f, false);
  const AudioSource* loop = sound().PlayAudioClip(short_, 1, 1, true);
  simulation_.Run(short_->length() - 0.1);
  EXPECT_FLOAT_EQ(slow->volume(), 0.4f);
  EXPECT_FLOAT_EQ(loop->volume(), 0.8f);

  // Three steps of 1/60 second, so the silence falls between 0.1 and 0.05 seconds before the
  // clip's length. Only the volume drops; both sources play on.
  simulation_.Step(3);
  EXPECT_EQ(slow->volume(), 0);
  EXPECT_EQ(loop->volume(), 0);
  simulation_.Run(0.25);
  EXPECT_TRUE(slow->isPlaying());
  EXPECT_TRUE(loop->isPlaying());
}

TEST_F(SoundControllerTest, AReusedSourceIsSilencedOnlyForItsNewSound) {
  // Fills all 16 sources, so the next sound has to take over the first. The silencing due for the
  // sound cut off there must not hit its successor.
  const auto earlier = PlayMany(short_, 16, false);
  const AudioSource* reused = PlayOnce();
  ASSERT_EQ(reused, earlier[0]);

  simulation_.Run(long_->length() - 0.1);
  EXPECT_FLOAT_EQ(reused->volume(), 0.8f);
  simulation_.Step(3);
  EXPECT_EQ(reused->volume(), 0);
}

TEST_F(SoundControllerTest, ANewSoundNeverTakesAPausedSource) {
  const auto paused = PlayMany(long_, 15, false);
  simulation_.Run(0.5);
  sound().PauseAllSounds();

  // The pause leaves a single source free, so the three clicks cut each other off on it. Once that
  // one is paused too, a new sound gets nothing.
  const auto clicks = PlayMany(short_, 3, false);
  ASSERT_NE(clicks[0], nullptr);
  EXPECT_EQ(clicks, std::vector(3, clicks[0]));
  sound().PauseAllSounds();
  EXPECT_EQ(PlayOnce(), nullptr);

  simulation_.Run(0.25);
  sound().ResumeAllSounds();
  for (const AudioSource* source : paused) {
    EXPECT_TRUE(source->isPlaying());
    // The second pause and the quarter second of waiting have not moved the earlier sounds from
    // where they were paused.
    EXPECT_NEAR(source->time(), 0.5f, 0.001f);
  }
}

TEST_F(SoundControllerTest, StopAllStopsExactlyWhatThePausePaused) {
  const auto paused = PlayMany(long_, 16, true);
  sound().PauseAllSounds();
  // Stopping a paused loop frees its source for the one-shot. That sound began after the pause, so
  // it is the only one to survive the stop.
  sound().StopAudioClip(paused[3]);
  const AudioSource* later = PlayOnce();
  ASSERT_EQ(later, paused[3]);

  sound().StopAllSounds();
  sound().ResumeAllSounds();
  for (const AudioSource* source : paused) {
    EXPECT_EQ(source->isPlaying(), source == later);
    EXPECT_FALSE(source->isPaused());
  }
}

TEST_F(SoundControllerTest, MutingPausesLoopsLetsOneShotsPlayOutAndSuspendsTheRunPause) {
  const AudioSource* loop = PlayLoop();
  const AudioSource* shot = PlayOnce();
  DataManager::Instance()->setMuteSound(true);
  EXPECT_EQ(PlayOnce(), nullptr);

  // While muted, these three calls change nothing: the loop stays paused by the mute, neither
  // stopped nor resumed, and comes back on unmuting.
  sound().PauseAllSounds();
  sound().ResumeAllSounds();
  sound().StopAllSounds();
  EXPECT_TRUE(loop->isPaused());
  EXPECT_TRUE(shot->isPlaying());

  DataManager::Instance()->setMuteSound(false);
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_NE(PlayOnce(), nullptr);
}

TEST_F(SoundControllerTest, StartsMutedWhenThePlayerLeftItSo) {
  DataManager::Instance()->setMuteSound(true);
  simulation_.Relaunch();
  Create();
  EXPECT_EQ(PlayOnce(), nullptr);
}

TEST_F(SoundControllerTest, PlaysFromAnObjectsListByIndexOrAtRandom) {
  engine::GameObject& logo = engine::NewObject("logo");
  EXPECT_EQ(sound().PlayAudioClip(logo, 0), nullptr);
  AudioClipsList& list = logo.AddComponent<AudioClipsList>();
  EXPECT_EQ(sound().PlayAudioClip(logo, -1), nullptr);

  list.audioClips = {short_, long_};
  EXPECT_EQ(sound().PlayAudioClip(logo, 1)->clip(), long_);
  EXPECT_EQ(sound().PlayAudioClip(logo, 2), nullptr);

  std::set<const AudioClip*> heard;
  // With two clips and an even choice, missing one in 64 draws is next to impossible. The draws
  // also exceed the 16 sources, so earlier sounds must give way for a source to be returned each
  // time.
  for (int i = 0; i < 64; ++i) heard.insert(sound().PlayAudioClip(logo, -1)->clip());
  EXPECT_EQ(heard, (std::set{short_, long_}));
}

}  // namespace
}  // namespace game
