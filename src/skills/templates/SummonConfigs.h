#pragma once

// The recipes of what skills put on the battlefield besides bullets.

#include <string>
#include <vector>

#include "skills/templates/CommonBulletConfig.h"
#include "skills/templates/LevelFormula.h"

/// What all summons are authored with. Only the offset takes effect.
struct SummonPlacingConfig : StartOffsetConfig {
  static void Describe(Schema<SummonPlacingConfig>& s);

  float mDelayTime = 0;
  float mScale = 1;
  bool mIsAroundOwner = true;
};

/// An enemy that another one calls.
struct CommonSummonConfig : SummonPlacingConfig {
  static void Describe(Schema<CommonSummonConfig>& s);

  std::string mEnemyId = "gou1";
};

/// What spirits and turrets have in common.
struct CompanionConfig : SummonPlacingConfig {
  static void Describe(Schema<CompanionConfig>& s);

  float mDamageRate = 1;
  float mDamageRateByLevel = 0;
  FormulaType mDamageRateFormulaType = FormulaType::None;
  float mDurationTime = 0;
  /// Seconds between volleys.
  float mShootSpeed = 1;
  float mShootSpeedByLevel = 0;
  FormulaType mShootSpeedFormulaType = FormulaType::None;
  /// One volley.
  std::vector<CommonBulletConfig> mBullets;
};

struct SpiritConfig : CompanionConfig {
  static void Describe(Schema<SpiritConfig>& s);

  Ref<Node> mSpiritRes;
  float mMoveSpeed = 1;
  /// It stands still this near to its place on the ring.
  float mFollowRange = 1;
  float mFollowPosX = 2;
  float mFollowPosY = 2;
  /// The size of its bullets.
  float mSpiritScale = 1;
  float mSpiritScaleByLevel = 0;
  FormulaType mSpiritScaleFormulaType = FormulaType::None;
};

struct TurretConfig : CompanionConfig {
  static void Describe(Schema<TurretConfig>& s);

  Ref<Node> mTurretFoundationRes;
  Ref<Node> mTurretGunRes;
  /// A fixed gun picks no target, and so never fires.
  bool mIsFixedGunDir = true;
  float mRotateSpeed = 100;
  float mGunStartDir = 0;
  /// The size of the turret and of its bullets.
  float mTurretScale = 1;
  float mTurretScaleByLevel = 0;
  FormulaType mTurretScaleFormulaType = FormulaType::None;
  /// Drifts in a fixed direction.
  bool mIsCanMove = false;
  float mMoveSpeed = 0;
  float mMoveDir = 0;
};

/// An element item that may be dropped.
struct ElementConfig {
  static void Describe(Schema<ElementConfig>& s);

  /// Also the name of its effect template.
  std::string mElementId;
  int mElementWeight = 100;
};
