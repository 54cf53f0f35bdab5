#pragma once

#include "engine/motion/Tween.h"

/// What a `Tween` is a handle to: a change of one value, a sequence of others, or a callback within a sequence.
struct TweenState {
  struct Child {
    float start = 0;
    std::shared_ptr<TweenState> tween;
  };

  /// Delay and all runs.
  float TotalTime() const;
  bool IsActive() const { return !isKilled && !isDone && !HasLostTarget(); }
  /// Moves forward to `time` after its start, running the actions on the way.
  void Seek(float time);
  void Add(float start, std::shared_ptr<TweenState> child);
  void Kill();
  void Complete();

  RefBase target;
  bool needsTarget = false;
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool isUnscaled = false;
  bool isShake = false;
  Action begin;
  std::function<void(float)> apply;
  Action onComplete;

  /// In the order of their starts.
  std::vector<Child> children;
  float lastAppendedAt = 0;
  /// Its sequence moves it, and not the frame.
  bool isNested = false;
  float elapsed = 0;

 private:
  bool HasLostTarget() const { return needsTarget && !target.Target(); }
  bool RunsBackwards() const { return loopType == LoopType::Yoyo && run % 2 == 1; }
  void ShowRun(float time);
  void BeginNextRun();
  /// Shows an earlier moment of what has already run, without any action.
  void Scrub(float time);
  void ScrubChildren(float time);
  void Apply(float time) const;
  void Rearm();

  int run = 0;
  bool hasBegun = false;
  bool isDone = false;
  bool isKilled = false;
};
