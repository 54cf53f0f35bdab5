#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/objects/BattleBaseObjectData.h"
#include "skills/templates/CommonBulletConfig.h"

struct SkillConfig_Common;

/// Anything that a skill hits with: it moves and hurts as its recipe says, carrying the hit that its caster made.
class BattleBulletObjectData : public BattleBaseObjectData {
 public:
  BattleBulletObjectData(CommonBulletConfig recipe, std::shared_ptr<const SkillConfig_Common> skill, float moveDir);

  void BattleUpdate(float dt) override;
  void OnRemoved() override;

  /// Whether the hero's dash can cut it.
  bool CanLineAttack() const { return mAppearDelayTimer == 0 && !mCommonBulletConfig.mImmuneLineAttack; }
  /// Cut by the dash.
  void Onhurt() { End(); }
  bool IsAlreadyAttack(const BattleBaseObjectData& unit) const;

  /// Turns toward the nearest enemy, if there is one, `turn` degrees off. A recipe that starts at its target moves
  /// there, `offset` off.
  void AimAtNearestEnemy(Vec2 offset, float turn = 0);
  /// The angle that the bullet's look is turned to.
  float LookAngle() const;

  /// The caster, or the bullet that made this one: the centre of an orbit. May be null.
  BattleObjectPtr mCreater;
  /// What a homing bullet follows.
  BattleUnitPtr mTargetEnemy;
  /// Shared by all the bullets of one contagion.
  BattleHurtPtr mBattleHurtData;
  float mAppearDelayTimer;
  float mMoveSpeed;
  float mMoveDir;
  float mSelfRotationDir = 0;
  /// The key of the skill slot that it lasts no longer than; 0 for none.
  int mSkillKey = 0;
  /// How many times it has spread on the way to this bullet.
  int mAlreadyContagionNum = 0;
  const CommonBulletConfig mCommonBulletConfig;

 private:
  /// Runs a clock that comes due once a period, at most once a step and never in a pause.
  static bool PassPeriod(float& clock, float period, float dt);

  void UpdateAI(float dt);
  void UpdateHoming(float dt);
  void FlyTo(Vec2 point, float dt);
  void UpdateStraight(float dt);
  void UpdateSurround(float dt);
  void UpdateSurroundRange(float dt);

  void UpdateDamage(float dt);
  void MakeDelayedHit();
  void AttackInRange();
  void AttackEnemy(BattleUnitObjectData& unit);
  void Explode() const;
  bool HitsOnContact() const;

  void ContagionSelf();
  void SpreadTo(const BattleUnitObjectData& candidate, const CommonBulletConfig& placing);
  void CreateTriggerBullets(TriggerBulletsType occasion);
  void CreateTriggerBullet(const CommonBulletConfig& recipe);
  /// The skill that the damage statistics count its hits under.
  const std::string& BelongSkill() const;

  std::shared_ptr<const SkillConfig_Common> mSkillConfig_Common;
  /// The keys of the units hit. Shared by all the bullets of one contagion.
  std::shared_ptr<std::vector<int>> mAlreadyAttackUnit = std::make_shared<std::vector<int>>();
  int mAlreadyAttackEnemyNum = 0;
  float mBattleBulletTimer = 0;
  float mDelayDamageTimer = 0;
  float mIntervalDamageTimer = 0;
  float mCurTriggerBulletsIntervalTime = 0;
  bool mIsAlreadyDelayDamage = false;
  bool mIsAlreadyFirstInit = false;
  /// The velocity gained by acceleration.
  Vec2 mCurAcceleration;
  float mCurSurroundDir;
  float mCurSurroundRange;
  float mCurChangeRangeSpeed;
  float mCurSelfSurroundDir;
};
