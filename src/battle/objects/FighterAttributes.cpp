// The changes of a fighter's attributes that have rules of their own.

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattlefieldEffectData.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattleUnitObjectData.h"
#include "data/tables/BattleTables.h"

namespace {

// Integer division drops the last two digits: if MaxHp were 3, the codes 300 to 399 would count as
// its parts.
bool IsPartOfMaxHp(AttributeType code) {
  constexpr int kPartCodesPerKind = 100;
  return static_cast<int>(code) / kPartCodesPerKind == static_cast<int>(AttributeType::MaxHp);
}

}  // namespace

// Current health moves by as much as the maximum did: a part that lifts MaxHp from 100 to 120
// takes a fighter from 50 to 70. The maximum must be read before the change, or the difference is
// lost.
void BattleUnitObjectData::ChangeAttributeByType(AttributeType code, float num) {
  const float maxHpBefore = Attribute(AttributeType::MaxHp);
  mAttributeComponent->ChangeAbilityByType(code, num);
  if (IsPartOfMaxHp(code)) {
    mAttributeComponent->ChangeBaseAbilityByType(AttributeType::Hp, Attribute(AttributeType::MaxHp) - maxHpBefore);
  }
}

void BattleUnitObjectData::ApplyAttributeChanges(std::string_view codes, std::string_view values) {
  for (const AttributeChange& change : ParseAttributeChanges(codes, values)) {
    ChangeAttributeByType(change.type, change.value);
  }
}

void BattleUnitObjectData::DealAllBattlefielsEffect() {
  for (const auto& effect : BattleManager::Instance->mBattlefieldEffectDataList) {
    if (effect->mBattlefieldEffectType != BattlefieldEffectType::UnitEffect || effect->mCampType != mCampType) continue;
    if (const Static_BattlefieldEffect_t* row = effect->StaticData()) DealBattlefielsEffect(*row);
  }
}

void BattleUnitObjectData::DealBattlefielsEffect(const Static_BattlefieldEffect_t& effect) {
  ApplyAttributeChanges(effect.AttributeType, effect.AttributeUp);
  // Both an empty id and "0" stand for an effect without a skill.
  if (!effect.Skill.empty() && effect.Skill != "0") AddSkillById(effect.Skill, 1);
}

// Adds first and cuts back afterwards. Both sides are rounded up: with a maximum of 99.5 the limit
// is 100, so a gauge at 103 is set to 100 while one at 99.8 stays.
void BattleUnitObjectData::Refill(AttributeType gauge, AttributeType maximum, float num) {
  mAttributeComponent->ChangeBaseAbilityByType(gauge, num);
  const float limit = std::ceil(Attribute(maximum));
  if (std::ceil(Attribute(gauge)) > limit) mAttributeComponent->SetBaseAbilityByType(gauge, limit);
}

void BattleUnitObjectData::UpdateRageRecovery(float dt) {
  if (!isFullRage()) RecoveryRage(GetRageRecoveryTime() * dt);
}

float BattleUnitObjectData::GetRagePercent() const { return FractionOf(GetCurRage(), GetMaxRage()); }
