#pragma once

#include <string>

#include "tools/drive/AutoPlayer.h"

class Node;
struct GuideItem;

/// A pupil who does only what the tutorial shows: it taps the spotlight, traces the paw, and fights on between steps.
class GuideFollower {
 public:
  /// It fights between the steps at the given pace.
  explicit GuideFollower(Driver& driver, const Pace& pace = {}) : mDriver(driver), mFighter(driver, pace) {}

  /// The id of the step that has begun, or nothing.
  static std::string CurrentStep();
  /// The same, but only once it is on screen and takes input.
  static std::string WaitingStep();

  /// Until the scene changes, a battle's result opens, the step `lastStep` waits, or the time is up.
  void Follow(float seconds, const std::string& lastStep = {});
  /// One thing that the pupil would do now, which may be to wait a moment.
  void Act();

 private:
  void Obey(const GuideItem& step);
  void Trace(const Node& paw);

  Driver& mDriver;
  AutoPlayer mFighter;
};
