// The two bursts that grow with the skill's level as well as with attributes: contagion and orbit.

#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattleSkillData.h"
#include "skills/executions/BurstPatterns.h"

namespace {

using enum AttributeType;

// Both executions below return this as their base rate, so level growth is settled before
// attribute bonuses come in.
float DamageRateAtLevel(const SkillConfig_Common& config, int level) {
  return ValueAtLevel(config.mDefaultDamageRate, config.mDefaultDamageRateByLevel, config.mDefaultDamageRateFormulaType,
                      level);
}

/// Bullets that spread from enemy to enemy.
class BattleContagionSystemExecution : public BattleSpreadingBurstExecution {
 public:
  BattleContagionSystemExecution()
      : BattleSpreadingBurstExecution({BurstAction::Always, BurstChance::Certain, {ContagionSystemDamage}}) {}

 private:
  float BaseDamageRate() const override { return DamageRateAtLevel(Template(), mSkillLevel); }

  // Probabilities and range are multiplied, so a recipe value of 0 stays 0 whatever the caster
  // has. Target counts are added to, so they can rise from 0.
  void Adjust(BurstShot& shot) const override {
    const auto& config = Template<SkillConfig_ContagionSystem>();
    shot.EnlargeBullet(Factor(ContagionSystemScale));
    CommonBulletConfig& recipe = shot.recipe;
    // Discards whatever start direction the recipe or the burst had set.
    recipe.mStartDir = 0;
    recipe.mContagionProbability *= Factor(ContagionSystemContagionProbability);
    recipe.mContagionDivisionProbability *= Factor(ContagionSystemDivisionProbability);
    recipe.mContagionRange *= Factor(ContagionSystemContagionRange);
    recipe.mContagionTargetNum += Extra(ContagionSystemContagionTargetNum);
    recipe.mCanContagionMaxNum += Extra(ContagionSystemCanContagionMaxNum);
    // The starting value comes from the recipe, but its step and formula come from the skill's
    // config, hence the typed template above. The caster's extra is added last, so the level
    // formula does not multiply it.
    recipe.mCanContagionMinNum = ValueAtLevel(recipe.mCanContagionMinNum, config.mCanContagionMinNumByLevel,
                                              config.mCanContagionMinNumFormulaType, mSkillLevel) +
                                 Extra(ContagionSystemCanContagionMinNum);
  }
};

/// Bullets that circle the caster in evenly spaced slots. A slot holds one bullet, or a small spinning cluster.
class BattleSurroundSystemExecution : public BattleBurstExecution {
 public:
  BattleSurroundSystemExecution()
      : BattleBurstExecution({BurstAction::Always, BurstChance::Certain, {SurroundSystemDamage}}) {}

 private:
  float BaseDamageRate() const override { return DamageRateAtLevel(Template(), mSkillLevel); }
  // Three slots with clusters of two make six bullets, and Adjust splits the shot index back into
  // slot and member.
  int GetNum() const override { return SlotCount() * ClusterSize(); }

  void Adjust(BurstShot& shot) const override {
    const SkillConfig_Common& config = Template();
    CommonBulletConfig& recipe = shot.recipe;
    recipe.mCollisionRange = GetScale(recipe.mCollisionRange);
    recipe.mBulletScale = GetScale(recipe.mBulletScale);
    // The integer division finds the slot. With three slots of two, shots 0 and 1 start at 0,
    // shots 2 and 3 a third of a turn on, and shots 4 and 5 two thirds on. Both counts are
    // divisors, so this must run just for shots that GetNum has counted.
    recipe.mSurroundStartDir = kFullTurn / SlotCount() * (shot.index / ClusterSize());
    recipe.mSurroundSpeedDir = ValueAtLevel(recipe.mSurroundSpeedDir, config.mSurroundSpeedByLevel,
                                            config.mSurroundSpeedFormulaType, mSkillLevel) *
                               Factor(SurroundSystemSpeed);
    if (recipe.mIsSelfSurround) JoinCluster(recipe, shot.index % ClusterSize());
  }

  // Marks the bullet with the key of this particular skill instance, not of its config.
  void OnFired(const BurstShot& /*shot*/, BattleBulletObjectData& bullet) const override {
    bullet.mSkillKey = mBattleSkillData->mUniqueKey;
  }

  // Member 0 starts at angle 0 and each later one a step further. Even members take the yin
  // picture and odd ones yang, so a cluster of three has two yin neighbours.
  void JoinCluster(CommonBulletConfig& recipe, int member) const {
    recipe.mSelfSurroundStartDir = member * WholeDegreesApart(ClusterSize());
    if (recipe.mIsUseYinYang) recipe.mBulletRes = member % 2 == 0 ? recipe.mBulletYinRes : recipe.mBulletYangRes;
  }

  // Collision range and drawn size both pass through here, so they follow the same level formula
  // and the same attribute.
  float GetScale(float base) const {
    return ValueAtLevel(base, Template().mScaleByLevel, Template().mScaleFormulaType, mSkillLevel) *
           Factor(SurroundSystemScale);
  }

  // A negative cluster number counts as 0, which brings GetNum to 0 as well.
  int ClusterSize() const { return FirstRecipe().mIsSelfSurround ? std::max(FirstRecipe().mSelfSurroundNum, 0) : 1; }

  /// Only the extra slots grow with the level, and they are cut to a whole number at each one.
  int SlotCount() const {
    const SkillConfig_Common& config = Template();
    int extra = Extra(SurroundSystemNum);
    // Runs once per level above the first, so level 1 adds nothing. Under multiplication by 1.5,
    // one extra slot becomes 1.5, is cut to 1 and stays there at each level; cutting just at the
    // end would give 2 at level 3. No extra slots stay none under multiplication.
    for (int level = 1; level < mSkillLevel; ++level) {
      if (config.mSurroundNumFormulaType == FormulaType::Addition) extra += ToInt(config.mSurroundNumByLevel);
      if (config.mSurroundNumFormulaType == FormulaType::Multiplication)
        extra = ToInt(config.mSurroundNumByLevel * extra);
    }
    return RecipeCount() + extra;
  }
};

const RegisterExecution<SkillConfig_ContagionSystem, BattleContagionSystemExecution> kContagion;
const RegisterExecution<SkillConfig_SurroundSystem, BattleSurroundSystemExecution> kSurround;

}  // namespace
