// The bursts of no class whose bullets carry as many bullets of their own as the caster's attributes say.

#include "battle/objects/BattleMath.h"
#include "skills/executions/BurstPatterns.h"

namespace {

using enum AttributeType;

/// Lets the shot break into copies of `fragment`, each of which may hit as many enemies as the shot itself.
void BreakInto(BurstShot& shot, CommonBulletConfig fragment, int count) {
  fragment.mBulletCanAttackEnemyNum = shot.recipe.mBulletCanAttackEnemyNum;
  shot.recipe.mBullets.assign(std::max(count, 0), fragment);
}

/// A whirlwind in a ring of orbiters, which can travel back to the start of the drawn line.
class BattleXuanFengExecution : public BattleBurstExecution {
 public:
  BattleXuanFengExecution() : BattleBurstExecution({BurstAction::IfChangeAnim, BurstChance::Rolled, {XuanFengDamage}}) {}

 private:
  void Prepare() override { parameters->MoveTargetPos = TriggerPoint(parameters->StartPos, "StartPos"); }

  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(XuanFengScale));
    shot.recipe.mIntervalDamageTime *= Factor(XuanFengHurtInterval);
    shot.recipe.mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
    shot.recipe.mBullets.clear();
    const int orbiters = Extra(XuanFengSurroundNum);
    for (int i = 0; i < orbiters; ++i) shot.recipe.mBullets.push_back(Orbiter(WholeDegreesApart(orbiters) * i));
  }

  CommonBulletConfig Orbiter(float angle) const {
    CommonBulletConfig orbiter = FollowUp(Factor(XuanFengScale));
    orbiter.mIntervalDamageTime *= Factor(XuanFengHurtInterval);
    orbiter.mSurroundRange *= Factor(XuanFengScale);
    orbiter.mSurroundStartDir = angle;
    return orbiter;
  }

  void Place(const BurstShot& /*shot*/, BulletLaunch& launch) const override {
    launch.moveTargetPos = parameters->MoveTargetPos;
  }
};

/// A barrel that breaks into fragments.
class BattleYouTongExecution : public BattleBurstExecution {
 public:
  BattleYouTongExecution() : BattleBurstExecution({BurstAction::IfChangeAnim, BurstChance::Rolled, {YouTongDamage}}) {}

 private:
  void Adjust(BurstShot& shot) const override {
    const float size = Factor(YouTongScale);
    shot.recipe.Enlarge(size);
    shot.recipe.mBattleObjectHierarchyType = BattleObjectHierarchyType::COMMON_UNIT;
    BreakInto(shot, FollowUp(size), Extra(YouTongBrokenNum));
  }
};

/// A stone at each of the nearest enemies, which breaks into fragments.
class BattleFeiShiExecution : public BattleTargetedBurstExecution {
 public:
  BattleFeiShiExecution()
      : BattleTargetedBurstExecution({BurstAction::IfChangeAnim, BurstChance::Certain, {FeiShiDamage}}, FeiShiNum) {}

 private:
  void Adjust(BurstShot& shot) const override {
    const float size = Factor(FeiShiScale);
    shot.EnlargeBullet(size);
    BreakInto(shot, FollowUp(size), Extra(FeiShiBrokenNum));
    Aim(shot);
  }
};

/// Thunder balls, each with an arm of smaller ones whose first pair sits on the ball itself.
class BattleLeiQiuExecution : public BattleLineBallExecution {
 public:
  BattleLeiQiuExecution() : BattleLineBallExecution({BurstAction::IfChangeAnim, BurstChance::Certain, {LeiQiuDamage}}) {}

 private:
  static constexpr int kFirstRing = 0;

  int GetNum() const override { return RecipeCount() + Extra(LeiQiuNum); }

  void Adjust(BurstShot& shot) const override {
    const float size = Factor(LeiQiuScale);
    shot.EnlargeBullet(size);
    RollAlongLine(shot);
    shot.recipe.mBullets = Arm(Extra(LeiQiuLength), kFirstRing, size);
  }
};

const RegisterExecution<SkillConfig_XuanFeng, BattleXuanFengExecution> kXuanFeng;
const RegisterExecution<SkillConfig_YouTong, BattleYouTongExecution> kYouTong;
const RegisterExecution<SkillConfig_FeiShi, BattleFeiShiExecution> kFeiShi;
const RegisterExecution<SkillConfig_LeiQiu, BattleLeiQiuExecution> kLeiQiu;

}  // namespace
