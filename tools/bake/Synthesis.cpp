/*
 * Renders a sound from its tracks and sweeps and returns it as WAV content by way of the cache.
 * Each track is played by a FluidSynth instance of its own and each sweep is computed frame by
 * frame; both fill stereo buffers of the same size, which are normalised and added to one mix. The
 * mix is then either folded onto itself as a loop or trimmed at its end, and is scaled to the
 * wanted peak only while it is encoded.
 */
#include "tools/bake/Synthesis.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <random>

namespace bake {
namespace {

/// Change this whenever the same score would sound different, so that cached sounds are not reused.
constexpr const char* kFormatVersion = "sound 2";
constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
/// Room for the last notes to ring out.
constexpr double kTailSeconds = 3;
// A share of the peak, about -48 dB: a mix that peaks at 0.5 is cut where it falls below 0.002.
constexpr float kSilence = 0.004f;
/// The synthesiser's output is never quite zero.
constexpr float kNoiseFloor = 1e-5f;
constexpr double kFadeSeconds = 0.02;

constexpr int kDrumBank = 128;
constexpr int kPanController = 10;
constexpr int kReverbController = 91;
constexpr int kLargestMidiValue = 127;
constexpr int kPlainVelocity = 88;
constexpr int kAccentVelocity = 118;

/// Left and right in turn.
using Samples = std::vector<float>;

size_t FramesIn(double seconds) { return std::lround(seconds * kSampleRate); }
int MidiValue(double share) { return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * kLargestMidiValue)); }

float Peak(const Samples& samples) {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// Velocity 0 ends a note.
struct KeyEvent {
  // The order of the members is the sort order. At the same frame velocity 0 comes first, so a key
  // is released before it is struck again.
  size_t frame;
  int velocity;
  int key;

  auto operator<=>(const KeyEvent&) const = default;
};

std::vector<KeyEvent> KeyEvents(const Track& track) {
  std::vector<KeyEvent> events;
  for (auto note = track.notes.begin(); note != track.notes.end(); ++note) {
    // A held note must end before its key is struck again, or its end would silence the new note.
    const auto again = std::ranges::find(note + 1, track.notes.end(), note->key, &Note::key);
    // A note from 1 s to 3 s whose key returns at 2.5 s ends at 2.5 s. The search only looks
    // further down the list, so it relies on the notes of a key being in order of start.
    const double end = std::min(note->start + note->length, again == track.notes.end() ? INFINITY : again->start);
    events.push_back({FramesIn(note->start), note->accented ? kAccentVelocity : kPlainVelocity, note->key});
    events.push_back({FramesIn(end), 0, note->key});
  }
  std::ranges::sort(events);
  return events;
}

Samples PlayTrack(const Track& track, double room, size_t frames) {
  // Declared before the synthesiser so that it is destroyed after it, since the synthesiser still
  // uses its settings.
  const std::shared_ptr<fluid_settings_t> settings(new_fluid_settings(), delete_fluid_settings);
  fluid_settings_setnum(settings.get(), "synth.sample-rate", kSampleRate);
  fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
  fluid_settings_setint(settings.get(), "synth.lock-memory", 0);
  // The room acts twice: here it sets the size of the reverb, and below how much of the channel is
  // sent to it.
  fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.8 * std::clamp(room, 0.0, 1.0));
  const std::shared_ptr<fluid_synth_t> owner(new_fluid_synth(settings.get()), delete_fluid_synth);
  fluid_synth_t* synth = owner.get();
  const int font = fluid_synth_sfload(synth, INKCLAW_SOUND_FONT, 0);
  if (font == FLUID_FAILED) throw std::runtime_error("cannot load " INKCLAW_SOUND_FONT);
  const bool isKit = track.program == Track::kDrumKit;
  // Track::kDrumKit is not a valid program number, so a kit is selected as program 0 of the
  // percussion bank instead.
  fluid_synth_program_select(synth, 0, font, isKit ? kDrumBank : 0, isKit ? 0 : track.program);
  // Pan runs from -1 to 1. The middle, 0, becomes a share of 0.5 and rounds to 64, the MIDI
  // centre.
  fluid_synth_cc(synth, 0, kPanController, MidiValue((track.pan + 1) / 2));
  fluid_synth_cc(synth, 0, kReverbController, MidiValue(room));

  Samples samples(frames * kChannels);
  size_t done = 0;
  // Renders from where the last call stopped up to the given frame, so each event is sent between
  // the sound before it and the sound after it. Both channels go into one buffer, at offsets 0 and
  // 1 with a step of 2.
  const auto playUpTo = [&](size_t frame) {
    float* out = samples.data() + done * kChannels;
    fluid_synth_write_float(synth, static_cast<int>(frame - done), out, 0, kChannels, out, 1, kChannels);
    done = frame;
  };
  for (const KeyEvent& event : KeyEvents(track)) {
    // Capped so that an event beyond the end cannot write past the buffer. The events are sorted,
    // so the number of frames to render is not negative.
    playUpTo(std::min(event.frame, frames));
    fluid_synth_noteon(synth, 0, event.key, event.velocity);
  }
  playUpTo(frames);
  return samples;
}

