/*
 * Binds the assets of the entity framework to their schemas and starts the execution of an
 * action-list skill. Each Describe pairs a text key with a member pointer, and the structs with a
 * base name it before their own fields. The keys are spelled like the members, but they are
 * separate strings, so renaming a member in code leaves its key as it was. Node handles go through
 * Optional and the other members through Field.
 */
#include "skills/templates/CombatAssets.h"

#include "combat/abilities/BuffExpandAbility.h"
#include "combat/executions/SkillExecution.h"

namespace Vy::Combat {

void SkillConfig_ActionList::Describe(Schema<SkillConfig_ActionList>& s) {
  s.Base<SkillConfigBase>();
  s.Field("mEventData", &SkillConfig_ActionList::mEventData);
}

// Replaces the base version, which logs an error and returns null. The execution class is passed
// as a class object, so the caller needs to know no more than SkillExecution. Both arguments go on
// unchanged, and the config itself is not handed over.
SkillExecution* SkillConfig_ActionList::CreateExecution(UnitEntity* executor, SkillAbilityEntity* initData) const {
  return SkillExecution::CreateFor(Class<SkillExecution>::Of<SkillExecution_ActionList>(), executor, initData);
}

// Names no base, since SkillParameter is a plain value held in BuffDataObject::ParameterList.
void SkillParameter::Describe(Schema<SkillParameter>& s) {
  s.Field("Note", &SkillParameter::Note);
  s.Field("Value", &SkillParameter::Value);
  s.Field("Grow", &SkillParameter::Grow);
}

void BuffDataObject::Describe(Schema<BuffDataObject>& s) {
  s.Base<CustomSerializedAsset>();
  s.Field("Description", &BuffDataObject::Description);
  s.Field("DefaultContinueTime", &BuffDataObject::DefaultContinueTime);
  s.Field("IsEnableHeap", &BuffDataObject::IsEnableHeap);
  s.Field("MaxHeapCount", &BuffDataObject::MaxHeapCount);
  s.Field("ParameterList", &BuffDataObject::ParameterList);
  // The elements are of the type being described here, so buffs can nest to any depth.
  s.Field("ChildBuffList", &BuffDataObject::ChildBuffList);
  s.Field("AttributeModifyList", &BuffDataObject::AttributeModifyList);
  s.Field("StatusType", &BuffDataObject::StatusType);
  s.Field("TargetEffect", &BuffDataObject::TargetEffect);
  s.Field("EventDataList", &BuffDataObject::EventDataList);
  s.Field("BuffExpandAbilityList", &BuffDataObject::BuffExpandAbilityList);
  s.Field("TypeName", &BuffDataObject::TypeName);
}

void UnitDataObject::Describe(Schema<UnitDataObject>& s) {
  s.Base<CustomSerializedAsset>();
  // An empty handle is a normal state for the model, unlike the plain values below it, which have
  // defaults in the header.
  s.Optional("UnitMode", &UnitDataObject::UnitMode);
  s.Field("UnitModeScale", &UnitDataObject::UnitModeScale);
  s.Field("mUnitAttributeList", &UnitDataObject::mUnitAttributeList);
  s.Field("IsHideHp", &UnitDataObject::IsHideHp);
  s.Field("DefaultNormalAttack", &UnitDataObject::DefaultNormalAttack);
  s.Field("SkillList", &UnitDataObject::SkillList);
  s.Field("BuffList", &UnitDataObject::BuffList);
  s.Field("AIData", &UnitDataObject::AIData);
}

void PropDataObject::Describe(Schema<PropDataObject>& s) {
  s.Base<CustomSerializedAsset>();
  s.Field("Icon", &PropDataObject::Icon);
  s.Field("Description", &PropDataObject::Description);
  s.Optional("BattleModel", &PropDataObject::BattleModel);
  s.Field("SellPrice", &PropDataObject::SellPrice);
  s.Field("StrengthGold", &PropDataObject::StrengthGold);
  s.Field("RequireRank", &PropDataObject::RequireRank);
  s.Field("UnLockRank", &PropDataObject::UnLockRank);
  s.Field("HP", &PropDataObject::HP);
  s.Field("Attack", &PropDataObject::Attack);
  s.Field("CritRate", &PropDataObject::CritRate);
  s.Field("CritDamage", &PropDataObject::CritDamage);
  s.Field("MoveSpeed", &PropDataObject::MoveSpeed);
  s.Field("CoolDownSpeed", &PropDataObject::CoolDownSpeed);
  s.Field("MinAttackRange", &PropDataObject::MinAttackRange);
  s.Field("MaxAttackRange", &PropDataObject::MaxAttackRange);
  s.Field("SkillList", &PropDataObject::SkillList);
  s.Field("BuffList", &PropDataObject::BuffList);
}

}  // namespace Vy::Combat
