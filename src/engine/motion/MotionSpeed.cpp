/*
 * Scales the frame time by a `MotionSpeed`, or leaves it as it is where there is none.
 */
#include "engine/motion/MotionSpeed.h"

void MotionSpeed::Describe(Schema<MotionSpeed>& s) { s.Field("speed", &MotionSpeed::speed); }

float MotionClock::DeltaTime(const Component& owner) {
  // The search runs once until `Reset`, even if it finds nothing.
  if (!std::exchange(mHasLooked, true)) mSpeed = owner.GetComponentInParent<MotionSpeed>();
  return mSpeed ? Clock::DeltaTime() * mSpeed->speed : Clock::DeltaTime();
}