/// A state-variable filter, which stays stable while its frequency moves.
class BandPass {
 public:
  double Filter(double input, double hertz, double narrowness) {
    // The frequency is capped at 0.45 of the sample rate, 19845 Hz, because the tangent grows
    // without bound towards half of it.
    const double gain = std::tan(std::numbers::pi * std::min(hertz / kSampleRate, 0.45));
    // Solves for the new band output in one implicit step; the two lines below then advance both
    // stored states from it. A larger narrowness means less damping and so a narrower band.
    const double band = (mBand + gain * (input - mLow)) / (1 + gain * (gain + 1 / narrowness));
    mBand = 2 * band - mBand;
    mLow += 2 * gain * band;
    return band;
  }

 private:
  double mBand = 0;
  double mLow = 0;
};

// Rises in a straight line during the attack, then falls to 0 at the sweep's length. With a length
// of 1, an attack of 0.2 and a time of 0.6, the level is 0.5 to the power of 2.5, about 0.18.
// Flutter multiplies this by 0.2 to 1, and by exactly 1 at 0 Hz. An attack of 0 skips the first
// branch, so nothing is divided by it.
double Envelope(const Sweep& sweep, double time) {
  constexpr double kDecayPower = 2.5;
  constexpr double kFlutterDepth = 0.4;
  const double level = time < sweep.attack
                           ? time / sweep.attack
                           : std::pow((sweep.length - time) / (sweep.length - sweep.attack), kDecayPower);
  return level * (1 - kFlutterDepth * (1 - std::cos(2 * std::numbers::pi * sweep.flutterHertz * time)));
}

Samples PlaySweep(const Sweep& sweep, size_t frames) {
  Samples samples(frames * kChannels);
  // Seeded from the start time, so the same sweep gives the same noise on every bake.
  std::minstd_rand random(FramesIn(sweep.start) + 1);
  BandPass filter;
  double phase = 0;
  for (size_t frame = 0; frame < FramesIn(sweep.length); ++frame) {
    const double time = static_cast<double>(frame) / kSampleRate;
    // Glides by equal ratios, as pitch is heard: from 200 to 800 Hz it passes 400 Hz halfway.
    // fromHertz is a divisor and must not be 0.
    const double hertz = sweep.fromHertz * std::pow(sweep.toHertz / sweep.fromHertz, time / sweep.length);
    // The phase is summed up step by step, because the sine of the current frequency times the
    // time would give a wrong pitch while the frequency moves.
    phase += 2 * std::numbers::pi * hertz / kSampleRate;
    const double noise = 2.0 * random() / std::minstd_rand::max() - 1;
    const double wave = sweep.isNoise ? filter.Filter(noise, hertz, sweep.narrowness) : std::sin(phase);
    // Nothing checks the index here; it relies on the sound's length reaching the end of its last
    // sweep.
    std::fill_n(&samples[(FramesIn(sweep.start) + frame) * kChannels], kChannels, wave * Envelope(sweep, time));
  }
  return samples;
}

