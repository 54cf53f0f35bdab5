#pragma once

#include <array>
#include <filesystem>
#include <map>

#include "engine/core/Singleton.h"

class AudioClip;
class AudioSource;
struct Mix_Chunk;

/// The sound device and its voices, one for each source that is sounding. Until it is opened it does nothing.
class Mixer {
 public:
  static inline Singleton<Mixer> Instance;

  Mixer() = default;
  Mixer(const Mixer&) = delete;
  ~Mixer();

  /// Having no device is only worth a warning.
  void Open();

  /// The voice is silent until it is adjusted. With all voices busy, the sound is dropped.
  void Start(const AudioSource* source, const AudioClip& clip, bool loop);
  void Adjust(const AudioSource* source, float volume, bool running);
  void Stop(const AudioSource* source);

 private:
  static constexpr int kVoices = 32;
  static constexpr int kNoVoice = -1;

  int VoiceOf(const AudioSource* source) const;

  bool mIsOpen = false;
  std::array<const AudioSource*, kVoices> mOwners{};
  std::map<std::filesystem::path, Mix_Chunk*> mSamples;
};
