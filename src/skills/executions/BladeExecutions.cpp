// The three skills of the blade class. The class's launch count makes all their blades ricochet more often.

#include "skills/executions/BurstPatterns.h"

namespace {

using enum AttributeType;

BurstRules BladeRules(BurstAction action, BurstChance chance, AttributeType damage) {
  return {action, chance, {damage, BladeSystemSkillDamage}, BladeSystemEvolution};
}

/// A blade at each of the nearest enemies.
class BattleBladeSystemScatterExecution : public BattleTargetedBurstExecution {
 public:
  BattleBladeSystemScatterExecution()
      : BattleTargetedBurstExecution(
            BladeRules(BurstAction::IfChangeAnim, BurstChance::Certain, BladeSystemScatterDamage),
            BladeSystemScatterNum) {}

 private:
  void Adjust(BurstShot& shot) const override {
    shot.recipe.mCanContagionMinNum += Extra(BladeSystemSkillLaunchNum);
    Aim(shot);
  }
};

/// Blades that burst and go on to the enemies nearby.
class BattleBladeSystemBurstExecution : public BattleSpreadingBurstExecution {
 public:
  BattleBladeSystemBurstExecution()
      : BattleSpreadingBurstExecution(BladeRules(BurstAction::Always, BurstChance::Certain, BladeSystemBurstDamage)) {}

 private:
  void Adjust(BurstShot& shot) const override {
    shot.EnlargeBullet(Factor(BladeSystemBurstScale));
    shot.recipe.mStartDir = 0;
    shot.recipe.mCanContagionMinNum += Extra(BladeSystemSkillLaunchNum);
  }
};

/// Shards that fly off to either side.
class BattleBladeSystemSuRenZhanExecution : public BattleBurstExecution {
 public:
  BattleBladeSystemSuRenZhanExecution()
      : BattleBurstExecution(BladeRules(BurstAction::Always, BurstChance::Rolled, BladeSystemXuRenZhanDamage)) {}

 private:
  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(BladeSystemXuRenZhanScale));
    shot.recipe.mCanContagionMinNum += Extra(BladeSystemSkillLaunchNum);
    shot.MirrorAtRandom();
  }
};

const RegisterExecution<SkillConfig_BladeSystemScatter, BattleBladeSystemScatterExecution> kScatter;
const RegisterExecution<SkillConfig_BladeSystemBurst, BattleBladeSystemBurstExecution> kBurst;
const RegisterExecution<SkillConfig_BladeSystemSuRenZhan, BattleBladeSystemSuRenZhanExecution> kSuRenZhan;

}  // namespace
