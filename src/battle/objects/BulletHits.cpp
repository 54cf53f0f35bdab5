// How a bullet hurts, spreads and brings forth follow-ups.

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattleUnitObjectData.h"
#include "battle/objects/Spawning.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "skills/templates/SkillTemplates.h"
#include "util/RandomHelper.h"

namespace {

/// The length that a chain's look is drawn with.
constexpr float kChainLookLength = 10;

// The lowest roll is 1, so a probability of 0, scaled by `kChanceScale`, stays below every roll.
float RollChance() { return RandomHelper::RandomRange(1, kChanceScale); }

}  // namespace

// Compares keys in a list that a contagion shares with the bullets it spreads to, so a victim of
// one counts as a victim of all of them.
bool BattleBulletObjectData::IsAlreadyAttack(const BattleBaseObjectData& unit) const {
  return std::ranges::find(*mAlreadyAttackUnit, unit.mUniqueKey) != mAlreadyAttackUnit->end();
}

// The two timed kinds strike from their timers in `UpdateDamage`; every other kind strikes on
// touch and is used up by its hits.
bool BattleBulletObjectData::HitsOnContact() const {
  const BulletDamageType type = mCommonBulletConfig.mBulletDamageType;
  return type != BulletDamageType::Delay && type != BulletDamageType::Interval;
}

void BattleBulletObjectData::UpdateDamage(float dt) {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  if (HitsOnContact()) {
    // A frame in which no time passes deals no contact damage.
    if (dt > 0) AttackInRange();
  } else if (recipe.mBulletDamageType == BulletDamageType::Interval) {
    if (PassPeriod(mIntervalDamageTimer, recipe.mIntervalDamageTime, dt)) AttackInRange();
  } else {
    mDelayDamageTimer += dt;
    // The timer is not reset, so this stays true in later frames; `MakeDelayedHit` itself sees to
    // it that only the first call acts.
    if (mDelayDamageTimer >= recipe.mDelayDamageTime) MakeDelayedHit();
  }
}

void BattleBulletObjectData::MakeDelayedHit() {
  if (std::exchange(mIsAlreadyDelayDamage, true)) return;
  // Spreading comes before the damage, so the victims of this blast are not yet in
  // `mAlreadyAttackUnit` when the next targets are looked up.
  ContagionSelf();
  CreateTriggerBullets(TriggerBulletsType::Hit);
  AttackInRange();
  Explode();
}

void BattleBulletObjectData::AttackInRange() {
  // A bullet with an appointed target can hurt nobody else, and hurts nobody when the target is
  // null. `AttackEnemy` still tests the range.
  if (mCommonBulletConfig.mIsAppointTargetEnemy) {
    if (mTargetEnemy) AttackEnemy(*mTargetEnemy);
    return;
  }
  BattleManager& battle = *BattleManager::Instance;
  // The side is that of the attacker in the hit, not the bullet's own `mCampType`.
  const BattleObjectCampType camp = mBattleHurtData->mAttacker->mCampType;
  const std::vector<BattleUnitPtr>& hostile = battle.GetHostileUnitList(camp);
  if (camp == BattleObjectCampType::PLAYER) {
    battle.mEnemyGrid.ForEachNear(hostile, Pos(), mCommonBulletConfig.mCollisionRange,
                                  [this](BattleUnitObjectData& enemy) { AttackEnemy(enemy); });
  } else {
    for (const BattleUnitPtr& unit : hostile) AttackEnemy(*unit);
  }
}

void BattleBulletObjectData::AttackEnemy(BattleUnitObjectData& unit) {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  // The distance is taken to the body, and a unit at exactly the collision range is missed.
  if (!unit.mCanBulletHurt || !(PlanarDistance(Pos(), unit.BodyPos()) < recipe.mCollisionRange)) return;
  const bool isRepeat = IsAlreadyAttack(unit);
  if ((isRepeat && !recipe.mCanAttackRepeatEnemy) || !unit.IsEnableAttacked()) return;

  if (HitsOnContact()) Explode();
  if (mCampType == BattleObjectCampType::PLAYER) {
    // Counts the damage of the hit before the target's reduction, which is applied inside
    // `Onhurt`.
    BattleManager::Instance->AddDpsParameter(BelongSkill(), ToInt(mBattleHurtData->mDamage));
  }
  unit.Onhurt(*mBattleHurtData);
  ++mAlreadyAttackEnemyNum;
  // A lasting bullet that strikes again and again needs no entry for each time; a contagion counts them.
  if (!isRepeat || recipe.mIsContagionMode) mAlreadyAttackUnit->push_back(unit.mUniqueKey);

  // With a limit of 3, the third hit spreads, launches the follow-ups and ends the bullet. The
  // latest victim has been recorded just above, so the spread's lookup gets its key too.
  if (HitsOnContact() && mAlreadyAttackEnemyNum >= recipe.mBulletCanAttackEnemyNum) {
    ContagionSelf();
    CreateTriggerBullets(TriggerBulletsType::Hit);
    End();
  }
}

