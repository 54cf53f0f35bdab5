#pragma once

#include <random>
#include <string>
#include <vector>

#include "tools/drive/Driver.h"

/// The tutorial's group that shows how to release the ace.
inline constexpr int kAceLessonGroup = 18;

bool IsInBattle();

/// Enters a chapter (0 is the tutorial) or a tower stage through the game API, and plays until its scene runs.
void EnterFight(Driver& driver, int chapter);

/// How quickly and how well a player of the battle draws. The default one sees, aims and draws at once.
struct Pace {
  /// A person's: half a second to react, a line every 1 to 1.5 s whatever the MP, half a unit off the aim, and no ace
  /// untaught.
  static Pace Human();

  /// From seeing the field to the touch that begins a line; the line is the one planned on seeing it.
  float reactionSeconds = 0;
  /// The least and the most time from the beginning of one line to the beginning of the next.
  float fewestLineSeconds = 0;
  float mostLineSeconds = 0;
  /// The share of its MP that it lets come back before it draws again; a person keeps to its rhythm instead.
  float restedMp = 0.5f;
  /// The farthest that a point of a line may land from where it was aimed, on the battlefield.
  float aimError = 0;
  /// It loops for the ace only once the lesson has shown how.
  bool needsAceLesson = false;
};

/// A player of the battle who looks at the game but acts only by touch: it draws through the enemies nearby, loops for
/// the ace, gathers experience, picks talents and goes shopping.
class AutoPlayer {
 public:
  /// Its chance, for the pace's aim and rhythm, follows the seed of the game's next start.
  explicit AutoPlayer(Driver& driver, const Pace& pace = {});

  /// Until the result dialog opens, the battle is left or the time is up.
  void Play(float seconds);
  /// One thing that a player would do now, which may be to wait a moment.
  void Act();
  /// Draws through these points of the battlefield, as far as the screen shows them.
  void DrawThrough(const std::vector<Vec2>& points);

 private:
  void Answer(const std::string& dialog);
  void Shop();
  bool TryPress(const std::string& name);
  void Fight();
  bool KnowsAce() const;
  std::vector<Vec2> Aimed(std::vector<Vec2> points);

  Driver& mDriver;
  Pace mPace;
  std::mt19937 mChance;
  /// When the next line may begin, in unscaled seconds.
  double mNextLineTime = 0;
  /// The wave in which it last visited the treasure shop.
  int mShoppedWave = 0;
};
