#pragma once

#include <string>
#include <vector>

#include "tools/drive/Driver.h"

bool IsInBattle();

/// Enters a chapter (0 is the tutorial) or a tower stage through the game API, and plays until its scene runs.
void EnterFight(Driver& driver, int chapter);

/// A player of the battle who looks at the game but acts only by touch: it draws through the enemies nearby, loops for
/// the ace, gathers experience, picks talents and goes shopping.
class AutoPlayer {
 public:
  explicit AutoPlayer(Driver& driver) : mDriver(driver) {}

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

  Driver& mDriver;
  /// The wave in which it last visited the treasure shop.
  int mShoppedWave = 0;
};
