/*
 * Turns the distance moved in each frame into particles, so their density follows the path and not
 * the frame rate.
 */
#include "screens/features/cats/CatTrailCtrl.h"

#include "engine/motion/ParticleSystem.h"

namespace {

constexpr float kSlowParticlesPerUnit = 30;
constexpr float kFastParticlesPerUnit = 20;

}  // namespace

void CatTrailCtrl::Describe(Schema<CatTrailCtrl>& s) {
  s.Field("mObj1", &CatTrailCtrl::mObj1);
  s.Field("mObj2", &CatTrailCtrl::mObj2);
  s.Field("mSpeed", &CatTrailCtrl::mSpeed);
}

void CatTrailCtrl::OnUpdate() {
  const Vec3 position = GetNode()->Position();
  const float distance = glm::distance(position, std::exchange(mLastPos, position));
  // The speed limit is scaled to the frame: at 10 units a second and a frame of 0.02 seconds, a
  // move above 0.2 units is a dash.
  const bool isDash = distance > mSpeed * Clock::DeltaTime();
  mOwed += distance * (isDash ? kFastParticlesPerUnit : kSlowParticlesPerUnit);
  const int due = ToInt(mOwed);
  // The remainder is carried over; otherwise short moves worth less than one particle would leave
  // no trail.
  mOwed -= static_cast<float>(due);
  (isDash ? mObj2 : mObj1)->Emit(due);
}
