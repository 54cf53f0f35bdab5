#pragma once

#include <string>

#include "engine/core/Component.h"

class AudioClip;
class AudioSource;

/// Plays the music and the sound effects, under the player's two switches.
class AudioManager : public Component {
 public:
  static constexpr const char* SAVE_KEY_GAME_BGM = "SAVE_KEY_GAME_BGM";
  static constexpr const char* SAVE_KEY_GAME_SOUND = "SAVE_KEY_GAME_SOUND";
  static inline Ref<AudioManager> Instance;

  /// Reads both switches from the store.
  bool Init();
  /// Stores both switches.
  void SetMusicVoice() const;
  bool GetBgmEnable() const { return mBgmEnable; }
  /// Music that is switched off keeps its place.
  void SetBgmEnable(bool enable);

  void PlayBgMusic(const std::string& audioPath, bool loop = true, float volume = 1);
  void StopBgMusic();
  void PauseMusic();
  void ResumePause();

  /// Without `isDuplicate`, a sound that is still playing is not started again.
  void PlaySound(const std::string& audioPath, bool isDuplicate = true, float volume = 1);
  void PlaySound(const std::shared_ptr<const AudioClip>& audioClip);
  void PlayDefaultClickSound();
  void StopSound(const std::string& audioPath);
  bool HasDuplicateSound(const std::string& soundName) const;

  void OnCreate() override;
  void OnStart() override;

  bool mSoundEnable = true;

 private:
  /// Plays the clip on a child node that lasts as long as the clip.
  void StartPlayer(const std::shared_ptr<const AudioClip>& clip, float volume);

  Ref<AudioSource> mBgmAudioSource;
  bool mBgmEnable = true;
};

/// The default click, which every button's handler plays. Silent in a scene without the audio manager.
void PlayClickSound();
