// The three skills of the wind class.

#include "skills/executions/BurstPatterns.h"

namespace {

using enum AttributeType;

// A free function and not a base class, because the skills below have different bases: blade and
// cyclone extend BattleBurstExecution, confusion extends BattleLineBallExecution. Damage takes
// both the skill's attribute and the class's.
BurstRules WindRules(BurstAction action, AttributeType damage) {
  return {action, BurstChance::Certain, {damage, WindSystemSkillDamage}, WindSystemEvolution};
}

/// A fan of piercing blades.
class BattleWindSystemBladeExecution : public BattleBurstExecution {
 public:
  BattleWindSystemBladeExecution() : BattleBurstExecution(WindRules(BurstAction::Always, WindSystemBladeDamage)) {}

 private:
  // The class's count bonus adds whole blades here: one recipe, one extra blade and a class bonus
  // of 1 give three.
  int GetNum() const override { return RecipeCount() + Extra(WindSystemBladeNum, WindSystemSkillNum); }

  void Adjust(BurstShot& shot) const override {
    shot.EnlargeBullet(Factor(WindSystemSkillScale, WindSystemBladeScale));
    shot.recipe.mBulletCanAttackEnemyNum += Extra(WindSystemBladeAdditionalEnemyNum);
    shot.FanOut();
  }
};

/// Cyclones that set out one after another, each with a follow-up.
class BattleWindSystemCycloneExecution : public BattleBurstExecution {
 public:
  BattleWindSystemCycloneExecution() : BattleBurstExecution(WindRules(BurstAction::Always, WindSystemCycloneDamage)) {}

 private:
  static constexpr float kInterval = 0.5f;

  int GetNum() const override { return RecipeCount() + Extra(WindSystemCycloneNum, WindSystemSkillNum); }

  void Adjust(BurstShot& shot) const override {
    // The same size goes to the cyclone and its follow-up, so the two grow together.
    const float size = Factor(WindSystemSkillScale, WindSystemCycloneScale);
    shot.EnlargeBullet(size);
    shot.Stagger(kInterval);
    // Replaces the recipe's whole list, so further follow-ups in it are not fired.
    shot.recipe.mBullets = {FollowUp(size)};
  }
};

/// Wind balls circled by smaller ones. The class's count bonus adds small balls, not big ones.
class BattleWindSystemConfusionExecution : public BattleLineBallExecution {
 public:
  BattleWindSystemConfusionExecution()
      : BattleLineBallExecution(WindRules(BurstAction::IfChangeAnim, WindSystemConfusionDamage)) {}

 private:
  // The arm starts one ring out, leaving the place of the big ball itself free.
  static constexpr int kFirstRing = 1;

  int GetNum() const override { return RecipeCount() + Extra(WindSystemConfusionNum); }

  void Adjust(BurstShot& shot) const override {
    const float size = Factor(WindSystemConfusionScale, WindSystemSkillScale);
    shot.EnlargeBullet(size);
    RollAlongLine(shot);
    // WindSystemSkillNum lengthens the arm and is left out of GetNum. With one recipe and both
    // WindSystemConfusionNum and the class bonus at 1, there are two big balls, and each arm is 1
    // longer.
    shot.recipe.mBullets = Arm(Extra(WindSystemConfusionLength, WindSystemSkillNum), kFirstRing, size);
  }
};

const RegisterExecution<SkillConfig_WindSystemBlade, BattleWindSystemBladeExecution> kBlade;
// The cyclone and confusion templates must carry a follow-up, since both executions use it; the
// blade's need not.
const RegisterExecution<SkillConfig_WindSystemCyclone, BattleWindSystemCycloneExecution> kCyclone;
const RegisterExecution<SkillConfig_WindSystemConfusion, BattleWindSystemConfusionExecution> kConfusion;

}  // namespace
