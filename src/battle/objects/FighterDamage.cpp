// Making a hit, taking one, and dying of it.

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleWaveData.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/rules/TaskRules.h"
#include "util/RandomHelper.h"

namespace {

/// One attribute for each rank of enemy.
struct ByRank {
  // The rank comes from `other`, the value from `fighter`. A missing opponent or a rank without a
  // case gives 0, which leaves the damage as it was.
  float Of(const BattleUnitObjectData& fighter, const BattleUnitObjectData* other) const {
    if (!other) return 0;
    switch (other->mEnemyType) {
      case EnemyBaseType::Common: return fighter.Attribute(common);
      case EnemyBaseType::Elite: return fighter.Attribute(elite);
      case EnemyBaseType::Boss: return fighter.Attribute(boss);
    }
    return 0;
  }

  AttributeType common, elite, boss;
};

constexpr ByRank kBonusAgainst{AttributeType::LowerEnemyAddition, AttributeType::EliteEnemyAddition,
                               AttributeType::BossEnemyAddition};
constexpr ByRank kReductionFrom{AttributeType::LowerEnemyDamageReduce, AttributeType::EliteEnemyDamageReduce,
                                AttributeType::BossEnemyDamageReduce};

// The weapon is the hero's, whichever fighter is passed; only the attribute is read from
// `fighter`.
float WeaponBonus(const BattleUnitObjectData& fighter) {
  switch (BattleManager::Instance->mPlayerData->GetWeaponType()) {
    case WeaponType::Sword: return fighter.Attribute(AttributeType::SwordDamageAddition);
    case WeaponType::Knife: return fighter.Attribute(AttributeType::DoubleBladeDamageAddition);
    case WeaponType::Hammer: return fighter.Attribute(AttributeType::HammerDamageAddition);
    default: return 0;
  }
}

float AttackTypeFactor(const BattleUnitObjectData& fighter, AttackType type) {
  switch (type) {
    case AttackType::ACE: return 1 + fighter.Attribute(AttributeType::AceDamageAddition);
    case AttackType::LINE_ATTACK:
      // The two bonuses add up before they multiply the damage: 0.2 for the line and 0.1 for the
      // weapon give 1.3, not 1.32.
      return 1 + fighter.Attribute(AttributeType::DrawLineDamageBonus) + WeaponBonus(fighter);
    default: return 1;
  }
}

}  // namespace

bool BattleUnitObjectData::IsEnableAttacked() const {
  return !mIsDead && !mIsHide && mIsActive && !mIsInvincible && Attribute(AttributeType::Hp) > 0;
}

BattleHurtPtr BattleUnitObjectData::GetBattleHurtData(float damageRate, const HitParameters& parameters) {
  damageRate *= AttackTypeFactor(*this, parameters.attackType);
  damageRate *= 1 + kBonusAgainst.Of(*this, parameters.target);

  auto hurt = std::make_shared<BattleHurtData>();
  hurt->mAttacker = SharedFighter();
  // Rounded up here and again after a critical hit: a rate of 1.5 on an attack of 15 gives 22.5,
  // so 23, and a critical addition of 0.5 makes that 34.5, so 35.
  hurt->mDamage = std::ceil(damageRate * Attribute(AttributeType::Attack));
  hurt->mIsCrit =
      Attribute(AttributeType::CritProbability) * kChanceScale >= RandomHelper::RandomRange(0, kChanceScale);
  if (hurt->mIsCrit) hurt->mDamage = std::ceil(hurt->mDamage * (1 + Attribute(AttributeType::CritDamageAddition)));
  return hurt;
}

