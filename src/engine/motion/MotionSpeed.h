#pragma once

#include "engine/core/Component.h"

/// Scales the time of every animator, skeleton, particle system and trail on its node and below. Only the nearest one
/// counts.
class MotionSpeed : public Component {
 public:
  static void Describe(Schema<MotionSpeed>& s);

  float speed = 1;
};

/// The frame time of one moving component.
class MotionClock {
 public:
  /// The engine's frame time, scaled by the `MotionSpeed` above `owner`.
  float DeltaTime(const Component& owner);
  /// Has the `MotionSpeed` looked for anew; the owner calls it when it is enabled.
  void Reset() { mHasLooked = false; }

 private:
  Ref<MotionSpeed> mSpeed;
  bool mHasLooked = false;
};
