/*
 * Parses a score, a text with one statement per line, into sounds made of note tracks and sweeps,
 * with times in seconds. ReadScore feeds the lines in order to a ScoreReader, which begins a
 * sound, adds a layer to the latest one or keeps a phrase for later lines. A Line is used up as it
 * is read: settings and words are taken out of it, and whatever is left at the end is an error,
 * which catches misspelt settings.
 */
#include "tools/bake/Score.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>
#include <utility>

namespace bake {
namespace {

constexpr double kBeatsPerBar = 4;
// Slack in beats for rounded lengths, such as three notes of 0.3333 that come to 0.9999.
constexpr double kBarTolerance = 1e-3;
constexpr int kSemitonesPerOctave = 12;

const std::map<std::string, int> kPrograms = {
    {"bells", 9},       {"marimba", 12},    {"dulcimer", 15}, {"bass", 32},
    {"pizzicato", 45},  {"harp", 46},       {"strings", 49},  {"flute", 73},
    {"shakuhachi", 77}, {"shamisen", 106},  {"koto", 107},    {"fiddle", 110},
    {"shanai", 111},    {"woodblock", 115}, {"taiko", 116},   {"drums", Track::kDrumKit}};

const std::map<char, int> kSemitones = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};

template <class Map>
const typename Map::mapped_type& Lookup(const Map& map, const typename Map::key_type& key, const char* kind) {
  // Checked first so that the message can say what kind of name is unknown.
  if (!map.contains(key)) throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, key));
  return map.at(key);
}

template <class Number>
Number ParseNumber(const std::string& text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be used up: "12x", an empty text and "+3" are all refused, while "-3" is
  // accepted.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
  }
  return number;
}

/// Cuts `word` at the last `mark` and returns what came after it.
std::optional<std::string> TakeSuffix(std::string& word, char mark) {
  const size_t position = word.rfind(mark);
  if (position == std::string::npos) return std::nullopt;
  const std::string suffix = word.substr(position + 1);
  word.resize(position);
  return suffix;
}

// Takes a plain key number, or a capital letter with an optional '#' or 'b' and an octave.
int ParseKey(const std::string& name) {
  if (name.size() < 2 || std::isdigit(static_cast<unsigned char>(name[0]))) return ParseNumber<int>(name);
  const int accidental = (name[1] == '#') - (name[1] == 'b');
  const int octave = ParseNumber<int>(name.substr(accidental == 0 ? 1 : 2));
  // "C4" gives (4 + 1) * 12 + 0 = 60, and "Bb3" gives 48 + 11 - 1 = 58.
  return (octave + 1) * kSemitonesPerOctave + Lookup(kSemitones, name[0], "note") + accidental;
}

/// The plain words of a line, and its name=value settings.
class Line {
 public:
  explicit Line(const std::string& text) {
    for (std::string word : SplitWords(text)) {
      // The rest of the line is a comment. A '#' inside a word, as in "F#4", does not start one.
      if (word.starts_with('#')) break;
      if (const auto value = TakeSuffix(word, '=')) {
        mSettings[word] = ParseNumber<double>(*value);
      } else {
        words.push_back(word);
      }
    }
  }

  std::string TakeWord() {
    if (words.empty()) throw std::runtime_error("a name is missing");
    const std::string word = words.front();
    words.erase(words.begin());
    return word;
  }

  double Take(const std::string& name, double fallback) {
    // Taken out of the map, so that CheckAllTaken finds just the settings nobody asked for.
    const auto setting = mSettings.extract(name);
    return setting ? setting.mapped() : fallback;
  }

  double TakePositive(const std::string& name, double fallback) {
    const double value = Take(name, fallback);
    // The fallback is tested too, so a fallback of 0 makes a setting compulsory, as AddSweep does
    // for "from" and "length".
    if (value <= 0) throw std::runtime_error(name + " must be above 0");
    return value;
  }

  // A start before 0 is moved to 0.
  double TakeStart() { return std::max(Take("at", 0), 0.0); }

  void CheckAllTaken() const {
    if (!mSettings.empty()) throw std::runtime_error(fmt::format("unknown setting \"{}\"", mSettings.begin()->first));
    if (!words.empty()) throw std::runtime_error(fmt::format("\"{}\" means nothing here", words.front()));
  }

  std::vector<std::string> words;

 private:
  std::map<std::string, double> mSettings;
};

// Carries over from line to line the phrases, the tempo of the current sound, and the sounds, of
// which the last is the one being built.
class ScoreReader {
 public:
  void Read(const std::string& text, const std::string& where) {
    Line line(text);
    // An empty line or one with nothing but a comment.
    if (line.words.empty()) return;
    const std::string kind = line.TakeWord();
    if (kind == "phrase") {
      const std::string name = line.TakeWord();
      // Stored with the '@' that marks its use, so TakeNotes can look up a word as it stands. The
      // notes are written out at once, so a phrase can use those defined above it.
      mPhrases['@' + name] = TakeNotes(line);
    } else {
      if (kind == "sound") BeginSound(line, where);
      // A layer belongs to the last sound, so there has to be one; the calls to back() below rely
      // on this.
      if (sounds.empty()) throw std::runtime_error("a sound must be begun first");
      sounds.back().recipe += text + '\n';
      if (kind != "sound") AddLayer(kind, line);
    }
    line.CheckAllTaken();
  }

