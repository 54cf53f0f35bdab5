#pragma once

#include "battle/objects/BattleTypes.h"

enum class AttackType { NONE, COMMON, LINE_ATTACK, ACE };

/// What the attacker knows of a hit beyond its rate; each part brings its own bonuses.
struct HitParameters {
  const BattleUnitObjectData* target = nullptr;
  AttackType attackType = AttackType::NONE;
};

/// One hit, shared by every target of a bullet; each takes `mDamage` less its own reduction.
struct BattleHurtData {
  /// A copy for a follow-up bullet, which never sends its target flying.
  BattleHurtData Clone() const { return {mAttacker, mDamage, mIsCrit}; }

  BattleUnitPtr mAttacker;
  float mDamage = 0;
  bool mIsCrit = false;
  /// Kills outright and throws the target off the battlefield.
  bool mIsHitFly = false;
};
