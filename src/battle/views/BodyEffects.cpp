/*
 * Eases three material effects over time: a hit flash, a growing outline and a pulsing glow. The
 * Start methods fill an optional, Update advances those that are filled, and the two timed effects
 * empty their own when their time is up, while the glow runs until EndInfiniteMpAnim. The warning
 * and the glow both write _InnerOutlineThickness, so on one body the later write wins.
 */
#include "battle/views/BodyEffects.h"

#include "engine/render/Material.h"

namespace {

constexpr float kHurtTime = 0.2f;
constexpr float kHurtBlend = 0.15f;
constexpr float kFullWarningOutline = 3;
constexpr float kLeastGlow = 5;
constexpr float kMostGlow = 10;
constexpr float kGlowSpeed = 10;

}  // namespace

void BodyEffects::Init(Material& material) {
  *this = {};
  // The death code of BattleBaseObjectUnit writes this and _NegativeAmount, not the effects here,
  // yet they must be cleared as well.
  material.SetFloat("_FadeAmount", 0);
  material.SetFloat("_NegativeAmount", 0);
  material.SetFloat("_HitEffectBlend", 0);
  material.SetFloat("_InnerOutlineThickness", 0);
  material.SetFloat("_InnerOutlineGlow", 0);
}

void BodyEffects::Update(Material& material, float dt) {
  if (mHurtStateTimer) UpdateHurtAnim(material, dt);
  if (mAttackWarningAnimTimer) UpdateAttackWarningAnim(material, dt);
  if (mInfiniteMpAnimValue) UpdateInfiniteMpAnim(material, dt);
}

void BodyEffects::StartHurtAnim(Material& material) {
  mHurtStateTimer = 0;
  material.SetColor("_HitEffectColor", Color::White());
}

void BodyEffects::UpdateHurtAnim(Material& material, float dt) {
  constexpr float kPeakTime = kHurtTime / 2;
  constexpr float kSlope = kHurtBlend / kHurtTime / 2;
  const float time = *mHurtStateTimer += dt;
  const float blend = time <= kPeakTime ? time * kSlope : kHurtBlend - (time - kPeakTime) * kSlope;
  if (time > kHurtTime) mHurtStateTimer.reset();
  // The timer is emptied before this write, so the update that passes the end paints 0 and leaves
  // no tint behind.
  material.SetFloat("_HitEffectBlend", mHurtStateTimer ? blend : 0);
}

void BodyEffects::StartAttackWarningAnim(float duration) {
  mAttackWarningAnimTimer = 0;
  mAttackWarningAnimDuration = duration;
}

void BodyEffects::UpdateAttackWarningAnim(Material& material, float dt) {
  const float progress = (*mAttackWarningAnimTimer += dt) / mAttackWarningAnimDuration;
  // Negated so that NaN, from a zero duration and a zero step, ends it too. With a duration of 2,
  // one second gives 0.5 and a thickness of 1.5.
  if (!(progress <= 1)) mAttackWarningAnimTimer.reset();
  material.SetFloat("_InnerOutlineThickness", mAttackWarningAnimTimer ? progress * kFullWarningOutline : 0);
}

void BodyEffects::StartInfiniteMpAnim(Material& material) {
  material.SetFloat("_InnerOutlineThickness", 1);
  // Starting again while it runs keeps the pulse where it is.
  if (mInfiniteMpAnimValue) return;
  mInfiniteMpAnimValue = kLeastGlow;
  mIsGlowRising = true;
  material.SetFloat("_InnerOutlineGlow", kLeastGlow);
}

void BodyEffects::UpdateInfiniteMpAnim(Material& material, float dt) {
  const float goal = mIsGlowRising ? kMostGlow : kLeastGlow;
  mInfiniteMpAnimValue = MoveTowards(*mInfiniteMpAnimValue, goal, kGlowSpeed * dt);
  // Turns only on exact equality, so MoveTowards has to stop on the goal itself. Each way takes
  // (10 - 5) / 10 = 0.5 seconds.
  if (mInfiniteMpAnimValue == goal) mIsGlowRising = !mIsGlowRising;
  material.SetFloat("_InnerOutlineGlow", *mInfiniteMpAnimValue);
}

void BodyEffects::EndInfiniteMpAnim(Material& material) {
  mInfiniteMpAnimValue.reset();
  material.SetFloat("_InnerOutlineThickness", 0);
}
