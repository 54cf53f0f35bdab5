// The bursts of no class that fire plain bullets.

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/scene/BattleScene.h"
#include "skills/executions/BattleBurstExecution.h"
#include "ui/AudioManager.h"

namespace {

using enum AttributeType;

/// A fan of piercing sword waves.
class BattleSwordFanExecution : public BattleBurstExecution {
 protected:
  // The subclasses fill this by position, and the fields share one type, so a swapped pair would
  // still compile. Keep the order damage, count, scale, pierce.
  struct Bonuses {
    AttributeType damage;
    AttributeType count;
    AttributeType scale;
    AttributeType pierce;
  };

  // The base is constructed before mBonuses, so the damage attribute has to be read from the
  // parameter and not from the member.
  BattleSwordFanExecution(BurstAction action, const Bonuses& bonuses)
      : BattleBurstExecution({action, BurstChance::Certain, {bonuses.damage}}), mBonuses(bonuses) {}

 private:
  int GetNum() const override { return RecipeCount() + Extra(mBonuses.count); }

  // Pierce is added, not multiplied: a recipe that hits 2 enemies with an extra of 1 hits 3.
  void Adjust(BurstShot& shot) const override {
    shot.EnlargeBullet(Factor(mBonuses.scale));
    shot.recipe.mBulletCanAttackEnemyNum += Extra(mBonuses.pierce);
    shot.FanOut();
  }

  Bonuses mBonuses;
};

class BattleJianQiExecution : public BattleSwordFanExecution {
 public:
  // The bonuses are the JianGangZhan attributes, although the skill is registered under
  // SkillConfig_JianQi.
  BattleJianQiExecution()
      : BattleSwordFanExecution(BurstAction::Always, {JianGangZhanDamage, JianGangZhanNum, JianGangZhanScale,
                                                      JianGangZhanAdditionalEnemyNum}) {}
};

// Differs from the execution above in its attributes and in when the caster's action plays; the
// fan itself is shared.
class BattleMiJianJueYingExecution : public BattleSwordFanExecution {
 public:
  BattleMiJianJueYingExecution()
      : BattleSwordFanExecution(BurstAction::IfChangeAnim, {MiJianJueYingDamage, MiJianJueYingNum, MiJianJueYingScale,
                                                            MiJianJueYingAdditionalEnemyNum}) {}
};

/// A thunder slash, whose chance the caster can raise.
class BattleLeiZhanExecution : public BattleBurstExecution {
 public:
  BattleLeiZhanExecution() : BattleBurstExecution({BurstAction::IfChangeAnim, BurstChance::Rolled, {LeiZhanDamage}}) {}

 private:
  void Adjust(BurstShot& shot) const override {
    shot.EnlargeBullet(Factor(LeiZhanScale));
    shot.recipe.mBulletTriggerProbability += Extra(LeiZhanProbability);
    shot.FanOut();
  }
};

/// A ground slam, the heavier the longer the dash before it.
class BattleZaDiExecution : public BattleBurstExecution {
 public:
  BattleZaDiExecution() : BattleBurstExecution({BurstAction::IfChangeAnim, BurstChance::Rolled, {ZaDiDamage}}) {}

 private:
  // Shake and sound belong to the slam as a whole, so they are kept out of Adjust, which works on
  // a single shot.
  void Prepare() override {
    BattleManager::Instance->mScene->StartShake();
    AudioManager::Instance->PlaySound("Sound/baozha", true);
  }

  // The dash goes into the base rate, so the ZaDiDamage bonus comes on top of it.
  float BaseDamageRate() const override {
    return Template().mDefaultDamageRate * LineFactor(DrawLineChangeDamageByDis);
  }

  void Adjust(BurstShot& shot) const override {
    // Size follows the dash through an attribute of its own, so a caster may gain damage from
    // distance without gaining size, or the reverse.
    shot.EnlargeBullet(LineFactor(DrawLineChangeScaleByDis) * Factor(ZaDiScale));
    shot.FanOut();
  }

  // The factor is 1 plus the attribute times the share of the base distance dashed: an attribute
  // of 0.5 and a share of 0.5 give 1.25. A cast with no recorded dash counts as length 0.
  float LineFactor(AttributeType growth) const {
    const float dashed = parameters->AlreadyMoveLineDis.value_or(0);
    return 1 + mCreater->Attribute(growth) * FractionOf(dashed, BattleConfigData::Instance->mLineDisAdditionBaseDis);
  }
};

/// Fireworks that leave to either side.
class BattleBianPaoExecution : public BattleBurstExecution {
 public:
  BattleBianPaoExecution() : BattleBurstExecution({BurstAction::Always, BurstChance::Rolled, {BianPaoDamage}}) {}

 private:
  // The side is drawn at random for the shot, which takes the place of the fan used by the slashes
  // above.
  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(BianPaoScale));
    shot.MirrorAtRandom();
  }
};

/// Fire that stays on the ground.
class BattleDiHuoExecution : public BattleBurstExecution {
 public:
  BattleDiHuoExecution() : BattleBurstExecution({BurstAction::Always, BurstChance::Rolled, {DiHuoDamage}}) {}

 private:
  // Interval and duration scale separately. A fire lasting 3 with an interval of 0.5 deals damage
  // about 6 times; halving the interval doubles that, and so does doubling the duration.
  void Adjust(BurstShot& shot) const override {
    shot.recipe.Enlarge(Factor(DiHuoScale));
    shot.recipe.mIntervalDamageTime *= Factor(DiHuoHurtInterval);
    shot.recipe.mDurationTime *= Factor(DiHuoDuration);
    // Puts the fire on the bottom layer, below the one that units use.
    shot.recipe.mBattleObjectHierarchyType = BattleObjectHierarchyType::BOTTOM_LAYER;
  }
};

/// A ghost that bursts.
class BattleSanHunExecution : public BattleBurstExecution {
 public:
  BattleSanHunExecution() : BattleBurstExecution({BurstAction::IfChangeAnim, BurstChance::Rolled, {SanHunDamage}}) {}

 private:
  // Size is the sole change made here; number and direction are left to the base class.
  void Adjust(BurstShot& shot) const override { shot.recipe.Enlarge(Factor(SanHunScale)); }
};

const RegisterExecution<SkillConfig_JianQi, BattleJianQiExecution> kJianQi;
const RegisterExecution<SkillConfig_MiJianJueYing, BattleMiJianJueYingExecution> kMiJianJueYing;
const RegisterExecution<SkillConfig_LeiZhan, BattleLeiZhanExecution> kLeiZhan;
const RegisterExecution<SkillConfig_ZaDi, BattleZaDiExecution> kZaDi;
const RegisterExecution<SkillConfig_BianPao, BattleBianPaoExecution> kBianPao;
const RegisterExecution<SkillConfig_Dihuo, BattleDiHuoExecution> kDiHuo;
const RegisterExecution<SkillConfig_SanHun, BattleSanHunExecution> kSanHun;

}  // namespace
