/*
 * Plays clips on a fixed set of SDL_mixer channels and remembers which source owns each one.
 * Sources are used only as keys and are never dereferenced. Without a device nothing gets an
 * owner, so Adjust and Stop find no voice and do nothing.
 */
#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForEver = -1;

}  // namespace

Mixer::~Mixer() {
  if (!mIsOpen) return;
  // Chunks are freed while the device is still open, since SDL_mixer must not be used on them
  // after closing.
  for (const auto& [file, samples] : mSamples) Mix_FreeChunk(samples);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Mixer::Open() {
  mIsOpen = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames) == 0;
  if (mIsOpen) {
    Mix_AllocateChannels(kVoices);
  } else {
    Log::Warning("playing without sound: {}", Mix_GetError());
  }
}

void Mixer::Start(const AudioSource* source, const AudioClip& clip, bool loop) {
  if (!mIsOpen) return;
  // Samples are cached by file; a failed load leaves null, so the next start tries again.
  Mix_Chunk*& samples = mSamples[clip.file];
  if (!samples) samples = Mix_LoadWAV(clip.file.c_str());
  const int voice = Mix_GroupAvailable(-1);
  // When all voices are busy the new sound is dropped instead of cutting another off.
  if (!samples || voice == kNoVoice) return;
  Mix_Volume(voice, 0);
  Mix_PlayChannel(voice, samples, loop ? kForEver : 0);
  // A voice that ends by itself keeps its owner until it is reused or stopped. AudioSource::Play
  // stops first, so a source never owns two.
  mOwners[voice] = source;
}

void Mixer::Adjust(const AudioSource* source, float volume, bool running) {
  const int voice = VoiceOf(source);
  if (voice == kNoVoice) return;
  if (running) {
    Mix_Resume(voice);
  } else {
    Mix_Pause(voice);
  }
  // Maps 0 to 1 onto SDL_mixer's 0 to 128, so 0.5 gives 64.
  Mix_Volume(voice, RoundToInt(volume * MIX_MAX_VOLUME));
}

void Mixer::Stop(const AudioSource* source) {
  const int voice = VoiceOf(source);
  if (voice == kNoVoice) return;
  Mix_HaltChannel(voice);
  mOwners[voice] = nullptr;
}

int Mixer::VoiceOf(const AudioSource* source) const {
  const auto owner = std::ranges::find(mOwners, source);
  return owner == mOwners.end() ? kNoVoice : static_cast<int>(owner - mOwners.begin());
}
