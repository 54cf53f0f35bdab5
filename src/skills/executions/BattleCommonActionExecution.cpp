/*
 * Runs a melee strike on one timer: the lunge starts at mStartMoveTime and the search for victims
 * at mDamageCheckTime, and both then repeat each frame until the act ends. The keys of the units
 * hit are kept for the whole act, which is what limits each unit to one hit.
 */
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "skills/executions/BattleSkillExecution.h"

namespace {

/// A strike at close range: the caster may lunge, and hits each hostile unit that comes within reach once.
class BattleCommonActionExecution : public BattleSkillExecution {
  const SkillConfig_NormalAttack& Config() const { return Template<SkillConfig_NormalAttack>(); }

  void ExecuteUpdate(float dt) override {
    mSkillTimer += dt;
    PlayActionOnce();
    if (mSkillTimer >= Config().mStartMoveTime) Lunge(dt);
    const bool hasHit = mSkillTimer >= Config().mDamageCheckTime && StrikeInReach();
    UpdateTalk();
    // A tracking strike ends with its first hit. One that does not track goes on until mNeedTime
    // and can hit more units on the way.
    if ((hasHit && Config().mIsTrackPlayer) || mSkillTimer >= Config().mNeedTime) {
      if (Config().mIsNeedActionOver) mCreater->PlayAction(Config().mOverActionName);
      Recover();
    }
  }

  float LungeDirection() const {
    if (Config().mIsTrackPlayer)
      return DirectionTo(mCreater->BodyPos(), BattleManager::Instance->mPlayerData->BodyPos());
    return Config().mIsMoveDirWithCreater ? TriggerDirection(Config().mMoveDir) : Config().mMoveDir;
  }

  void Lunge(float dt) {
    const float angle = LungeDirection();
    mCreater->ChangeDirectionByAngle(angle);
    // Scaled by the frame time: at speed 5 a frame of 0.1 moves the caster by 0.5.
    mCreater->ChangePosWithOutZ(UnitVector(angle) * (Config().mMoveSpeed * dt));
  }

  /// Tells whether anybody was hit.
  bool StrikeInReach() {
    const size_t hitBefore = mAlreadyAttackUnit.size();
    const std::vector<BattleUnitPtr>& hostile = BattleManager::Instance->GetHostileUnitList(mCreater->mCampType);
    for (size_t i = 0; i < hostile.size(); ++i) {
      BattleUnitObjectData& unit = *hostile[i];
      if (PlanarDistance(mCreater->BodyPos(), unit.BodyPos()) > Config().mDamageRange) continue;
      // A unit that cannot be attacked now is not recorded, so a later frame may still hit it.
      if (!unit.IsEnableAttacked() || std::ranges::count(mAlreadyAttackUnit, unit.mUniqueKey) > 0) continue;
      unit.Onhurt(*mCreater->GetBattleHurtData(1));
      mAlreadyAttackUnit.push_back(unit.mUniqueKey);
    }
    return mAlreadyAttackUnit.size() > hitBefore;
  }

  /// The keys of the units hit.
  std::vector<int> mAlreadyAttackUnit;
};

const RegisterExecution<SkillConfig_NormalAttack, BattleCommonActionExecution> kRegistration;

}  // namespace