  std::vector<Sound> sounds;

 private:
  void BeginSound(Line& line, const std::string& where) {
    // The default of 120 beats a minute gives 0.5 seconds per beat. It stays in force for the
    // tracks of this sound until the next one begins.
    mSecondsPerBeat = 60 / line.TakePositive("tempo", 120);
    sounds.push_back({.name = line.TakeWord(),
                      .where = where,
                      .peakDecibels = line.Take("peak", -6),
                      .room = line.Take("room", 0),
                      .loops = line.Take("loop", 0) != 0});
  }

  void AddLayer(const std::string& kind, Line& line) {
    if (kind != "play" && kind != "tone" && kind != "noise") throw std::runtime_error("unknown line \"" + kind + '"');
    const double end = kind == "play" ? AddTrack(line) : AddSweep(line, kind == "noise");
    // A sound lasts until its latest layer ends, whatever order they are written in.
    sounds.back().length = std::max(sounds.back().length, end);
  }

  /// The rest of the line, with repeats and phrases written out.
  std::vector<std::string> TakeNotes(Line& line) const {
    std::vector<std::string> notes;
    // Emptying `words` marks them as taken for CheckAllTaken.
    for (std::string word : std::exchange(line.words, {})) {
      // The repeat count is the last part of a word and covers all before it: "C4:2*3" becomes
      // "C4:2" three times.
      const int repeats = ParseNumber<int>(TakeSuffix(word, '*').value_or("1"));
      // A stored phrase holds no further '@' words, so one lookup is enough.
      const auto once = word.starts_with('@') ? Lookup(mPhrases, word, "phrase") : std::vector{word};
      for (int i = 0; i < repeats; ++i) notes.insert(notes.end(), once.begin(), once.end());
    }
    return notes;
  }

  /// Like AddSweep, returns the time at which it ends.
  double AddTrack(Line& line) {
    Track track{.program = Lookup(kPrograms, line.TakeWord(), "instrument"),
                .gain = line.Take("gain", 1),
                .pan = line.Take("pan", 0)};
    const double step = line.TakePositive("step", 1);
    const double hold = line.TakePositive("hold", 1);
    const int shift = static_cast<int>(line.Take("shift", 0));
    double beat = line.TakeStart();
    for (std::string word : TakeNotes(line)) {
      // The line itself names a phrase without its content. With the notes written out here, a
      // changed phrase also changes the recipe of the sounds that play it.
      sounds.back().recipe += word + ' ';
      if (word == "|") {
        CheckBarLine(beat);
        continue;
      }
      // The suffixes come off from the end, so a length must follow the accent: "C4+E4!:2" is an
      // accented chord of two beats.
      const auto written = TakeSuffix(word, ':');
      const double beats = written ? ParseNumber<double>(*written) : step;
      if (beats <= 0) throw std::runtime_error("a note's length must be above 0");
      const bool accented = TakeSuffix(word, '!').has_value();
      // A rest yields no keys, but still moves the beat on below.
      std::istringstream chord(word == "r" ? "" : word);
      for (std::string key; std::getline(chord, key, '+');) {
        track.notes.push_back(
            {beat * mSecondsPerBeat, beats * hold * mSecondsPerBeat, ParseKey(key) + shift, accented});
      }
      beat += beats;
    }
    sounds.back().tracks.push_back(std::move(track));
    // The end follows from the written lengths, without `hold`.
    return beat * mSecondsPerBeat;
  }

  static void CheckBarLine(double beat) {
    // remainder() measures to the nearest multiple, on either side: beat 7.9999 is off by -0.0001
    // and passes, where fmod() would give 3.9999. Bars are counted from beat 0 of the sound, even
    // if the track starts later.
    if (std::abs(std::remainder(beat, kBeatsPerBar)) > kBarTolerance) {
      throw std::runtime_error(fmt::format("a bar line falls on beat {:g}", beat));
    }
  }

  double AddSweep(Line& line, bool isNoise) {
    // Read first because it is also the default for "to": without that setting the sweep stays at
    // one frequency.
    const double from = line.TakePositive("from", 0);
    const Sweep& sweep = sounds.back().sweeps.emplace_back(Sweep{.isNoise = isNoise,
                                                                 .start = line.TakeStart(),
                                                                 .length = line.TakePositive("length", 0),
                                                                 .fromHertz = from,
                                                                 .toHertz = line.TakePositive("to", from),
                                                                 .gain = line.Take("gain", 1),
                                                                 .attack = line.TakePositive("attack", 0.003),
                                                                 .narrowness = line.TakePositive("q", 1),
                                                                 .flutterHertz = line.Take("flutter", 0)});
    return sweep.start + sweep.length;
  }

  std::map<std::string, std::vector<std::string>> mPhrases;
  double mSecondsPerBeat = 0;
};

}  // namespace

std::vector<Sound> ReadScore(const fs::path& file) {
  ScoreReader reader;
  std::istringstream lines(ReadFile(file));
  int number = 1;
  for (std::string line; std::getline(lines, line); ++number) {
    // Serves both as the place of a sound that begins here and as the start of an error message.
    const std::string where = fmt::format("{}:{}", file.string(), number);
    try {
      reader.Read(line, where);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", where, error.what()));
    }
  }
  // A member of a local object is not moved on its own; without std::move the sounds would be
  // copied.
  return std::move(reader.sounds);
}

}  // namespace bake
