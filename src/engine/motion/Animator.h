#pragma once

#include <set>

#include "engine/motion/Motion.h"
#include "engine/motion/MotionSpeed.h"

class NodePoser;
class Skeleton;

/// A state machine whose states are clips (docs/motion.md). With `clips` it animates its node and those below it, by
/// name; without, it drives the `Skeleton` on its node with the clips and rules of that rig. It starts over whenever
/// its node is switched on, and merely pauses while it is disabled.
class Animator : public Component {
 public:
  Animator();
  ~Animator() override;
  static void Describe(Schema<Animator>& s);
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;

  /// Enters the state at once, also when it is the current one. An unknown state is logged as an error.
  void Play(std::string_view state) { PlayFrom(state, 0); }
  void PlayFrom(std::string_view state, float normalizedTime);
  /// Back to the starting state with all flags off.
  void Restart();
  /// Follows the trigger's rule, or without one plays the state of that name. Any other trigger is ignored.
  void SetTrigger(std::string_view trigger);
  void SetBool(std::string_view flag, bool on);
  bool GetBool(std::string_view flag) const { return mFlags.contains(flag); }

  bool HasState(std::string_view state) const;
  /// Empty while there is none.
  std::string_view CurrentState() const;
  /// 1 at the end of the state's first run; it keeps growing after that.
  float NormalizedTime() const { return mPlayhead.NormalizedTime(); }
  /// The seconds that one run of the current state takes at speed 1.
  float StateLength() const { return mPlayhead.clip ? mPlayhead.clip->duration : 0; }

  MotionPtr clips;
  /// Overrides the state that the clips begin in; "none" waits for `Play` or a trigger.
  std::string start;
  float speed = 1;
  /// A state that does not loop has reached its end.
  Event<std::string> finished;

 private:
  const Motion* States() const;
  void Enter(const MotionClip* state, float time);
  bool MayFollow(const MotionRule& rule) const;
  void FollowFlags();
  void ShowPose(float elapsed);
  void Raise(const MotionEvent& event);

  Playhead mPlayhead;
  std::set<std::string, std::less<>> mFlags;
  Ref<Skeleton> mSkeleton;
  std::unique_ptr<NodePoser> mPoser;
  MotionClock mClock;
};
