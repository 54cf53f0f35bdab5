#pragma once

#include <string>

#include "engine/core/Component.h"

/// Plays a state of the animator on its node and tells when it has come to a point of its run, or to its end.
class AnimatorHelper : public Component {
 public:
  static void Describe(Schema<AnimatorHelper>& s);

  void Play(const std::string& animName, Action finishEvent);
  /// `progress` is normalised time; from 1 on, only `finishEvent` runs.
  Routine PlayProgress(std::string animName, float progress, Action progressEvent, Action finishEvent);
  Routine PlayRoutine(std::string animName) { return PlayProgress(std::move(animName), 1, {}, {}); }
  void Pause();
  void GoOnPlay();

  /// The state that was asked for last.
  std::string AnimName;

 private:
  void PlayState(const std::string& animName) { Play(animName, {}); }
};
