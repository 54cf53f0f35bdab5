/*
 * Plays music through one source on the manager's own node and effects through short-lived child
 * nodes. A child is named after its clip, and that name is how duplicates are detected and a sound
 * is found again to be stopped. `OnCreate` must run before `Init`, which already uses the music
 * source. The switches live in memory after `Init`; changing one reaches the store only through
 * `SetMusicVoice`.
 */
#include "ui/AudioManager.h"

#include <strings.h>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Store.h"
#include "ui/ResourceManager.h"

namespace {

/// Anything but a clear "false" counts as on.
bool ReadSwitch(const char* key) { return strcasecmp(Store::GetString(key).c_str(), "false") != 0; }
void WriteSwitch(const char* key, bool on) { Store::SetString(key, on ? "True" : "False"); }

// Built from the clip's name, not its path, so two clips of the same name in different folders
// count as one sound.
std::string PlayerName(const AudioClip& clip) { return "Sound_" + clip.name; }

AudioClipPtr LoadClipOrWarn(const std::string& audioPath) {
  AudioClipPtr clip = ResourceManager::Instance->LoadClip(audioPath);
  if (!clip) Log::Warning("Clip not found:" + audioPath);
  return clip;
}

}  // namespace

void AudioManager::OnCreate() {
  Instance = this;
  mBgmAudioSource = GetNode()->GetOrAddComponent<AudioSource>();
}

void AudioManager::OnStart() { Init(); }

bool AudioManager::Init() {
  SetBgmEnable(ReadSwitch(SAVE_KEY_GAME_BGM));
  mSoundEnable = ReadSwitch(SAVE_KEY_GAME_SOUND);
  return true;
}

void AudioManager::SetMusicVoice() const {
  WriteSwitch(SAVE_KEY_GAME_BGM, mBgmEnable);
  WriteSwitch(SAVE_KEY_GAME_SOUND, mSoundEnable);
}

// Pitch 0 holds the music in place instead of stopping it. `PlayBgMusic` leaves the pitch alone,
// so a track started while the switch is off waits at its beginning.
void AudioManager::SetBgmEnable(bool enable) {
  mBgmEnable = enable;
  mBgmAudioSource->SetPitch(enable ? 1 : 0);
}

void AudioManager::PlayBgMusic(const std::string& audioPath, bool loop, float volume) {
  if (audioPath.empty()) return;
  // Stopping comes before loading: a path that fails to load ends in silence, while an empty path
  // leaves the old music playing.
  StopBgMusic();
  const AudioClipPtr clip = LoadClipOrWarn(audioPath);
  if (!clip) return;
  mBgmAudioSource->clip = clip;
  mBgmAudioSource->SetVolume(volume);
  mBgmAudioSource->loop = loop;
  mBgmAudioSource->Play();
}

void AudioManager::StopBgMusic() { mBgmAudioSource->Stop(); }
void AudioManager::PauseMusic() { mBgmAudioSource->Pause(); }
void AudioManager::ResumePause() { mBgmAudioSource->UnPause(); }

void AudioManager::PlaySound(const std::string& audioPath, bool isDuplicate, float volume) {
  if (!mSoundEnable || audioPath.empty()) return;
  const AudioClipPtr clip = LoadClipOrWarn(audioPath);
  // The clip has to be loaded before this check, since the player's name comes from it.
  if (!clip || (!isDuplicate && HasDuplicateSound(PlayerName(*clip)))) return;
  StartPlayer(clip, volume);
}

void AudioManager::PlaySound(const AudioClipPtr& audioClip) {
  if (mSoundEnable && audioClip) StartPlayer(audioClip, 1);
}

void AudioManager::StartPlayer(const AudioClipPtr& clip, float volume) {
  Node* player = Node::Create(PlayerName(*clip), GetNode());
  auto* source = player->AddComponent<AudioSource>();
  source->clip = clip;
  source->SetVolume(volume);
  source->Play();
  player->DestroyAfter(clip->length);
}

void AudioManager::PlayDefaultClickSound() { PlaySound("Sound/defaultButton"); }

// Loads the clip just to learn its player's name. A missing clip or player is passed over without
// a warning.
void AudioManager::StopSound(const std::string& audioPath) {
  const AudioClipPtr clip = ResourceManager::Instance->LoadClip(audioPath);
  if (const Node* player = clip ? GetNode()->FindChild(PlayerName(*clip)) : nullptr) {
    player->GetComponent<AudioSource>()->Stop();
  }
}

bool AudioManager::HasDuplicateSound(const std::string& soundName) const {
  return GetNode()->FindChild(soundName) != nullptr;
}

void PlayClickSound() {
  if (AudioManager::Instance) AudioManager::Instance->PlayDefaultClickSound();
}
