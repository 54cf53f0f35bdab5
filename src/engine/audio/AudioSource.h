#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

/// Plays one clip at a time, in real time. Without a sound device it keeps time just the same, in silence.
class AudioSource : public Component {
 public:
  void OnUpdate() override;
  void OnDisable() override { Stop(); }

  /// Starts `clip` from its beginning, with `loop` as it is now.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// False while paused, but true at pitch 0.
  bool IsPlaying() const { return mStarted && !mPaused; }
  /// Seconds into the clip.
  float Time() const { return mTime; }

  float Volume() const { return mVolume; }
  void SetVolume(float volume);
  float Pitch() const { return mPitch; }
  /// 0 holds the sound where it is, independently of `Pause`; anything else is the normal speed.
  void SetPitch(float pitch);

  AudioClipPtr clip;
  bool loop = false;

 private:
  bool IsAdvancing() const { return IsPlaying() && mPitch != 0; }
  void UpdateVoice() const;

  float mVolume = 1;
  float mPitch = 1;
  float mTime = 0;
  bool mStarted = false;
  bool mPaused = false;
};
