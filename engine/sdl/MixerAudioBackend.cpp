/*
 * Plays sounds through SDL_mixer in two ways: Play puts a decoded chunk on a free channel, and
 * PlayLooping streams one clip as the mixer's music. voices_ holds the channel and chunk of each
 * voice, and channelVoice_ the last voice of each channel, so an old id cannot act on a channel
 * that has since been reused. Chunks of ended voices stay in memory until the Sweep of the next
 * Play or Stop.
 */
#include "engine/sdl/MixerAudioBackend.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/NullAudioBackend.h"

namespace Engine {

namespace {
constexpr int kChannels = 16;

int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

// The device and the channels are set up here and not in the constructor, while the destructor
// closes them.
std::shared_ptr<IAudioBackend> MixerAudioBackend::Open() {
  const bool opened = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
  if (!opened) {
    Log::Warning(std::string("No audio device (") + SDL_GetError() + "): sound is off.");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return std::make_shared<NullAudioBackend>();
  }
  Mix_Init(MIX_INIT_OGG);
  Mix_AllocateChannels(kChannels);
  return std::make_shared<MixerAudioBackend>();
}

MixerAudioBackend::~MixerAudioBackend() {
  EndStream();
  // Halts the channels before their chunks are freed, as the mixer reads from a chunk while it
  // sounds.
  Mix_HaltChannel(-1);
  for (auto& [id, voice] : voices_) Mix_FreeChunk(voice.chunk);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Returns a fresh id even when nothing could be played; that id has no entry in voices_, so later
// calls find no sounding voice for it.
VoiceId MixerAudioBackend::Play(const AudioClip& clip, float volume) {
  Sweep();
  const VoiceId id = next_++;
  // The clip's bytes are needed just for the load, which decodes them whole. The argument 1 below
  // makes the load close the reader.
  SDL_RWops* bytes = SDL_RWFromConstMem(clip.Bytes().data(), static_cast<int>(clip.Bytes().size()));
  Mix_Chunk* chunk = bytes ? Mix_LoadWAV_RW(bytes, 1) : nullptr;
  if (!chunk) {
    Log::Warning("cannot decode the sound " + clip.Name() + ": " + Mix_GetError());
    return id;
  }
  const int channel = Mix_PlayChannel(FreeChannel(), chunk, 0);
  if (channel < 0) {
    Mix_FreeChunk(chunk);
    return id;
  }
  Mix_Volume(channel, MixerVolume(volume));
  voices_[id] = {channel, chunk};
  // New slots hold 0, which stands for no voice, since ids start at 1.
  if (channelVoice_.size() <= static_cast<size_t>(channel)) channelVoice_.resize(static_cast<size_t>(channel) + 1);
  channelVoice_[static_cast<size_t>(channel)] = id;
  return id;
}

VoiceId MixerAudioBackend::PlayLooping(const AudioClip& clip, float volume) {
  EndStream();
  const VoiceId id = next_++;
  // The music reads these bytes as it plays, so they stay in stream_ until the music has been
  // freed.
  stream_.bytes = clip.Bytes();
  SDL_RWops* bytes = SDL_RWFromConstMem(stream_.bytes.data(), static_cast<int>(stream_.bytes.size()));
  stream_.music = bytes ? Mix_LoadMUS_RW(bytes, 1) : nullptr;
  if (!stream_.music || Mix_PlayMusic(stream_.music, -1) != 0) {
    Log::Warning("cannot stream the sound " + clip.Name() + ": " + Mix_GetError());
    EndStream();
    return id;
  }
  Mix_VolumeMusic(MixerVolume(volume));
  // Set only once the loop plays; until then the id is 0, which IsStream rejects.
  stream_.id = id;
  return id;
}

void MixerAudioBackend::EndStream() {
  if (stream_.music) {
    Mix_HaltMusic();
    Mix_FreeMusic(stream_.music);
  }
  // Comes after the music is freed, because it also drops the bytes the music reads from.
  stream_ = {};
}

// A free channel, adding channels when every one is busy.
int MixerAudioBackend::FreeChannel() {
  // The argument -1 only asks for the count. With all 16 channels busy, the count becomes 32 and
  // channel 16, the first new one, is returned.
  const int count = Mix_AllocateChannels(-1);
  for (int channel = 0; channel < count; ++channel)
    if (!Mix_Playing(channel)) return channel;
  Mix_AllocateChannels(count * 2);
  return count;
}

bool MixerAudioBackend::IsSounding(VoiceId voice) const {
  if (IsStream(voice)) return Mix_PlayingMusic() || Mix_PausedMusic();
  const auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  const auto channel = static_cast<size_t>(it->second.channel);
  // Mix_Playing also holds for a paused channel, so Sweep keeps a paused voice and Resume can
  // still find it.
  return channel < channelVoice_.size() && channelVoice_[channel] == voice && Mix_Playing(it->second.channel);
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
  if (IsStream(voice)) Mix_VolumeMusic(MixerVolume(volume));
  else if (IsSounding(voice)) Mix_Volume(voices_.at(voice).channel, MixerVolume(volume));
}

void MixerAudioBackend::Pause(VoiceId voice) {
  if (IsStream(voice)) Mix_PauseMusic();
  else if (IsSounding(voice)) Mix_Pause(voices_.at(voice).channel);
}

void MixerAudioBackend::Resume(VoiceId voice) {
  if (IsStream(voice)) Mix_ResumeMusic();
  else if (IsSounding(voice)) Mix_Resume(voices_.at(voice).channel);
}

void MixerAudioBackend::Stop(VoiceId voice) {
  if (IsStream(voice)) EndStream();
  else if (IsSounding(voice)) Mix_HaltChannel(voices_.at(voice).channel);
  // The halted voice now counts as ended, so its chunk is freed here.
  Sweep();
}

void MixerAudioBackend::Sweep() {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (IsSounding(it->first)) {
      ++it;
      continue;
    }
    Mix_FreeChunk(it->second.chunk);
    it = voices_.erase(it);
  }
}

}  // namespace Engine
