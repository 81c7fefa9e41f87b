/*
 * Drives the music controller through simulated frames and checks the volume and position of its
 * audio source when fades, playback shifts, muting and a stopped time scale meet. The fixture
 * gives each test a new controller that has already had one frame. Muting goes through the
 * player's saved setting, so the controller has to notice it by itself.
 */
#include "frontend/audio/music_controller.h"

#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "engine/audio/audio.h"
#include "tests/support/simulation.h"

namespace game {
namespace {

constexpr float kPhysicsStep = 0.021f;

class MusicControllerTest : public testing::Test {
 protected:
  MusicControllerTest() { Create(); }

  // Called again after a relaunch, which gives a test a controller that starts with the mute
  // already saved.
  void Create() {
    engine::NewObject("music").AddComponent<MusicController>();
    clip_ = engine::LoadAudioClip("Audio/title_music");
    simulation_.Step();
  }

  static MusicController& music() { return *MusicController::instance; }
  static const engine::AudioSource& source() { return music().aSource(); }
  static void Mute(bool mute) { DataManager::Instance()->setMuteMusic(mute); }

  test::Simulation simulation_;
  const engine::AudioClip* clip_ = nullptr;
};

TEST_F(MusicControllerTest, FadesInToItsLevelAndOutToSilenceWhilePlayingOn) {
  music().FadeAudioClipIn(clip_, 2, 0);
  simulation_.Step(59);  // the call took the first step
  EXPECT_NEAR(source().volume(), 0.4f, 0.001f);
  simulation_.Run(1.5);
  EXPECT_FLOAT_EQ(source().volume(), 0.8f);

  music().FadeMusicOut(0);
  EXPECT_FLOAT_EQ(source().volume(), 0.8f);

  // A fade of zero seconds left the volume alone. This one begins at 0.64, not at the 0.8 heard
  // before, and the call itself takes the first of its 60 steps, which leaves 59/60.
  music().FadeMusicOut(1);
  EXPECT_NEAR(source().volume(), 0.64f * 59 / 60, 0.001f);
  // Runs past the end of the clip: the source goes on looping in silence, because a finished fade
  // does not stop it.
  simulation_.Run(clip_->length());
  EXPECT_EQ(source().volume(), 0);
  EXPECT_TRUE(source().isPlaying());
}

TEST_F(MusicControllerTest, TheShiftWrapsAroundTheClip) {
  const float length = clip_->length();
  // Shifts wrap by the clip's length, so 2.5 lengths start in the middle and one whole length at
  // 0, while a negative shift counts as 0.
  const std::pair<float, float> cases[] = {{10, 10}, {2.5f * length, length / 2}, {length, 0}, {-3, 0}};
  for (const auto& [shift, position] : cases) {
    music().FadeAudioClipIn(clip_, 1, shift);
    simulation_.Run(0.5);
    EXPECT_NEAR(music().musicPlaybackShift(), position + 0.5f, 0.001f) << shift;
  }
}

TEST_F(MusicControllerTest, UnmutingResumesWhereTheMusicWouldBeInGameTime) {
  music().FadeAudioClipIn(clip_, 1, 30);
  simulation_.Run(2);
  Mute(true);
  EXPECT_FALSE(source().isPlaying());
  simulation_.Run(10);
  engine::Service<engine::Time>().setTimeScale(0);
  simulation_.Run(5);

  // A shift of 30, 2 seconds heard and 10 muted make 42, which wraps once; the 5 seconds at time
  // scale 0 do not count. The second round raises the event for music that already plays, which
  // must not move it.
  for (const char* unmuting : {"muted music", "music that is playing"}) {
    DataManager::OnMusicMute.Raise(false);
    EXPECT_TRUE(source().isPlaying()) << unmuting;
    EXPECT_NEAR(music().musicPlaybackShift(), 42 - clip_->length(), kPhysicsStep) << unmuting;
  }
}

TEST_F(MusicControllerTest, AFadeInOnAMutedLaunchIsHeardFromUnmutingOn) {
  Mute(true);
  simulation_.Relaunch();
  Create();
  simulation_.Run(3);
  music().FadeAudioClipIn(clip_, 2, 5);
  simulation_.Run(30);
  EXPECT_FALSE(source().isPlaying());

  Mute(false);
  EXPECT_TRUE(source().isPlaying());
  // The position counts the 30 seconds since the fade-in was asked for, without its shift of 5.
  // The two second fade is long over by then, hence the full volume.
  EXPECT_NEAR(music().musicPlaybackShift(), 30, kPhysicsStep);
  EXPECT_FLOAT_EQ(source().volume(), 0.8f);
}

// Leaving the title fades its music out; a player who mutes then and unmutes on the hub hears the hub's.
TEST_F(MusicControllerTest, NewMusicStartedWhileMutedIsHeardAtItsVolumeOnUnmuting) {
  for (const double fadeOutSeconds : {0.5, 5.0}) {  // over, and still running when muted
    music().FadeAudioClipIn(clip_, 0.1f, 0);
    simulation_.Run(1);
    music().FadeMusicOut(static_cast<float>(fadeOutSeconds));
    simulation_.Run(0.6);
    Mute(true);
    // This fade-in has to replace whatever the fade-out left, a volume of 0 or one still sinking,
    // although nothing can be heard yet.
    music().FadeAudioClipIn(clip_, 1, 0);
    simulation_.Run(1);
    Mute(false);
    simulation_.Run(1);
    EXPECT_TRUE(source().isPlaying()) << fadeOutSeconds;
    EXPECT_FLOAT_EQ(source().volume(), 0.8f) << fadeOutSeconds;
  }
}

TEST_F(MusicControllerTest, UnmutingStartsNothingAfterAFadeOutOrWithoutAClip) {
  music().FadeAudioClipIn(clip_, 1, 0);
  Mute(true);
  // A fade-out during the mute cancels the resume that unmuting would otherwise bring.
  music().FadeMusicOut(1);
  Mute(false);
  EXPECT_FALSE(source().isPlaying());

  music().FadeAudioClipIn(nullptr, 1, 5);
  Mute(true);
  Mute(false);
  EXPECT_FALSE(source().isPlaying());
}

}  // namespace
}  // namespace game
