/*
 * Keeps a unit's target and caches the distances that decisions rest on. Each update clears the
 * cache, drops a dead target and then lets a subclass decide, so Decide sees fresh values.
 */
#include "combat/ai/AIComponent.h"

#include "combat/context/BattleContext.h"
#include "combat/units/UnitEntity.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

void AIComponent::Setup(const std::any& initData) {
  UnitComponent::Setup(initData);
  if (const UnitAIDataConfig& settings = OwnerUnit()->mUnitDataObject->AIData; settings.Enable) {
    mAIData = &settings;
    OwnerUnit()->CountStatus(settings.FrobidType, 1);
  }
  // Fixed steps clear the cache too, so a distance measured before a step is not reused after it.
  BattleContext::Instance->OnFixedStep.Listen(this, [this](float) { ForgetDistances(); });
}

void AIComponent::Update(float) {
  ForgetDistances();
  if (mTargetUnit && mTargetUnit->mIsDead) mTargetUnit = nullptr;
  const BattleContext& context = *BattleContext::Instance;
  if (mAIEnable && mAIData && context.IsRunning() && context.mIsAIEnable) Decide();
}

void AIComponent::OnDestroy() {
  // The battle context may already be gone when the unit is destroyed.
  if (BattleContext::Instance) BattleContext::Instance->OnFixedStep.Forget(this);
}

float AIComponent::TargetDistance() {
  // kNoDistance also stands for "not worked out yet".
  if (mTargetDistance == kNoDistance) mTargetDistance = GameFunction::UnitDistance(OwnerUnit(), mTargetUnit);
  return mTargetDistance;
}

float AIComponent::EnemyDistance() {
  // When no enemy is found nothing is cached, so the next call searches again.
  if (mEnemyDistance != kNoDistance) return mEnemyDistance;
  if (const UnitEntity* enemy =
          BattleContext::Instance->FindNearUnit(OwnerUnit(), GroupType::EnemyTeam, Range::Max())) {
    mEnemyDistance = glm::distance(OwnerUnit()->Position(), enemy->Position());
  }
  return mEnemyDistance;
}

void AIComponent::ForgetDistances() {
  mTargetDistance = kNoDistance;
  mEnemyDistance = kNoDistance;
}

}  // namespace Vy::Combat