void BattleUnitObjectData::Onhurt(const BattleHurtData& hurt) {
  if (!IsEnableAttacked()) return;
  // The record is shared by every hit of a bullet and its spread, so the reduction of this target stays out of it.
  const float reduction = Attribute(AttributeType::CommonDamageReduce) + kReductionFrom.Of(*this, hurt.mAttacker.get());
  // The general reduction and the one for the attacker's rank are summed: 0.1 and 0.2 turn 100
  // damage into 70. Health loses the exact value; only the number on show is made whole.
  const float damage = hurt.mDamage * (1 - reduction);
  ShowHit(damage, hurt.mIsCrit);
  mAttributeComponent->ChangeBaseAbilityByType(AttributeType::Hp, -damage);

  // A boss cannot be thrown out: its wave ends only through its death.
  if (hurt.mIsHitFly && !mIsBoss) {
    mIsHitFly = true;
    // Being thrown out goes through MarkDead alone, so it raises no Kill event, drops nothing and
    // adds nothing to the wave's kill count, even if the same hit used up the health.
    MarkDead();
  } else if (Attribute(AttributeType::Hp) <= 0) {
    if (hurt.mAttacker) {
      // Raised before Dead, so the attacker's skills start while this fighter is not yet marked.
      // Its health is already used up, which makes IsEnableAttacked turn away a further hit from
      // them.
      hurt.mAttacker->mEventComponent.TriggerEvent(EventTriggerBaseType::Kill, {.TargetEnemy = SharedFighter()});
    }
    if (mIsPlayer) BattleManager::Instance->mScene->AbandonDrawing();
    Dead();
  }
}

void BattleUnitObjectData::ShowHit(float damage, bool isCrit) {
  // Without a view only the display is skipped; Onhurt still takes the health.
  if (!mBattleBaseObjectUnit) return;
  mBattleBaseObjectUnit->StartHurtAnim();
  mBattleBaseObjectUnit->StartHpBarAppear();
  BattleShowInfoManager::ShowDamage(*mBattleBaseObjectUnit, ToInt(damage), isCrit);
}

// Called by the event component once the skills of the event have started, so the rage gained here
// comes after them. Other event types have no effect.
void BattleUnitObjectData::CheckTrigger(EventTriggerBaseType trigger) {
  if (trigger == EventTriggerBaseType::LineAttackHurt) RecoveryRageByLineAttack();
  if (trigger == EventTriggerBaseType::Kill) RecoveryRageByKill();
}

void BattleUnitObjectData::MarkDead() {
  mIsDead = true;
  SetMoveStatus(false);
  if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->StartHpBarDisappear();
}

// The flag is set before the branch, so a call that comes back to this fighter while its death is
// being handled ends at the first line. For the hero, marking is all that happens here.
void BattleUnitObjectData::Dead() {
  if (mIsDead) return;
  MarkDead();
  if (mIsBoss) {
    DieAsBoss();
  } else if (!mIsPlayer) {
    DieAsEnemy();
  }
}

void BattleUnitObjectData::DieAsBoss() {
  BattleManager& battle = *BattleManager::Instance;
  // Once the battle is in this state, the death of another boss does no more than mark it, so the
  // closing scene and the task progress are not started again.
  if (battle.mBattleState == BattleState::BOSS_DEAD) return;
  battle.mScene->AbandonDrawing();
  battle.KillAllEnemy();
  GameFunction::ExecTaskEvent(TaskType::KillBossOnce, 1);
  battle.mScene->StartBossDead();
  battle.mBattleState = BattleState::BOSS_DEAD;
  battle.UpdateGuideTaskProccess(GuideTaskType::KILL_BOSS, 1, false);
}

void BattleUnitObjectData::DieAsEnemy() {
  BattleManager& battle = *BattleManager::Instance;
  // The guide's enemy leaves nothing behind, yet it counts for tasks and for the wave like the
  // others.
  if (mUnitId != BattleManager::kGuideEnemyId) DropRewards();
  GameFunction::ExecTaskEvent(TaskType::KillMonsterOnce, 1);
  battle.UpdateGuideTaskProccess(GuideTaskType::KILL_ENEMY, 1, false);
  ++battle.mCurWaveAlreadyKillEnemyNum;
}

void BattleUnitObjectData::DropRewards() {
  BattleManager& battle = *BattleManager::Instance;
  battle.EnemyDropMysticalTreasureData(mEnemyType, Pos());
  if (!battle.IsTutorial() || battle.mCurWave != 1) {
    battle.EnemyDropExp(Pos());
    battle.EnemyDrop(mEnemyType, Pos());
    return;
  }
  // The lesson on experience has a single orb, from the last enemy to fall.
  const BattleWaveData* wave = battle.GetCurWaveData();
  // Dead has marked this enemy before it gets here, so it is no longer among the living when they
  // are counted.
  if (wave && wave->IsAllExecuteFinish() && battle.GetNotDeadBattleEnemyNum() == 0) battle.EnemyDropExpGuide(Pos());
}
