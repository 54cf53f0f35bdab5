/*
 * Maps the AI settings of a unit to their asset keys. A unit's settings hold a list of possible
 * behaviours, and each of these holds its conditions by pointer to their base, so one list can mix
 * kinds of condition.
 */
#include "combat/ai/AIRecords.h"

#include "combat/executions/Behaviors.h"
#include "skills/templates/SkillDataObject.h"

namespace Vy::Combat {

void AICondition_TargetNull::Describe(Schema<AICondition_TargetNull>& s) {
  s.Base<AIConditionBase>();
  s.Field("IsNull", &AICondition_TargetNull::IsNull);
}

// Serves both the target and the enemy distance conditions, which add no fields of their own; they
// differ in the kind they report.
void AIDistanceCondition::Describe(Schema<AIDistanceCondition>& s) {
  s.Base<AIConditionBase>();
  s.Field("Dist", &AIDistanceCondition::Dist);
  s.Field("JudgeType", &AIDistanceCondition::JudgeType);
}

void AIBehaviorConfig::Describe(Schema<AIBehaviorConfig>& s) {
  s.Field("CheckAll", &AIBehaviorConfig::CheckAll);
  s.Field("AIConditionList", &AIBehaviorConfig::AIConditionList);
  s.Field("Priority", &AIBehaviorConfig::Priority);
  s.Field("RandomWeights", &AIBehaviorConfig::RandomWeights);
  s.Field("AIBehaviorType", &AIBehaviorConfig::AIBehaviorType);
  s.Field("SkillData", &AIBehaviorConfig::SkillData);
  s.Field("BehaviorBase", &AIBehaviorConfig::BehaviorBase);
}

void UnitAIDataConfig::Describe(Schema<UnitAIDataConfig>& s) {
  s.Field("Enable", &UnitAIDataConfig::Enable);
  // The key is spelled like this in the assets, so correcting it here alone would lose the match
  // with them.
  s.Field("FrobidType", &UnitAIDataConfig::FrobidType);
  s.Field("PatrolType", &UnitAIDataConfig::PatrolType);
  s.Field("IsActiveAttack", &UnitAIDataConfig::IsActiveAttack);
  s.Field("WarningRange", &UnitAIDataConfig::WarningRange);
  s.Field("OutOfRange", &UnitAIDataConfig::OutOfRange);
  s.Field("CustomAIBehavior", &UnitAIDataConfig::CustomAIBehavior);
  s.Field("AIBehaviorConfigList", &UnitAIDataConfig::AIBehaviorConfigList);
}

}  // namespace Vy::Combat
