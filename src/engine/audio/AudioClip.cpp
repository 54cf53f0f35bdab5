/*
 * Finds a clip's WAV file and measures its length once, then shares the same clip object with
 * later callers.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <fmt/core.h>

#include <map>

#include "engine/core/Singleton.h"
#include "engine/scene/Resources.h"

namespace {

Singleton<std::map<std::string, AudioClipPtr>> loadedClips;

float MeasureSeconds(const std::filesystem::path& file) {
  SDL_AudioSpec format{};
  Uint8* samples = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), SDL_GetError()));
  }
  // Only the byte count matters here; the mixer loads the samples itself for playback.
  SDL_FreeWAV(samples);
  // For 16-bit stereo at 44100 Hz this is 44100 * 2 * 16 / 8 = 176400, so 352800 bytes last 2
  // seconds.
  const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / CHAR_BIT;
  return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& path) {
  if (const auto known = loadedClips->find(path); known != loadedClips->end()) return known->second;
  const auto file = Resources::Locate(path + ".wav");
  // A miss is not stored, so the next call looks again.
  if (!file) return nullptr;
  return (*loadedClips)[path] = std::make_shared<AudioClip>(file->stem(), MeasureSeconds(*file), *file);
}
