/*
 * Prepares a spawned effect's node: its size, its rotation in 2D, its mirroring by the creator's
 * team and its playback speed. `InitEffect` stores its arguments first, because the mirroring
 * reads the stored config and creator.
 */
#include "combat/effects/EffectBase.h"

#include "combat/context/BattleContext.h"
#include "combat/units/UnitEntity.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Skeleton.h"
#include "util/MathHelper.h"

namespace Vy::Combat {

void EffectBase::Describe(Schema<EffectBase>& s) { s.Field("mIs2D", &EffectBase::mIs2D); }

void EffectBase::InitEffect(const EffectConfig& config, UnitEntity* creator, UnitEntity* target, const Vec3& position) {
  mEffectConfig = config;
  mCreatorUnit = creator;
  mTargetUnit = target;
  mTargetPosition = position;
  // Set before `MirrorByTeam`, which multiplies the scale that it finds; the other way round, this
  // would wipe out the mirroring.
  if (config.Scale > 0) GetNode()->SetScale(config.Scale);
  if (mIs2D) MathHelper::Fix2DRotation(*GetNode());
  MirrorByTeam();
  FollowBattleSpeed();
}

void EffectBase::MirrorByTeam() {
  if (mEffectConfig.EffectDirection == EffectDirectionType::None) return;
  if (!mCreatorUnit) return Log::Error("the effect {} has no creator to be mirrored by", GetNode()->name);
  const bool isSelfTeam = mCreatorUnit->mGroupType == GroupType::SelfTeam;
  const bool isBackward = mEffectConfig.EffectDirection == EffectDirectionType::Backward;
  // Flips x when both flags agree: self team with `Backward` is true == true, another team with
  // `Froward` is false == false.
  if (isSelfTeam == isBackward) GetNode()->SetScale(GetNode()->Scale() * Vec3(-1, 1, 1));
}

void EffectBase::FollowBattleSpeed() {
  const float speed = BattleContext::Instance->mTimeScale;
  // The skeleton is only looked for when there is no animator.
  if (auto* animator = GetComponentInChildren<Animator>()) {
    animator->speed = speed;
  } else if (auto* skeleton = GetComponentInChildren<Skeleton>()) {
    skeleton->timeScale = speed;
  }
}

}  // namespace Vy::Combat
