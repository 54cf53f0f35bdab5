// The three skills of the fire class.

#include "skills/executions/BattleBurstExecution.h"

namespace {

using enum AttributeType;

/// Every bullet of the class leaves the ground burning.
class BattleFireSystemExecution : public BattleBurstExecution {
 protected:
  BattleFireSystemExecution(BurstAction action, BurstChance chance, AttributeType damage)
      : BattleBurstExecution({action, chance, {damage, FireSystemSkillDamage}, FireSystemEvolution}) {}

  /// The patch grows with the skill's own `scale` as well as with the class's.
  void AddBurningPatch(BurstShot& shot, AttributeType scale) const {
    CommonBulletConfig patch = FollowUp(Factor(scale, FireSystemSkillBurningScale));
    patch.mBulletCanAttackEnemyNum = shot.recipe.mBulletCanAttackEnemyNum;
    shot.recipe.mBullets = {std::move(patch)};
  }
};

/// A fan of dragons.
class BattleFireSystemDragonExecution : public BattleFireSystemExecution {
 public:
  BattleFireSystemDragonExecution()
      : BattleFireSystemExecution(BurstAction::Always, BurstChance::Certain, FireSystemDragonDamage) {}

 private:
  void Adjust(BurstShot& shot) const override {
    shot.EnlargeBullet(Factor(FireSystemDragonScale));
    shot.FanOut();
    AddBurningPatch(shot, FireSystemDragonScale);
  }
};

/// Firecrackers thrown to either side.
class BattleFireSystemBianPaoExecution : public BattleFireSystemExecution {
 public:
  BattleFireSystemBianPaoExecution()
      : BattleFireSystemExecution(BurstAction::Always, BurstChance::Rolled, FireSystemBianPaoDamage) {}

 private:
  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(FireSystemBianPaoScale));
    shot.MirrorAtRandom();
    AddBurningPatch(shot, FireSystemBianPaoScale);
  }
};

/// Oil barrels, which stand among the fighters.
class BattleFireSystemYouTongExecution : public BattleFireSystemExecution {
 public:
  BattleFireSystemYouTongExecution()
      : BattleFireSystemExecution(BurstAction::IfChangeAnim, BurstChance::Rolled, FireSystemYouTongDamage) {}

 private:
  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(FireSystemYouTongScale));
    shot.recipe.mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
    AddBurningPatch(shot, FireSystemYouTongScale);
  }
};

const RegisterExecution<SkillConfig_FireSystemDragon, BattleFireSystemDragonExecution> kDragon;
const RegisterExecution<SkillConfig_FireSystemBianPao, BattleFireSystemBianPaoExecution> kBianPao;
const RegisterExecution<SkillConfig_FireSystemYouTong, BattleFireSystemYouTongExecution> kYouTong;

}  // namespace