void BattleBulletObjectData::Explode() const {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  if (recipe.mBoomRes) ShowEffect(recipe.mBoomRes, {.position = Pos(), .scale = recipe.mBoomScale});
}

void BattleBulletObjectData::ContagionSelf() {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  if (!recipe.mIsContagionMode || mAlreadyContagionNum >= recipe.mCanContagionMaxNum) return;
  const bool isLucky = recipe.mContagionProbability * kChanceScale >= RollChance();
  // The count is the bullet's generation. With a minimum of 2 and a maximum of 5, generations 0
  // and 1 go on without luck, 2 to 4 need the roll, and 5 stops at the check above.
  if (!isLucky && mAlreadyContagionNum >= recipe.mCanContagionMinNum) return;

  const auto candidates = BattleManager::Instance->GetCanAttackBattleEnemyListInRangeWithoutTarget(
      Pos(), recipe.mContagionRange, *mAlreadyAttackUnit, BattleObjectCampType::ENEMY);
  for (int i = 0; i < std::min(Count(candidates), recipe.mContagionTargetNum); ++i) {
    // Each candidate has its own roll, and a failed one is not replaced: with 5 candidates and a
    // target number of 3, the last two are never tried.
    if (recipe.mContagionDivisionProbability * kChanceScale < RollChance()) continue;
    for (const CommonBulletConfig& placing : mSkillConfig_Common->mBullets) SpreadTo(*candidates[i], placing);
  }
}

void BattleBulletObjectData::SpreadTo(const BattleUnitObjectData& candidate, const CommonBulletConfig& placing) {
  const SkillConfig_Common& skill = *mSkillConfig_Common;
  const Vec2 offset = skill.mDefaultBulletStartPos + placing.Offset();
  // Starts from this bullet, from the origin, or from the bare offset. The first setting wins when
  // both are on.
  const Vec2 start = skill.mIsStartWithCreater ? Pos() + offset : skill.mIsBulletPosWithEnemy ? Vec2() : offset;
  BattleBulletObjectData& next =
      LaunchBullet(mCommonBulletConfig, mSkillConfig_Common,
                   {.position = start, .camp = mCampType, .creater = shared_from_this(), .hurt = mBattleHurtData});
  next.mAlreadyContagionNum = mAlreadyContagionNum + 1;

  // The oldest victim is forgotten, so that the contagion can come back to it.
  if (mAlreadyAttackUnit->size() > 1) mAlreadyAttackUnit->erase(mAlreadyAttackUnit->begin());
  // Both bullets now use the same list, so later additions and removals by either show in the
  // other.
  next.mAlreadyAttackUnit = mAlreadyAttackUnit;

  if (placing.mIsAutoAimTarget) {
    // The direction is measured from `start`, before the bullet may be moved to the candidate.
    next.mMoveDir = DirectionTo(start, candidate.Pos());
    if (placing.mIsStartPosByAimTarget) next.SetPosWithOutZ(candidate.Pos() + offset);
  }
  ShowOtherRes(skill, next.Pos());
}

void BattleBulletObjectData::CreateTriggerBullets(TriggerBulletsType occasion) {
  const CommonBulletConfig& recipe = mCommonBulletConfig;
  if (!recipe.mIsUseTriggerBullets || recipe.mTriggerBulletsType != occasion) return;
  const float chance = recipe.mTriggerBulletsProbability;
  // Chances of 0 and 1 both skip the roll and launch. Between them a tie fails, whereas in
  // `ContagionSelf` a tie succeeds.
  if (chance != 0 && chance != 1 && chance * kChanceScale <= RollChance()) return;
  for (const CommonBulletConfig& child : recipe.mBullets) CreateTriggerBullet(child);
}

void BattleBulletObjectData::CreateTriggerBullet(const CommonBulletConfig& recipe) {
  auto hurt = std::make_shared<BattleHurtData>(mBattleHurtData->Clone());
  // Changes a clone, so this bullet's own hit keeps its damage. A rate of 0 means unchanged; 15 at
  // a rate of 0.5 gives 7.5, rounded up to 8.
  hurt->mDamage = std::ceil(hurt->mDamage * (recipe.mAdditionalDamageRate == 0 ? 1 : recipe.mAdditionalDamageRate));
  BattleBulletObjectData& child = LaunchBullet(
      recipe, PlainBulletTemplate(BelongSkill(), false),
      {.position = Pos() + recipe.Offset(), .camp = mCampType, .creater = shared_from_this(), .hurt = std::move(hurt)});

  if (recipe.mIsAutoAimTarget) child.AimAtNearestEnemy(recipe.Offset());
  // Comes after the aiming, so the direction from the child back to this bullet is the one that
  // stands. At a distance of 5 the look is drawn at half its length.
  if (recipe.mIsChainMode) {
    child.mMoveDir = DirectionTo(child.Pos(), Pos());
    child.mBattleBaseObjectUnit->mObj->SetScale({PlanarDistance(child.Pos(), Pos()) / kChainLookLength, 1, 1});
  }
}
