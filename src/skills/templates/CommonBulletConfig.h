#pragma once

#include <vector>

#include "battle/objects/BattleTypes.h"
#include "combat/Range.h"
#include "engine/core/Node.h"

/// `None` and `CollisionAndDestroy` hit on contact and are used up by it; `Delay` makes one area hit, `Interval` many.
DESCRIBED_ENUM(BulletDamageType, None, CollisionAndDestroy, Delay, Interval);

/// When follow-up bullets appear: on the first step, periodically, or on the bullet's last hit. `Delay` means never.
DESCRIBED_ENUM(TriggerBulletsType, None, Immediately, Delay, Interval, Hit);

/// Where something appears, from the point that its maker chooses. Only the two offsets take effect.
struct StartOffsetConfig {
  static void Describe(Schema<StartOffsetConfig>& s);

  Vec2 Offset() const { return {mOffsetX, mOffsetY}; }

  bool mIsFixX = true;
  float mOffsetX = 0;
  Vy::Combat::Range mOffsetXRange;
  bool mIsFixY = true;
  float mOffsetY = 0;
  Vy::Combat::Range mOffsetYRange;
};

/// The recipe of a bullet. It is a plain value: whoever adjusts one works on a copy, and so does every bullet.
/// Times are seconds, angles degrees, speeds units or degrees a second.
struct CommonBulletConfig : StartOffsetConfig {
  static void Describe(Schema<CommonBulletConfig>& s);

  /// Multiplies the reach and the sizes of bullet and explosion.
  void Enlarge(float factor) {
    mCollisionRange *= factor;
    mBulletScale *= factor;
    mBoomScale *= factor;
  }

  // Flight

  /// Unseen and harmless until then.
  float mDelayTime = 0;
  /// 0 counts as 5.
  float mDurationTime = 4;
  bool mIsRandomStartDir = false;
  Vy::Combat::Range mStartDirRange;
  /// Added to the direction it is fired in.
  float mStartDir = 0;
  /// Turns toward the nearest unit of the enemy camp as it appears, or even starts there.
  bool mIsAutoAimTarget = false;
  bool mIsStartPosByAimTarget = false;
  float mStartSpeed = 15;
  bool mIsHaveAcceleration = false;
  float mAccelerationX = 0;
  float mAccelerationY = 0;
  /// Homes in on one target and hits nothing else.
  bool mIsAppointTargetEnemy = false;
  bool mIsMoveToTargetPos = false;
  Vec2 mTargetPos;
  /// Hovers, aiming at the hero, before it flies.
  bool mIsDelayAim = false;
  float mDelayAimTimer = 0;
  bool mIsBoomerangMode = false;
  /// The speed lost with each step.
  float mBoomerangSpeed = 0;
  float mBoomerangSelfRotation = 0;
  bool mIsDestroyWithCreater = false;

  // Orbit around the creator

  bool mIsSurroundMode = false;
  float mSurroundStartDir = 0;
  float mSurroundSpeedDir = 0;
  float mSurroundRange = 0;
  /// The radius breathes between the limits; a limit of 0 is none.
  bool mIsChangeRange = false;
  Vy::Combat::Range mChangeRangeLimit;
  float mChangeRangeSpeed = 0;
  bool mIsSurroundSelfRotation = false;
  float mSurroundSelfRotation = 0;
  bool mIsChangeRotationBySpeedDir = false;
  /// A second, small orbit around the point on the first.
  bool mIsSelfSurround = false;
  float mSelfSurroundSpeedDir = 0;
  float mSelfSurroundRange = 0;
  int mSelfSurroundNum = 2;
  float mSelfSurroundStartDir = 0;

  // Hits

  BulletDamageType mBulletDamageType = BulletDamageType::None;
  float mDelayDamageTime = 0;
  float mIntervalDamageTime = 0;
  /// Out of 10000, rolled by the skill that fires it.
  int mBulletTriggerProbability = 10000;
  int mBulletCanAttackEnemyNum = 1;
  bool mCanAttackRepeatEnemy = false;
  float mCollisionRange = 0.4f;
  /// The hero's dash cannot cut it.
  bool mImmuneLineAttack = false;

  // Spreading to enemies nearby; chances are fractions of 1

  bool mIsContagionMode = false;
  int mCanContagionMaxNum = 3;
  int mContagionTargetNum = 1;
  float mContagionProbability = 1;
  float mContagionRange = 1;
  /// Generations below this spread without a roll.
  int mCanContagionMinNum = 1;
  float mContagionDivisionProbability = 1;

  // Follow-up bullets

  bool mIsUseTriggerBullets = false;
  TriggerBulletsType mTriggerBulletsType = TriggerBulletsType::None;
  float mTriggerBulletsIntervalTime = 0;
  /// 0 and 1 both mean always.
  float mTriggerBulletsProbability = 0;
  std::vector<CommonBulletConfig> mBullets;
  /// On a follow-up: its share of the parent's damage. 0 counts as 1.
  float mAdditionalDamageRate = 1;
  /// On a follow-up: a beam back to the parent. Its look is drawn 10 units long.
  bool mIsChainMode = false;

  // Looks. Templates point along +x.

  Ref<Node> mBulletRes;
  float mBulletScale = 1;
  Ref<Node> mBoomRes;
  float mBoomScale = 1;
  bool mIsResRotate = true;
  BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
  /// Orbiters that alternate between two looks.
  bool mIsUseYinYang = false;
  Ref<Node> mBulletYinRes;
  Ref<Node> mBulletYangRes;
  /// The looks after its talent class has evolved.
  Ref<Node> mSpecialBulletRes;
  Ref<Node> mSpecialBoomRes;

  // Accepted in assets, without effect

  bool mIsTarget = false;
  float mMoveLen = 0;
  float mScale = 1;
  bool mBoomAngleByBullet = false;
  bool mIsSpecialRes = false;
};
