#pragma once

#include <unordered_map>

#include "combat/attributes/AttributeType.h"
#include "combat/units/UnitComponent.h"

namespace Vy::Combat {

/// A unit's whole-number attributes. Nothing here wraps around: a value too large for an int saturates.
class AttributeComponent : public UnitComponent {
 public:
  /// Applies the base values of the unit's data.
  void Setup(const std::any& initData) override;

  /// 0 for a code that was never written.
  int GetByKey(AttributeType code) const;
  /// Writing a part recomputes its kind; a kind that is written directly keeps the value until then.
  void Set(AttributeType code, int value);
  void Add(AttributeType code, int64_t amount);
  /// Keeps within 0 and `MaxHP`. Refused, for healing too, while the unit is immune or has no hit points left.
  void AddHP(int amount);

  /// Seconds between attacks; it follows the attack speed once a part of that has been written.
  float mAttackInterval = 2;

 private:
  void Recompute(AttributeType kind);
  int Compose(AttributeType kind) const;
  void FollowMaxHp(int oldMax, int newMax);

  std::unordered_map<AttributeType, int> NumericDic;
};

/// The cool-down of the normal attack, which attack speed makes run faster. A unit's behaviours start it.
class AttackComponent : public UnitComponent {
 public:
  void Update(float dt) override;

  void SetCoolTime(float interval) { mAttackIntervalTime = interval; }
  void ResetCoolTime() { mAttackIntervalTime = GetTotalCoolTime(); }
  void ClearCoolTime() { mAttackIntervalTime = 0; }
  float GetTotalCoolTime() const { return kTotalCoolTime; }

  /// The seconds left; it may end below 0.
  float mAttackIntervalTime = 0;

 private:
  static constexpr float kTotalCoolTime = 2;
};

}  // namespace Vy::Combat
