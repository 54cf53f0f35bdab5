#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

/// A player's days, from a new save until the campaign and the main quests are done. There are two visits a day. Each
/// goes on with the newest chapter until a defeat or the end of the stamina. The evening one then replays an easy
/// chapter, or every third day climbs the tower.
struct Career {
  /// Prints a line for each battle, and at the end one with the day and the open main quest.
  void Play() const;

  uint64_t seed = 1;
  int days = 60;
  /// The player only fights, and neither collects nor upgrades.
  bool isIdle = false;
  /// Battles are estimated and not played, and the tower is left out.
  bool isEstimated = false;
  /// If given, each chapter's latest attempt leaves the save that it began with in a folder of the chapter's number.
  std::filesystem::path saves;
};

/// One chapter or tower stage, fought from the same save on one seed after another.
struct Trial {
  /// Prints a line for each battle.
  void Play() const;

  int chapter = 1;
  uint64_t seed = 1;
  int runs = 1;
  /// A folder left by a career; without one the player is new.
  std::filesystem::path save;
  /// Another hero to send, at the level of the one on duty and with as good a weapon.
  std::string hero;
  /// As for `PlayBattle`.
  float powerShare = 0;
  /// A player of a person's pace, from a new save; chapter 0 is the tutorial battle, played with its lessons.
  bool isHuman = false;
};
