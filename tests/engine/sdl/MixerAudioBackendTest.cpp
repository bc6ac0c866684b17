// Sound through SDL_mixer on SDL's "dummy" audio device, which plays in real
// time without speakers, and the fall-back when no device opens.
#include "engine/sdl/MixerAudioBackend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/AudioClip.h"
#include "engine/Log.h"
#include "engine/NullAudioBackend.h"

namespace Engine {
namespace {

// A mono 16-bit WAV of silence lasting `seconds`.
AudioClip Silence(float seconds) {
  // Each sample takes two bytes, so Silence(5) makes 110250 samples and 220500 bytes of data. A
  // fraction of a sample is cut off by the cast.
  const uint32_t rate = 22050, samples = static_cast<uint32_t>(seconds * rate), data = samples * 2;
  std::string wav;
  // Appends the low `bytes` bytes of value, lowest first, as WAV stores its numbers: put(22050, 4)
  // writes 22 56 00 00 in hex. The shifts make this independent of the machine's own byte order.
  auto put = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) wav.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  wav += "RIFF";
  // The RIFF size leaves out its own first 8 bytes: 4 for "WAVE", 24 for the format chunk and 8
  // for the data chunk's header make 36.
  put(36 + data, 4);
  wav += "WAVEfmt ";
  // In order: chunk length 16, PCM, one channel, sample rate, bytes per second, bytes per frame,
  // bits per sample. Going to stereo or another depth would change the last three together with
  // the data size.
  put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
  wav += "data";
  put(data, 4);
  wav.append(data, '\0');
  return AudioClip("silence", wav);
}

// Polls, because playback runs in real time apart from the test. The limit is only a ceiling: the
// wait stops as soon as the voice ends, and a voice still sounding at the limit gives false.
bool EndsWithin(const IAudioBackend& audio, VoiceId voice, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (audio.IsSounding(voice) && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return !audio.IsSounding(voice);
}

TEST(MixerAudioBackendTest, WithoutADeviceSoundIsOffWithOneLogLine) {
  // The driver is chosen before Open, which is where the device gets opened. The final 1
  // overwrites a value left by another test in the same process.
  setenv("SDL_AUDIODRIVER", "no-such-device", 1);
  LogCapture log;
  const auto audio = MixerAudioBackend::Open();
  EXPECT_TRUE(std::dynamic_pointer_cast<NullAudioBackend>(audio));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sound is off"));
}

TEST(MixerAudioBackendTest, VoicesSoundUntilTheyEndOrAreStopped) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto audio = MixerAudioBackend::Open();
  ASSERT_TRUE(std::dynamic_pointer_cast<MixerAudioBackend>(audio));
  // The long clip lasts 5 seconds, more than the 3 seconds allowed for the click to end, so the
  // music must still be sounding after that wait.
  const AudioClip shortClip = Silence(0.1f), longClip = Silence(5);
  const VoiceId music = audio->Play(longClip, 0.5f);
  const VoiceId click = audio->Play(shortClip, 1);
  EXPECT_NE(music, click);
  EXPECT_TRUE(audio->IsSounding(music));
  EXPECT_TRUE(audio->IsSounding(click));
  EXPECT_TRUE(EndsWithin(*audio, click, std::chrono::seconds(3)));
  EXPECT_TRUE(audio->IsSounding(music));
  audio->Stop(music);
  EXPECT_FALSE(audio->IsSounding(music));
  audio->Stop(music);  // again: nothing

  // More voices than channels at once: channels are added, none is cut short.
  std::vector<VoiceId> many;
  for (int i = 0; i < 40; ++i) many.push_back(audio->Play(longClip, 0.1f));
  for (VoiceId voice : many) EXPECT_TRUE(audio->IsSounding(voice));
  for (VoiceId voice : many) audio->Stop(voice);
}

TEST(MixerAudioBackendTest, AClipThatDoesNotDecodeGivesAVoiceThatNeverSounds) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto audio = MixerAudioBackend::Open();
  LogCapture log;
  // The explicit length 16 keeps the zero bytes; without it the string would end after the fifth
  // byte. What remains is a RIFF and WAVE header with no format or data chunk behind it.
  const VoiceId voice = audio->Play(AudioClip("broken", std::string("RIFF\x04\0\0\0WAVEjunk", 16)), 1);
  EXPECT_FALSE(audio->IsSounding(voice));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "broken"));
}

// The loop streams: it outlasts its clip, pausing holds it, a new loop ends
// it, and voices played once sound beside it.
TEST(MixerAudioBackendTest, ALoopOutlastsItsClipHoldsWhenPausedAndGivesWayToTheNext) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto audio = MixerAudioBackend::Open();
  ASSERT_TRUE(std::dynamic_pointer_cast<MixerAudioBackend>(audio));
  const AudioClip shortClip = Silence(0.05f);
  const VoiceId loop = audio->PlayLooping(shortClip, 1);
  const VoiceId once = audio->Play(shortClip, 1);
  EXPECT_TRUE(EndsWithin(*audio, once, std::chrono::seconds(3)));
  EXPECT_TRUE(audio->IsSounding(loop));
  audio->SetVolume(loop, 0.5f);
  audio->Pause(loop);
  // Twice the clip's 50 ms, so a paused loop that was wrongly taken as finished would show here.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(audio->IsSounding(loop));
  audio->Resume(loop);
  const VoiceId next = audio->PlayLooping(shortClip, 1);
  EXPECT_FALSE(audio->IsSounding(loop));
  EXPECT_TRUE(audio->IsSounding(next));
  audio->Stop(loop);  // ended already: nothing
  EXPECT_TRUE(audio->IsSounding(next));
  audio->Stop(next);
  EXPECT_FALSE(audio->IsSounding(next));
}

// The game's own sounds, as the generators wrote them, decode and sound.
TEST(MixerAudioBackendTest, TheGamesSoundFilesDecode) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto audio = MixerAudioBackend::Open();
  int files = 0;
  for (const char* folder : {"Sound", "Audio"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(GOMOKU_RES_DIR) / folder)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".ogg" && ext != ".wav") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const AudioClip clip(entry.path().stem().string(), std::string(std::istreambuf_iterator<char>(in), {}));
      for (const bool loop : {false, true}) {
        // Volume 0 still counts as sounding, so the check is about decoding and not about
        // loudness.
        const VoiceId voice = loop ? audio->PlayLooping(clip, 0) : audio->Play(clip, 0);
        EXPECT_TRUE(audio->IsSounding(voice)) << entry.path() << (loop ? " as a loop" : "");
        audio->Stop(voice);
      }
      ++files;
    }
  }
  // Without a minimum count, empty folders would let the test pass with nothing decoded.
  EXPECT_GE(files, 9);
}

}  // namespace
}  // namespace Engine
