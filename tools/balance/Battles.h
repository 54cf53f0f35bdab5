#pragma once

#include <cstdint>
#include <string>

#include "tools/drive/AutoPlayer.h"

/// What was measured in one battle. Times are real seconds, with dialogs left out.
struct BattleRecord {
  /// One line of JSON.
  std::string Describe() const;

  int day = 0;
  /// Or the tower stage.
  int chapter = 0;
  std::string hero;
  int heroLevel = 0;
  int64_t power = 0;
  int64_t recommendedPower = 0;
  /// The hero's values on entering.
  float attack = 0;
  float health = 0;
  /// The main quest that was open afterwards.
  int quest = 0;

  bool isWon = false;
  /// The wave, or the tower's floor, in which it ended.
  int wave = 0;
  int levelUps = 0;
  float seconds = 0;
  float bossSeconds = 0;
  /// The time spent with nobody to fight.
  float aloneSeconds = 0;
  /// The enemies on the field when a line is drawn, on average, and the most that there ever were.
  float meanCrowd = 0;
  int largestCrowd = 0;
  /// The least share of its health that the hero had, before the boss and against it.
  float lowestHealth = 1;
  float lowestBossHealth = 1;
};

/// Starts the game, or starts it again, and waits until the player is loaded. The tutorial is taken as done, all but
/// the ace lesson for a player who needs it.
void OpenGame(Driver& driver, const Pace& pace = {});

/// Lets the scripted player fight a chapter or tower stage to its end, and collects the loot. With a `powerShare`, the
/// hero's attack and health are scaled to that share of the recommended power.
BattleRecord PlayBattle(Driver& driver, int chapter, float powerShare = 0, const Pace& pace = {});

/// Starts a new game and follows its tutorial battle, lessons and all, until the player is sent home or falls.
BattleRecord PlayTutorial(Driver& driver, const Pace& pace);

/// Settles a battle without playing it: the hero gets as far as its power is of the recommended one, and a typical
/// number of enemies drop their loot. For trying out prices and rewards in seconds.
BattleRecord EstimateBattle(int chapter);
