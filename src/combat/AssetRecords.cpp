/*
 * Ties the members of the plain combat records to the keys that assets use for them. A key is a
 * string of its own, so renaming a member leaves the asset format alone, while changing the string
 * does not.
 */
#include "combat/AssetRecords.h"

namespace Vy::Combat {

void AttributeValue::Describe(Schema<AttributeValue>& s) {
  s.Field("AttributeType", &AttributeValue::AttributeType);
  s.Field("Value", &AttributeValue::Value);
}

void AttributeModify::Describe(Schema<AttributeModify>& s) {
  s.Field("NumericType", &AttributeModify::NumericType);
  s.Field("OperatorType", &AttributeModify::OperatorType);
  s.Field("Value", &AttributeModify::Value);
}

void EventData::Describe(Schema<EventData>& s) {
  s.Field("mReason", &EventData::mReason);
  s.Field("IsEventTrigger", &EventData::IsEventTrigger);
}

// The effect resource is declared optional, unlike the switch, so a record may go without it.
void EffectConfig::Describe(Schema<EffectConfig>& s) {
  s.Field("Enable", &EffectConfig::Enable);
  s.Optional("EffectRes", &EffectConfig::EffectRes);
}

void UnitAIDataConfig::Describe(Schema<UnitAIDataConfig>& s) { s.Field("Enable", &UnitAIDataConfig::Enable); }

void BuffExpandAbilityConfigBase::Describe(Schema<BuffExpandAbilityConfigBase>& s) {
  s.Field("mTriggerIntervalTime", &BuffExpandAbilityConfigBase::mTriggerIntervalTime);
}

}  // namespace Vy::Combat
