#pragma once

// The kinds of skill template that battles run. Times are seconds, angles degrees.

#include <span>
#include <string>
#include <vector>

#include "skills/templates/SkillConfigBase.h"
#include "skills/templates/SummonConfigs.h"

/// A skill with a wind-up before its act and a recovery after it.
struct PhasedSkillConfig : Vy::Combat::SkillConfigBase {
  static void Describe(Schema<PhasedSkillConfig>& s);
  using SkillConfigBase::SkillConfigBase;

  float mBehindShakeTime = 0.2f;
  float mAfterShakeTime = 0.3f;
};

/// A skill that its caster acts out for a while, perhaps with a few words.
struct ActedSkillConfig : PhasedSkillConfig {
  static void Describe(Schema<ActedSkillConfig>& s);
  using PhasedSkillConfig::PhasedSkillConfig;

  /// The animation trigger.
  std::string mActionName;
  /// How long the act lasts.
  float mNeedTime = 0;
  bool mIsTalk = false;
  float mTalkDelayTime = 0;
  std::string mTalkString;
};

/// The generic bullet skill, and the base of the named ones.
struct SkillConfig_Common : ActedSkillConfig {
  static void Describe(Schema<SkillConfig_Common>& s);
  explicit SkillConfig_Common(std::string label = "通用猫刀技能配置");
  std::string FindFault() const override;

  /// The recipes that bullets are made from.
  virtual std::span<const CommonBulletConfig> FiredRecipes() const { return mBullets; }

  /// As a default scale: each recipe keeps its own.
  static constexpr float kKeepScale = -1;

  float mDefaultDamageRate = 1;
  float mDefaultDamageRateByLevel = 0;
  FormulaType mDefaultDamageRateFormulaType = FormulaType::None;
  float mScaleByLevel = 0;
  FormulaType mScaleFormulaType = FormulaType::None;
  float mSurroundSpeedByLevel = 0;
  FormulaType mSurroundSpeedFormulaType = FormulaType::None;
  float mSurroundNumByLevel = 0;
  FormulaType mSurroundNumFormulaType = FormulaType::None;

  /// The looks for recipes that have none. The scales replace those of the recipes.
  Ref<Node> mDefaultBulletRes;
  float mDefaultBulletScale = 1;
  Ref<Node> mDefaultBoomRes;
  float mDefaultBoomScale = 1;
  bool mDefaultBoomAngleByBullet = false;

  /// Bullets start at the caster, or else at the trigger's target, or else at the origin; plus the start position.
  bool mIsStartWithCreater = true;
  bool mIsBulletPosWithEnemy = false;
  Vec2 mDefaultBulletStartPos;
  /// Bullets take the trigger's direction instead of the default one.
  bool mIsBulletMoveDirWithCreater = false;
  float mDefaultBulletMoveDir = 0;
  bool mIsBulletMoveTargetPosWithCreater = false;

  /// Whether the caster plays `mActionName`.
  bool mIsChangeAnim = false;
  /// A mark on the ground with each bullet.
  bool mIsOtherRes = false;
  Ref<Node> mOtherRes;
  float mOtherResTime = 0;
  float mOtherResScale = 1;

  std::vector<CommonBulletConfig> mBullets;

  // Accepted in assets, without effect
  bool mIsShowOtherLevelValue = false;
  float mDamageRange = 1;
  BulletDamageType mDefaultBulletDamageType = BulletDamageType::None;
};

/// A strike at close range, perhaps with a lunge.
struct SkillConfig_NormalAttack : ActedSkillConfig {
  static void Describe(Schema<SkillConfig_NormalAttack>& s);
  SkillConfig_NormalAttack() : ActedSkillConfig("猫刀通用普攻配置") {}
  std::string FindFault() const override;

  /// From this time on, whoever comes within the range is hit, once.
  float mDamageCheckTime = 0;
  float mDamageRange = 1;
  float mStartMoveTime = 0;
  float mMoveSpeed = 0;
  /// The lunge follows the hero and ends at its first hit.
  bool mIsTrackPlayer = false;
  /// Otherwise it takes the trigger's direction, or else its own.
  bool mIsMoveDirWithCreater = false;
  float mMoveDir = 0;
  /// An animation trigger for the end of the act.
  bool mIsNeedActionOver = false;
  std::string mOverActionName;

  // Accepted in assets, without effect
  float mDefaultDamageRate = 1;
  Ref<Node> mDefaultHitRes;
};

/// Drops one element item near the caster.
struct SkillConfig_ElementMastery : PhasedSkillConfig {
  static void Describe(Schema<SkillConfig_ElementMastery>& s);
  SkillConfig_ElementMastery() : PhasedSkillConfig("猫刀元素掌握技能配置") {}
  std::string FindFault() const override;

  /// The distance from the caster, on each axis.
  float mCreateMinRange = 1;
  float mCreateMaxRange = 1;
  std::vector<ElementConfig> mCanCreateItemList;
  /// Without effect: every cast adds an item.
  int mMaxExistNum = 10;
};

/// A skill that calls something onto the battlefield. Its caster speaks whenever there are words.
struct SummoningSkillConfig : ActedSkillConfig {
  static void Describe(Schema<SummoningSkillConfig>& s);
  explicit SummoningSkillConfig(std::string label);
  std::string FindFault() const override;

  float mSummonDelayTime = 0;
};

/// Calls enemies, to their offsets from the caster or to random points around the middle of the battlefield.
struct SkillConfig_CommonSummon : SummoningSkillConfig {
  static void Describe(Schema<SkillConfig_CommonSummon>& s);
  SkillConfig_CommonSummon() : SummoningSkillConfig("猫刀通用召唤配置") {}
  std::string FindFault() const override;

  /// In this mode all are of the first entry's kind.
  bool mIsRandomSummonMode = false;
  float mRandomSummonRange = 0;
  int mRandomSummonNum = 10;
  std::vector<CommonSummonConfig> mSummons;
};

struct SkillConfig_Spirit : SummoningSkillConfig {
  static void Describe(Schema<SkillConfig_Spirit>& s);
  explicit SkillConfig_Spirit(std::string label = "精灵技能配置") : SummoningSkillConfig(std::move(label)) {}
  std::string FindFault() const override;

  float mDefaultDamageRate = 1;
  std::vector<SpiritConfig> mSpirits;
};

struct SkillConfig_SpiritSystem : SkillConfig_Spirit {
  SkillConfig_SpiritSystem() : SkillConfig_Spirit("精灵体系技能配置") {}
};

struct SkillConfig_Turretn : SummoningSkillConfig {
  static void Describe(Schema<SkillConfig_Turretn>& s);
  explicit SkillConfig_Turretn(std::string label = "炮塔技能配置") : SummoningSkillConfig(std::move(label)) {}
  std::string FindFault() const override;

  float mDefaultDamageRate = 1;
  std::vector<TurretConfig> mTurrets;
};

struct SkillConfig_TurretSystem : SkillConfig_Turretn {
  SkillConfig_TurretSystem() : SkillConfig_Turretn("炮塔体系技能配置") {}
};
