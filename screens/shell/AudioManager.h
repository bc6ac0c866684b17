#pragma once
// The sound root of the menu scene: the music, effects and voice players and
// the music list. Each player keeps its own stored volume, so silencing the
// music leaves the effects alone.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "screens/shell/AudioPlayer.h"
#include "ui/stack/Singleton.h"

namespace Shell {

class AudioManager : public Singleton<AudioManager> {
 public:
  Engine::Ref<AudioPlayer> MusicPlayer, SfxPlayer, VoicePlayer;
  // Resource paths of the music clips.
  std::vector<std::string> MusicList;
  // The music was playing when a video advert began.
  bool musicIsOn = false;

  // The sound root of the template "Sound/AudioManager", made by the menu
  // scene as one of its root objects (so a restart rebuilds it).
  static AudioManager* Create();

  // One entry of the music list, at random, on the music player.
  void PlayRandomMusic();
  // Around a video advert: the music pauses and continues after it.
  void VideoPlayStart();
  void VideoPlayCancel();
};

}  // namespace Shell
