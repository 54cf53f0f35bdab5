/*
 * Stores a unit's attributes by numeric code and derives each final value from five parts. Setting
 * a part recomputes its kind, which may in turn update the attack interval or move the current
 * health. Reading a code that was not set gives 0. The attack component uses the resulting speed
 * to run down its wait.
 */
#include "combat/attributes/AttributeComponent.h"

#include "combat/context/BattleContext.h"
#include "combat/units/UnitEntity.h"
#include "skills/templates/CombatAssets.h"

namespace Vy::Combat {

namespace {

/// The last digit of a part's code.
enum Part { kBase = 1, kAdd, kPct, kFinalAdd, kFinalPct };

constexpr int kCodesPerKind = 10;
constexpr int kPercent = 100;
/// Below this speed the attack interval grows no further.
constexpr int kSlowestAttackSpeed = 20;

/// Holds the product of three ints.
using Wide = __int128;

int Narrow(Wide value) { return ToInt(static_cast<double>(value)); }

}  // namespace

void AttributeComponent::Setup(const std::any&) {
  const UnitDataObject& data = *OwnerUnit()->mUnitDataObject;
  for (const AttributeValue& attribute : data.mUnitAttributeList) {
    // The last digit tells the part: 10011 ends in 1 and is accepted, while 10012 would be logged
    // and skipped.
    if (static_cast<int>(attribute.AttributeType) % kCodesPerKind == kBase) {
      Set(attribute.AttributeType, attribute.Value);
    } else {
      Log::Debug("初始化属性只能设置基础值：{}", data.Id);
    }
  }
}

int AttributeComponent::GetByKey(AttributeType code) const {
  const auto found = NumericDic.find(code);
  return found == NumericDic.end() ? 0 : found->second;
}

void AttributeComponent::Set(AttributeType code, int value) {
  if (value == GetByKey(code)) return;
  NumericDic[code] = value;
  // Dropping the last digit gives the kind, so a change to 10011 recomputes 1001.
  if (code >= AttributeType::Max) Recompute(static_cast<AttributeType>(static_cast<int>(code) / kCodesPerKind));
  if (code == AttributeType::Hp) {
    BattleContext::Instance->OnHpChanged.Invoke(OwnerUnit(), value, GetByKey(AttributeType::MaxHP));
  }
}

void AttributeComponent::Add(AttributeType code, int64_t amount) { Set(code, Narrow(Wide{GetByKey(code)} + amount)); }

void AttributeComponent::AddHP(int amount) {
  const int hp = GetByKey(AttributeType::Hp);
  // The amount may be positive or negative, so immunity blocks healing as well as damage, and a
  // unit without health is not brought back here.
  if (OwnerUnit()->IsImmuneDamage() || hp <= 0) return;
  Set(AttributeType::Hp, MathHelper::CompareNumber(0, GetByKey(AttributeType::MaxHP), Narrow(Wide{hp} + amount)));
  Log::Debug("Hp={}", GetByKey(AttributeType::Hp));
}

void AttributeComponent::Recompute(AttributeType kind) {
  const int value = Compose(kind);
  // The new value is stored before health follows it, so the health event raised from there
  // reports the new maximum.
  const int old = std::exchange(NumericDic[kind], value);
  if (kind == AttributeType::AttackSpeed) {
    // Speed 100 gives an interval of 1, speed 200 gives 0.5, and speed 10 counts as 20 and gives
    // 5.
    mAttackInterval = kPercent / static_cast<float>(std::max(value, kSlowestAttackSpeed));
  } else if (kind == AttributeType::MaxHP) {
    FollowMaxHp(old, value);
  }
}

int AttributeComponent::Compose(AttributeType kind) const {
  const auto part = [&](Part digit) -> Wide {
    return GetByKey(static_cast<AttributeType>(static_cast<int>(kind) * kCodesPerKind + digit));
  };
  const Wide scaled = (part(kBase) + part(kAdd)) * (part(kPct) + kPercent) / kPercent;
  return Narrow((scaled + part(kFinalAdd)) * (part(kFinalPct) + kPercent) / kPercent);
}

// A rise gives the same amount of health: 60 of 100 becomes 110 of 150. A fall only caps it: 60
// stays at a maximum of 80 and becomes 50 at 50. When the maximum is first set, health rises from
// 0 to full.
void AttributeComponent::FollowMaxHp(int oldMax, int newMax) {
  const int hp = GetByKey(AttributeType::Hp);
  if (newMax > oldMax) {
    Set(AttributeType::Hp, MathHelper::CompareNumber(0, newMax, Narrow(Wide{hp} + newMax - oldMax)));
  } else if (hp > newMax) {
    Set(AttributeType::Hp, newMax);
  }
}

void AttackComponent::Update(float dt) {
  if (mAttackIntervalTime <= 0) return;
  const float speed = static_cast<float>(OwnerUnit()->mAttributeComponent->GetByKey(AttributeType::AttackSpeed));
  // At speed 0 the wait runs in real time, and at speed 100 twice as fast.
  mAttackIntervalTime -= (speed / kPercent + 1) * dt;
}

}  // namespace Vy::Combat
