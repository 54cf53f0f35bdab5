/*
 * Declares the data that designers author for buffs, units and props, plus the skill template that
 * runs an action list. The structs hold values and shared pointers to one another: units and props
 * list skills and buffs, and a buff lists child buffs. Member initialisers give a new object
 * usable values before an asset is read into it. The static Describe of each struct must be kept
 * in step with its members.
 */
#pragma once

// The assets that only the entity framework reads.

#include <memory>
#include <string>
#include <vector>

#include "combat/ai/AIRecords.h"
#include "combat/attributes/AttributeRecords.h"
#include "combat/executions/EventData.h"
#include "skills/templates/SkillDataObject.h"

namespace Vy::Combat {

/// A skill that runs a list of actions.
struct SkillConfig_ActionList : SkillConfigBase {
  static void Describe(Schema<SkillConfig_ActionList>& s);
  // The label ends up in InfoLabel; Name stays empty until the skill is loaded.
  SkillConfig_ActionList() : SkillConfigBase("通用技能：执行动作列表") {}

  SkillExecution* CreateExecution(UnitEntity* executor, SkillAbilityEntity* initData) const override;

  // A fresh config already carries the SkillRelease reason, before any asset fills in the rest.
  EventData mEventData{ActionExcutionReason::SkillRelease};
};

struct SkillParameter {
  static void Describe(Schema<SkillParameter>& s);

  std::string Note = "备注";
  float Value = 0;
  float Grow = 0;
};

/// Under "Data/Buff/".
struct BuffDataObject : CustomSerializedAsset {
  static void Describe(Schema<BuffDataObject>& s);

  std::string Description = "描述未设置";
  /// -1 lasts for ever.
  float DefaultContinueTime = -1;
  /// Whether it stacks, and how high.
  bool IsEnableHeap = false;
  // The 5 is set even while IsEnableHeap is false; nothing in this struct ties the two together.
  int MaxHeapCount = 5;
  std::vector<SkillParameter> ParameterList;
  // Shared ownership: a buff that lists itself, directly or through its children, would keep
  // itself alive for ever.
  std::vector<std::shared_ptr<BuffDataObject>> ChildBuffList;
  std::vector<AttributeModify> AttributeModifyList;
  // The type is written with its namespace because the member has the same name and would
  // otherwise hide it within the struct.
  Vy::Combat::StatusType StatusType{};
  EffectConfig TargetEffect;
  std::vector<EventData> EventDataList;
  std::vector<std::shared_ptr<BuffExpandAbilityConfigBase>> BuffExpandAbilityList;
  std::string TypeName = "(添加Buff)";
};

/// Under "Data/Unit/".
struct UnitDataObject : CustomSerializedAsset {
  static void Describe(Schema<UnitDataObject>& s);

  Ref<Node> UnitMode;
  float UnitModeScale = 1;
  // A new unit starts with these six base attributes, for example 100 for MaxHPBase and 10 for
  // AttackPowerBase.
  std::vector<AttributeValue> mUnitAttributeList{
      {AttributeType::MaxHPBase, 100},         {AttributeType::AttackPowerBase, 10},
      {AttributeType::MoveSpeedBase, 5},       {AttributeType::AttackSpeedBase, 10},
      {AttributeType::CritProbabilityBase, 5}, {AttributeType::CritMultiplierBase, 50}};
  bool IsHideHp = false;
  // Null until it is set, and held apart from SkillList.
  std::shared_ptr<SkillDataObject> DefaultNormalAttack;
  std::vector<std::shared_ptr<SkillDataObject>> SkillList;
  std::vector<std::shared_ptr<BuffDataObject>> BuffList;
  UnitAIDataConfig AIData;
};

/// Under "Data/Prop/".
struct PropDataObject : CustomSerializedAsset {
  static void Describe(Schema<PropDataObject>& s);

  std::string Icon;
  std::string Description = "道具描述未设置";
  Ref<Node> BattleModel;
  int SellPrice = 1;
  int StrengthGold = 1;
  int RequireRank = 1;
  int UnLockRank = 1;
  int HP = 100;
  int Attack = 1;
  int CritRate = 1;
  int CritDamage = 1;
  int MoveSpeed = 1;
  int CoolDownSpeed = 1;
  int MinAttackRange = 1;
  int MaxAttackRange = 1;
  std::vector<std::shared_ptr<SkillDataObject>> SkillList;
  std::vector<std::shared_ptr<BuffDataObject>> BuffList;
};

}  // namespace Vy::Combat
