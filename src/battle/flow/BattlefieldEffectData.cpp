/*
 * Fills a battlefield effect from its table row; for an unknown id it stores the id and leaves the
 * other fields alone.
 */
#include "battle/flow/BattlefieldEffectData.h"

void BattlefieldEffectData::Init(const std::string& id) {
  mBattlefieldEffectId = id;
  const Static_BattlefieldEffect_t* row = StaticData();
  if (!row) return;
  mCampType = static_cast<BattleObjectCampType>(row->Camp);
  mBattlefieldEffectType = static_cast<BattlefieldEffectType>(row->Type);
  mSkill = row->Skill;
  mAttributeType = row->AttributeType;
  mAttributeUp = row->AttributeUp;
  mUnit = row->Unit;
}
