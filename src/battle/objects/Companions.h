#pragma once

#include <optional>
#include <string>

#include "battle/objects/BattleEffectObjectData.h"
#include "battle/objects/BattleHurtData.h"
#include "data/AttributeType.h"
#include "skills/templates/SummonConfigs.h"

/// A spirit or a turret: it fires volleys from its owner's numbers until its time is up.
class BattleCompanionData : public BattleDoubleStepEffectData {
 public:
  void OnRemoved() override { mCreater = nullptr; }

  /// Seconds between volleys, the size and the damage rate, with the owner's bonuses.
  float GetShootSpeed(float base) const;
  float GetScale(float base) const { return Factor(mBonuses.scale) * base; }
  float GetDamageRate(float base) const { return Factor(mBonuses.damage) * base; }

  /// The owner.
  BattleUnitPtr mCreater;
  float mCanExistTime = 0;
  float mAttackTimer = 0;
  std::string mBelongSkill;
  /// What its hits count as: those of an ace's summons are the ace's.
  AttackType mAttackType = AttackType::NONE;

 protected:
  /// The owner's attributes that strengthen this kind.
  struct Bonuses {
    AttributeType attackSpeed;
    AttributeType scale;
    AttributeType damage;
  };

  explicit BattleCompanionData(const Bonuses& bonuses) : mBonuses(bonuses) {}

  void UpdateAI(float dt) override;
  /// A step of its life, with an owner at hand.
  virtual void Act(float dt) = 0;
  /// Fires one bullet of a volley, along `direction` if one is given.
  BattleBulletObjectData& Fire(CommonBulletConfig recipe, float scale, float damageRate,
                               std::optional<float> direction);

 private:
  float Factor(AttributeType bonus) const;

  Bonuses mBonuses;
  bool mNeedDisappear = false;
};

/// Follows its owner on a ring.
class BattleEffectSpiritData : public BattleCompanionData {
 public:
  BattleEffectSpiritData();

  /// Its place on the ring, from the owner facing left.
  Vec2 GetTargetMovePos() const;

  SpiritConfig mSpiritConfig;
  /// How many ring spirits the owner had before it.
  int mCurPos = 0;

 protected:
  void Act(float dt) override;

 private:
  void FireVolley();
  void Follow(float dt);
};

/// Stands on the battlefield and turns its gun toward the nearest enemy.
class BattleEffectTurretData : public BattleCompanionData {
 public:
  BattleEffectTurretData();

  void OnRemoved() override;

  TurretConfig mTurretConfig;
  float mCurTurretGunDir = 0;
  float mTarTurretGunDir = 0;
  BattleUnitPtr curTargetEnemy;

 protected:
  void Act(float dt) override;

 private:
  void FireVolley();
  void Aim(float dt);
};
