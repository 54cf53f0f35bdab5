#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/objects/BattleTypes.h"
#include "combat/effects/EffectConfig.h"
#include "model/save/CustomSerializedAsset.h"
#include "skills/templates/SkillConfigBase.h"

DESCRIBED_ENUM(BattleSkillLabel, COMMON = 1, TURRET, SPIRIT);

namespace Vy::Combat {

/// A skill as it is authored, at "Data/Skill/Skill_" + id: when it fires, and the template that says what it does.
struct SkillDataObject : CustomSerializedAsset {
  static void Describe(Schema<SkillDataObject>& s);

  /// The skill of that id, shared by all who own it. Null, and logged, when it is missing or a battle cannot run it.
  static std::shared_ptr<const SkillDataObject> LoadForBattle(const std::string& id);
  /// Why a battle cannot run it; empty when it can.
  std::string FindFault() const;

  std::string SkillIcon;
  std::string Description = "技能描述未设置";
  /// The cool-down of a new slot, and the one after each use.
  float AwakeColdTime = 0;
  float ColdTime = 0;
  /// How near the hero must be for an enemy to use it.
  float SkillCheckRange = 0;
  EventTriggerBaseType TriggerType = EventTriggerBaseType::None;
  /// The dash distance between two firings, for `LineAttackMove`.
  float mTriggerNeedMoveDis = 0;
  /// The rage that an ace needs.
  float mNeedRage = 0;
  /// The element item that `GetItem` waits for.
  std::string mNeedItemId;
  /// An enemy casts the highest among its usable skills.
  int mSkillUsePriority = 0;
  std::string mSkillAudioClip;
  /// A fighter keeps only one slot of it.
  bool mIsSkillUnique = false;
  std::shared_ptr<SkillConfigBase> SkillTemplateConfig;

  // For the author's orientation
  int TriggerProbability = 10000;
  BattleBaseSkillType mBattleBaseSkillType = BattleBaseSkillType::ACTIVE;
  BattleSkillLabel mBattleSkillLabel = BattleSkillLabel::COMMON;
  std::string SkillTypeName = "(选择技能模板)";

  // For the entity framework
  std::vector<std::shared_ptr<BuffDataObject>> ChildBuffs;
  float mAudioDelay = 0;
  EffectConfig mSkillReleaseEffect;
  bool IsAICheckAffectTarget = true;
  bool SpecialAICondition = false;
  std::vector<std::shared_ptr<AIConditionBase>> AIConditionBaseList;
};

}  // namespace Vy::Combat

using Vy::Combat::SkillDataObject;
