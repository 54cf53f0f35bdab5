// The three skills of the thunder class.

#include <cmath>

#include "battle/objects/BattleMath.h"
#include "skills/executions/BurstPatterns.h"

namespace {

using enum AttributeType;

/// Every bolt of the class may pass on as chain lightning.
class BattleThunderSystemExecution : public BattleBurstExecution {
 protected:
  // Two damage attributes apply to each bolt: the skill's own and the one shared by the class.
  BattleThunderSystemExecution(BurstAction action, BurstChance chance, AttributeType damage)
      : BattleBurstExecution({action, chance, {damage, ThunderSystemSkillDamage}, ThunderSystemEvolution}) {}

  // The attribute is added to the recipe's chance, so 0.1 with 0.2 gives 0.3, and a recipe with no
  // chance can still gain one. The recipe's list is replaced by one follow-up, taken without a
  // size factor, so the chain does not grow with the bolt. The template must therefore have a
  // follow-up, which CompoundSkillConfig checks.
  void AddChain(BurstShot& shot) const {
    shot.recipe.mTriggerBulletsProbability += mCreater->Attribute(ThunderSystemChainProbability);
    shot.recipe.mBullets = {FollowUp()};
  }
};

/// A row of bolts from the caster back to the start of the drawn line.
class BattleThunderSystemBenLeiZhanExecution : public BattleThunderSystemExecution {
 public:
  BattleThunderSystemBenLeiZhanExecution()
      : BattleThunderSystemExecution(BurstAction::Always, BurstChance::Certain, ThunderSystemBenLeiZhanDamage) {}

 private:
  static constexpr float kSpacing = 2;
  static constexpr float kInterval = 0.25f;

  // Has to run before GetNum and Place, which both measure to this point.
  void Prepare() override { mLineStart = TriggerPoint(parameters->StartPos, "StartPos"); }

  // Rounded up, so the row reaches the start or passes it by less than one spacing: a line of 5
  // gives three bolts, at 2, 4 and 6. A caster standing on the start gets none.
  int GetNum() const override { return ToInt(std::ceil(PlanarDistance(mCreater->Pos(), mLineStart) / kSpacing)); }

  void Adjust(BurstShot& shot) const override {
    shot.EnlargeBullet(Factor(ThunderSystemBenLeiZhanScale));
    shot.FanOut();
    // Shot 0 lies nearest the caster, so the delays make the row run away from him.
    shot.Stagger(kInterval);
    AddChain(shot);
  }

  // The index is raised by 1 so that the first bolt falls one spacing away and not on the caster
  // himself.
  void Place(const BurstShot& shot, BulletLaunch& launch) const override {
    const Vec2 caster = mCreater->Pos();
    launch.position = caster + UnitVector(DirectionTo(caster, mLineStart)) * (kSpacing * (shot.index + 1));
  }

  Vec2 mLineStart;
};

/// One bolt for each recipe, at the start point.
class BattleThunderSystemJingHunExecution : public BattleThunderSystemExecution {
 public:
  BattleThunderSystemJingHunExecution()
      : BattleThunderSystemExecution(BurstAction::IfChangeAnim, BurstChance::Rolled, ThunderSystemJingHunDamage) {}

 private:
  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(ThunderSystemJingHunScale));
    AddChain(shot);
  }
};

/// A short thunderstorm.
class BattleThunderSystemLeiTingExecution : public BattleThunderSystemExecution {
 public:
  BattleThunderSystemLeiTingExecution()
      : BattleThunderSystemExecution(BurstAction::IfChangeAnim, BurstChance::Rolled, ThunderSystemLeiTingDamage) {}

 private:
  int GetNum() const override { return RecipeCount() + Extra(ThunderSystemLeiTingNum); }

  // The storm is split over two steps: Schedule sets the timing of the shot here, and Scatter
  // picks its position in Place.
  void Adjust(BurstShot& shot) const override {
    shot.EnlargeBullet(Factor(ThunderSystemLeiTingScale));
    Thunderstorm::Schedule(shot);
    AddChain(shot);
  }

  void Place(const BurstShot& /*shot*/, BulletLaunch& launch) const override { Thunderstorm::Scatter(launch); }
};

const RegisterExecution<SkillConfig_ThunderSystemBenLeiZhan, BattleThunderSystemBenLeiZhanExecution> kBenLeiZhan;
const RegisterExecution<SkillConfig_ThunderSystemJingHun, BattleThunderSystemJingHunExecution> kJingHun;
const RegisterExecution<SkillConfig_ThunderSystemLeiTing, BattleThunderSystemLeiTingExecution> kLeiTing;

}  // namespace
