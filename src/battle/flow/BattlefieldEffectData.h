#pragma once

#include <string>

#include "data/tables/BattleTables.h"

/// A modifier of a whole battle: a change to every fighter of one camp, or a skill that runs on a camp's behalf.
struct BattlefieldEffectData {
  /// Copies the row of that id, if there is one.
  void Init(const std::string& id);
  const Static_BattlefieldEffect_t* StaticData() const {
    return StaticBattlefieldEffect::GetBattlefieldEffect(mBattlefieldEffectId);
  }

  std::string mBattlefieldEffectId;
  BattleObjectCampType mCampType = BattleObjectCampType::NONE;
  BattlefieldEffectType mBattlefieldEffectType = BattlefieldEffectType::UnitEffect;
  std::string mSkill;
  std::string mAttributeType;
  std::string mAttributeUp;
  /// The fighter that owns its execution.
  std::string mUnit;
};