/// Each layer is normalised first, so that gains compare alike whatever the instrument.
void MixIn(Samples& mix, const Samples& layer, double gain) {
  const float peak = Peak(layer);
  // Dividing by so small a peak would raise the synthesiser's own noise to full level.
  if (peak < kNoiseFloor) return;
  for (size_t i = 0; i < mix.size(); ++i) mix[i] += static_cast<float>(layer[i] * gain / peak);
}

void FoldIntoLoop(Samples& samples, double seconds) {
  const size_t length = FramesIn(seconds) * kChannels;
  // In a loop of 2 s, what rings at 2.5 s and at 4.5 s is both added at 0.5 s. The length is a
  // whole number of frames, so left stays on left. It must not be 0, which Synthesise checks
  // beforehand.
  for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

void TrimSilence(Samples& samples) {
  const float threshold = Peak(samples) * kSilence;
  // Drops whole frames, so the channels stay paired. The loudest sample is above the threshold, so
  // the loop ends before the buffer is empty.
  while (std::max(std::abs(samples.end()[-1]), std::abs(samples.end()[-2])) < threshold) {
    samples.resize(samples.size() - kChannels);
  }
  const size_t fade = std::min(FramesIn(kFadeSeconds) * kChannels, samples.size());
  // Runs backwards from the last sample, which becomes 0, so that the cut does not click.
  for (size_t i = 0; i < fade; ++i) samples.rbegin()[i] *= static_cast<float>(i) / fade;
}

std::string EncodeWav(const Samples& samples, double scale) {
  constexpr uint32_t kSampleBytes = 2;
  constexpr uint32_t kFormatChunkBytes = 16;
  // "WAVE" takes 4 bytes, the format chunk 8 + 16 and the header of the data chunk 8.
  constexpr uint32_t kHeaderBytesAfterSize = 36;
  constexpr uint32_t kIntegerPcm = 1;
  const uint32_t dataBytes = samples.size() * kSampleBytes;
  std::string wav;
  const auto put = [&wav](uint32_t value, int bytes) {
    // WAV wants the lowest byte first, whatever the machine's own order. A negative sample comes
    // out right too, as its low bytes are its two's complement.
    for (int i = 0; i < bytes; ++i) wav += static_cast<char>(value >> (8 * i));
  };
  wav += "RIFF";
  put(kHeaderBytesAfterSize + dataBytes, 4);
  wav += "WAVEfmt ";
  put(kFormatChunkBytes, 4);
  put(kIntegerPcm, 2);
  put(kChannels, 2);
  put(kSampleRate, 4);
  put(kSampleRate * kChannels * kSampleBytes, 4);
  put(kChannels * kSampleBytes, 2);
  put(8 * kSampleBytes, 2);
  wav += "data";
  put(dataBytes, 4);
  for (const float sample : samples) put(std::lround(std::clamp(sample * scale, -1.0, 1.0) * INT16_MAX), kSampleBytes);
  return wav;
}

std::string Synthesise(const Sound& sound) {
  const size_t frames = FramesIn(sound.length + kTailSeconds);
  Samples mix(frames * kChannels);
  for (const Track& track : sound.tracks) MixIn(mix, PlayTrack(track, sound.room, frames), track.gain);
  for (const Sweep& sweep : sound.sweeps) MixIn(mix, PlaySweep(sweep, frames), sweep.gain);
  // Checked before the steps below, which divide by the peak and take a remainder by the loop's
  // length.
  if (Peak(mix) == 0 || FramesIn(sound.length) == 0) throw std::runtime_error(sound.where + ": the sound is silent");
  if (sound.loops) {
    FoldIntoLoop(mix, sound.length);
  } else {
    TrimSilence(mix);
  }
  // The peak is measured again here because folding can change it. At -6 dB the target is about
  // 0.5, so a mix that peaks at 2 is scaled by about 0.25.
  return EncodeWav(mix, std::pow(10, sound.peakDecibels / 20) / Peak(mix));
}

}  // namespace

std::string BakeSound(const Sound& sound, const Cache& cache) {
  constexpr const char* kFile = "sound.wav";
  const auto make = [&](const fs::path& folder) { WriteFile(folder / kFile, Synthesise(sound)); };
  return ReadFile(cache.Obtain(kFormatVersion + sound.recipe, make) / kFile);
}

}  // namespace bake
