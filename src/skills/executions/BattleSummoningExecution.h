#pragma once

#include "skills/executions/BattleSkillExecution.h"

/// The frame of all skills that call something onto the battlefield: enemies, spirits or turrets. It gives no warning
/// and needs no recovery.
class BattleSummoningExecution : public BattleSkillExecution {
 protected:
  /// Runs once, `mSummonDelayTime` into the act.
  virtual void Summon() = 0;

  void ExecuteUpdate(float dt) final;
  bool WarnsOfAttack() const final { return false; }

 private:
  bool mIsAlreadySummon = false;
};
