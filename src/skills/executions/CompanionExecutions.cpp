// The skills that place spirits and turrets. The plain kinds place their recipes as written; the system kinds grow them
// with the skill's level, give each a slot, and take the last of them away with the skill.

#include <cmath>

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/CurrentBattle.h"
#include "battle/objects/BattleSkillData.h"
#include "battle/objects/Companions.h"
#include "battle/views/BattleEffectObjectUnit.h"
#include "skills/executions/BattleSummoningExecution.h"

namespace {

constexpr int kTurretsPerRow = 4;

// Slots count from 1, filling a row of four before the next begins: slot 1 is the base point, slot
// 4 ends the first row, and slot 6 gives column 1, row 1. A slot of 0 would land one column left
// of the base.
Vec2 TurretGridPoint(int slot) {
  const BattleConfigData& grid = *BattleConfigData::Instance;
  const int column = (slot - 1) % kTurretsPerRow;
  const int row = (slot - 1) / kTurretsPerRow;
  // Just the row offset is floored. With a vertical interval of 1.5, rows 1, 2 and 3 lie 1, 3 and
  // 4 from the base, while the column offset keeps its fraction.
  return {grid.mTurretBasePosX + grid.mTurretBaseIntervalX * column,
          grid.mTurretBasePosY + std::floor(grid.mTurretBaseIntervalY * row)};
}

/// What placing a spirit and placing a turret have in common.
class BattleCompanionExecution : public BattleSummoningExecution {
 protected:
  // The recipe is read here to build the unit, so a caller that grows it must finish before this
  // call.
  BattleEffectSpiritData& PlaceSpirit(const SpiritConfig& recipe) const {
    const EffectViewPtr view = Scene().CreateSpiritUnit(recipe, 0, 1, mSkillConfig->Name);
    return Place<BattleEffectSpiritData>(view, mCreater->Pos() + recipe.Offset());
  }

  /// `skillId` is what the damage statistics count its hits under.
  BattleEffectTurretData& PlaceTurret(const TurretConfig& recipe, Vec2 position, const std::string& skillId) const {
    return Place<BattleEffectTurretData>(Scene().CreateTurretUnit(recipe, nullptr, skillId), position);
  }

  /// Raises damage and rate of fire to the skill's level. The companion applies `attackSpeed` once more itself.
  void Grow(CompanionConfig& recipe, AttributeType attackSpeed) const {
    // Level growth comes first, from the value in the recipe, and the attribute bonuses are
    // applied to that result.
    recipe.mDamageRate =
        ValueAtLevel(recipe.mDamageRate, recipe.mDamageRateByLevel, recipe.mDamageRateFormulaType, mSkillLevel);
    recipe.mShootSpeed =
        ValueAtLevel(recipe.mShootSpeed, recipe.mShootSpeedByLevel, recipe.mShootSpeedFormulaType, mSkillLevel);
    // mShootSpeed is divided because a smaller value means faster fire: an attribute of 0.25 turns
    // 1.0 into 0.8. An attribute of -1 or less would divide by zero or turn the value negative, so
    // the levelled value is then kept.
    if (const float speed = 1 + mCreater->Attribute(attackSpeed); speed > 0) recipe.mShootSpeed /= speed;
  }

  // The skill holds a single key, so each call overwrites the one before: after three recipes, the
  // third companion's key is the one that remains.
  void TieToSkill(const BattleCompanionData& companion) const {
    mBattleSkillData->mRelationUnitKey = companion.mUniqueKey;
  }

 private:
  // Owner and attack type are written before the scene receives the unit, so they are already set
  // when it is placed. The returned reference lets the system kinds fill in the slot afterwards.
  template <class Companion>
  Companion& Place(const EffectViewPtr& view, Vec2 position) const {
    Companion& companion = view->Data<Companion>();
    companion.mCreater = mCreater->SharedFighter();
    companion.mAttackType = mBattleSkillData->HitKind();
    Scene().PlaceBattleUnit(view, position, BattleObjectHierarchyType::COMMON_UNIT);
    return companion;
  }
};

// The returned spirit is ignored, so it gets no slot number here, does not raise the caster's
// spirit count and is not tied to the skill.
class BattleSpiritExecution : public BattleCompanionExecution {
  void Summon() override {
    for (const SpiritConfig& recipe : Template<SkillConfig_Spirit>().mSpirits) PlaceSpirit(recipe);
  }
};

class BattleSpiritSystemExecution : public BattleCompanionExecution {
  void Summon() override {
    // The loop copies each recipe on purpose. Growing the template in place would make the next
    // cast start from values that had already grown.
    for (SpiritConfig recipe : Template<SkillConfig_Spirit>().mSpirits) {
      Grow(recipe, AttributeType::SpiritSystemAttackSpeed);
      // Multiplies the levelled rate: 2 with an attribute of 0.5 becomes 3. The turret version
      // below has no such step.
      recipe.mDamageRate *= 1 + mCreater->Attribute(AttributeType::SpiritSystemDamage);
      // The written scale is an offset from 1, so 0.2 enters the level formula as 1.2. Turret
      // scale enters its formula as written.
      recipe.mSpiritScale = ValueAtLevel(recipe.mSpiritScale + 1, recipe.mSpiritScaleByLevel,
                                         recipe.mSpiritScaleFormulaType, mSkillLevel);

      const int slot = Battle().GetSpiritPositionId();
      BattleEffectSpiritData& spirit = PlaceSpirit(recipe);
      spirit.mSpiritPosId = slot;
      // Takes the count before raising it: with two spirits already counted, this one gets 2 and
      // the count becomes 3. The number is independent of the slot above.
      spirit.mCurPos = mCreater->mAlreadyHaveSpiritNum++;
      TieToSkill(spirit);
    }
  }
};

class BattleTurretExecution : public BattleCompanionExecution {
  void Summon() override {
    for (const TurretConfig& recipe : Template<SkillConfig_Turretn>().mTurrets) {
      PlaceTurret(recipe, mCreater->Pos() + recipe.Offset(), "");
    }
  }
};

class BattleTurretSystemExecution : public BattleCompanionExecution {
  void Summon() override {
    // A copy again, so that level growth never reaches the template.
    for (TurretConfig recipe : Template<SkillConfig_Turretn>().mTurrets) {
      Grow(recipe, AttributeType::TurretSystemAttackSpeed);
      recipe.mTurretScale =
          ValueAtLevel(recipe.mTurretScale, recipe.mTurretScaleByLevel, recipe.mTurretScaleFormulaType, mSkillLevel);

      // The slot must be known before placement because it decides the grid point. The recipe's
      // own offset is not used here, unlike in the plain kind.
      const int slot = Battle().GetTurretPositionId();
      BattleEffectTurretData& turret = PlaceTurret(recipe, TurretGridPoint(slot), mSkillConfig->Name);
      turret.mPosId = slot;
      ++mCreater->mAlreadyHaveTurretNum;
      TieToSkill(turret);
    }
  }
};

const RegisterExecution<SkillConfig_Spirit, BattleSpiritExecution> kSpirit;
// The system execution reads its template as SkillConfig_Spirit, so the config registered here has
// to be usable as one. The same holds for turrets and SkillConfig_Turretn.
const RegisterExecution<SkillConfig_SpiritSystem, BattleSpiritSystemExecution> kSpiritSystem;
const RegisterExecution<SkillConfig_Turretn, BattleTurretExecution> kTurret;
const RegisterExecution<SkillConfig_TurretSystem, BattleTurretSystemExecution> kTurretSystem;

}  // namespace
