/*
 * Keeps playback time itself and passes each change of state to the mixer, so timing does not
 * depend on a voice being available.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"

void AudioSource::OnUpdate() {
  if (!IsAdvancing() || !clip) return;
  mTime += Clock::UnscaledDeltaTime();
  if (mTime < clip->length) return;
  // A loop carries the overshoot over: 2.6 seconds into a 2.5 second clip becomes 0.1.
  mTime = loop ? mTime - clip->length : 0;
  mStarted = loop;
}

void AudioSource::Play() {
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  mStarted = true;
  Mixer::Instance->Start(this, *clip, loop);
  // The mixer starts a voice at volume 0; this makes it audible, or pauses it at pitch 0.
  UpdateVoice();
}

void AudioSource::Stop() {
  mStarted = false;
  mPaused = false;
  mTime = 0;
  Mixer::Instance->Stop(this);
}

void AudioSource::Pause() {
  mPaused = true;
  UpdateVoice();
}

void AudioSource::UnPause() {
  mPaused = false;
  UpdateVoice();
}

void AudioSource::SetVolume(float volume) {
  mVolume = Clamp01(volume);
  UpdateVoice();
}

void AudioSource::SetPitch(float pitch) {
  mPitch = pitch;
  UpdateVoice();
}

void AudioSource::UpdateVoice() const { Mixer::Instance->Adjust(this, mVolume, IsAdvancing()); }
