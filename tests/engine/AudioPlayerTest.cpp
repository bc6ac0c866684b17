/*
 * Plays clips through AudioPlayer on a NullAudioBackend, which records what it is asked to do, and
 * checks volume, stopping, pausing and looping. A test reads a clip's voice from PlayedClips and
 * then asks the backend about that voice. Where two players share one backend, the test separates
 * what belongs to a player from what holds for the whole backend.
 */
#include "engine/AudioPlayer.h"

#include <gtest/gtest.h>

#include "engine/NullAudioBackend.h"

namespace Engine {
namespace {

std::shared_ptr<const AudioClip> Clip(std::string_view name) {
  // Tests tell clips apart by name; the data is just the four letters that open an Ogg page.
  return std::make_shared<AudioClip>(name, std::string("OggS", 4));
}

class AudioPlayerTest : public ::testing::Test {
 protected:
  // New for each test, so index 0 of PlayedClips is the test's own first clip.
  std::shared_ptr<NullAudioBackend> backend = std::make_shared<NullAudioBackend>();
};

TEST_F(AudioPlayerTest, PlaysEachClipOnceAtItsVolume) {
  AudioPlayer player(backend);
  player.SetVolume(0.5f);
  player.PlayOnce(Clip("click"));
  player.PlayOnce(Clip("win"), 0.5f);
  // A null clip is skipped and leaves no entry.
  player.PlayOnce(nullptr);
  ASSERT_EQ(backend->PlayedClips().size(), 2u);
  EXPECT_EQ(backend->PlayedClips()[0].clip, "click");
  EXPECT_FLOAT_EQ(backend->PlayedClips()[0].volume, 0.5f);
  EXPECT_EQ(backend->PlayedClips()[1].clip, "win");
  // The player's volume times the clip's own: 0.5 * 0.5.
  EXPECT_FLOAT_EQ(backend->PlayedClips()[1].volume, 0.25f);
}

TEST_F(AudioPlayerTest, VolumeIsClampedAndFollowedBySoundingClips) {
  AudioPlayer player(backend);
  player.PlayOnce(Clip("a"), 0.5f);
  const VoiceId voice = backend->PlayedClips()[0].voice;
  player.SetVolume(2);
  EXPECT_FLOAT_EQ(player.Volume(), 1);
  player.SetVolume(-1);
  EXPECT_FLOAT_EQ(player.Volume(), 0);
  EXPECT_FLOAT_EQ(*backend->VolumeOf(voice), 0);
  // The clip's own 0.5 survives the spell at zero: 0.8 * 0.5 gives 0.4.
  player.SetVolume(0.8f);
  EXPECT_FLOAT_EQ(*backend->VolumeOf(voice), 0.4f);
}

TEST_F(AudioPlayerTest, StopEndsOnlyThisPlayersClips) {
  AudioPlayer effects(backend), music(backend);
  effects.PlayOnce(Clip("a"));
  effects.PlayOnce(Clip("b"));
  music.PlayOnce(Clip("theme"));
  const VoiceId a = backend->PlayedClips()[0].voice, b = backend->PlayedClips()[1].voice;
  const VoiceId theme = backend->PlayedClips()[2].voice;
  backend->Finish(a);  // played through before the stop
  effects.Stop();
  // Clip a had already ended, so the stop reaches b alone, and a second Stop finds nothing more to
  // end.
  EXPECT_EQ(backend->Stopped(), (std::vector<VoiceId>{b}));
  EXPECT_TRUE(backend->IsSounding(theme));
  effects.Stop();
  EXPECT_EQ(backend->Stopped().size(), 1u);
}

TEST_F(AudioPlayerTest, DestroyedPlayerLeavesNothingSounding) {
  {
    AudioPlayer player(backend);
    player.PlayOnce(Clip("loop"));
  }
  // The backend outlives the player, so a voice left running would still sound here.
  EXPECT_FALSE(backend->IsSounding(backend->PlayedClips()[0].voice));
}

TEST_F(AudioPlayerTest, ALoopSoundsUntilStoppedAndPausingHoldsEveryClip) {
  AudioPlayer player(backend);
  player.PlayLoop(Clip("theme"));
  player.PlayOnce(Clip("click"));
  const VoiceId theme = backend->PlayedClips()[0].voice, click = backend->PlayedClips()[1].voice;
  EXPECT_TRUE(backend->PlayedClips()[0].loop);
  EXPECT_FALSE(backend->PlayedClips()[1].loop);
  player.Pause();
  EXPECT_TRUE(backend->IsPaused(theme));
  EXPECT_TRUE(backend->IsPaused(click));
  EXPECT_TRUE(player.IsPlaying());  // held, not ended
  player.Resume();
  EXPECT_FALSE(backend->IsPaused(theme));
  player.Stop();
  EXPECT_FALSE(player.IsPlaying());
}

TEST_F(AudioPlayerTest, OneLoopSoundsAtATime) {
  AudioPlayer music(backend), other(backend);
  music.PlayLoop(Clip("garden"));
  other.PlayLoop(Clip("night"));
  // The limit of one loop holds across players: starting "night" on one ends "garden" on the
  // other.
  EXPECT_FALSE(backend->IsSounding(backend->PlayedClips()[0].voice));
  EXPECT_TRUE(backend->IsSounding(backend->PlayedClips()[1].voice));
}

TEST(AudioBackend, NullBackendServesUntilOneIsInstalled) {
  auto mine = std::make_shared<NullAudioBackend>();
  IAudioBackend::Install(mine);
  // The temporary player is gone after this statement, but PlayedClips is a record of what was
  // started and keeps the entry.
  AudioPlayer(IAudioBackend::Current()).PlayOnce(Clip("x"));
  EXPECT_EQ(mine->PlayedClips().size(), 1u);
  // Installing null brings back a null backend, not a null pointer, so Current can still be used.
  IAudioBackend::Install(nullptr);
  EXPECT_NE(IAudioBackend::Current(), mine);
  EXPECT_TRUE(std::dynamic_pointer_cast<NullAudioBackend>(IAudioBackend::Current()));
}

}  // namespace
}  // namespace Engine
