#pragma once

#include <string>
#include <vector>

#include "tools/bake/Files.h"

namespace bake {

/// Times are in seconds.
struct Note {
  double start = 0;
  double length = 0;
  int key = 0;
  bool accented = false;
};

/// Notes for one General MIDI instrument.
struct Track {
  static constexpr int kDrumKit = -1;

  int program = 0;
  double gain = 1;
  double pan = 0;
  std::vector<Note> notes;
};

/// A sine tone, or a band of noise, that glides in pitch while it swells and dies away.
struct Sweep {
  bool isNoise = false;
  double start = 0;
  double length = 0;
  double fromHertz = 0;
  double toHertz = 0;
  double gain = 1;
  double attack = 0;
  double narrowness = 1;
  double flutterHertz = 0;
};

struct Sound {
  std::string name;
  std::string where;
  /// The source text that decides how it sounds.
  std::string recipe;
  double peakDecibels = 0;
  double room = 0;
  bool loops = false;
  /// To the end of the last note, rest or sweep.
  double length = 0;
  std::vector<Track> tracks;
  std::vector<Sweep> sweeps;
};

/// Throws std::runtime_error, naming file and line, for a mistake.
std::vector<Sound> ReadScore(const fs::path& file);

}  // namespace bake
