/*
 * Casts bullets by way of an afterimage. The first frame shows it and stores it in mShadowUnit;
 * the timer starts with the next frame and sets off the afterimage's animation, the bullets and
 * the recovery as their times come. The caster remains the creator of the bullets and the source
 * of their damage.
 */
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleEffectObjectData.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "skills/executions/BattleSkillExecution.h"
#include "skills/templates/BulletSkillTemplates.h"

namespace {

/// An afterimage appears where the caster picked an element item up, and casts the template's bullets from there.
class BattleShanowMagicExecution : public BattleSkillExecution {
  const SkillConfig_ShanowMagic& Magic() const { return Template<SkillConfig_ShanowMagic>(); }

  void ExecuteUpdate(float dt) override {
    PlayActionOnce();
    if (!mShadowUnit) {
      ShowAfterimage();
      return;
    }
    mSkillTimer += dt;
    // The flag is swapped after the time check, so it stays clear until the moment comes. A long
    // frame may pass both times and then does both steps, the animation first.
    if (mSkillTimer >= Magic().mMagicActionTime && !std::exchange(mIsAlreadyMagicAction, true)) PlayMagicAction();
    if (mSkillTimer >= Magic().mMagicKeyTime && !std::exchange(mIsAlreadyMagicEffect, true)) {
      for (const CommonBulletConfig& recipe : Magic().mBullets) Cast(recipe);
    }
    if (mSkillTimer >= Magic().mMagicNeedTime) Recover();
  }

  /// It has no damage attribute of its own and borrows the sword wave's.
  float GetDamageRate() const override {
    return Magic().mDefaultDamageRate * (1 + mCreater->Attribute(AttributeType::JianGangZhanDamage));
  }

  void ShowAfterimage() {
    const EffectPlacing placing{.position = TriggerPoint(parameters->ItemPos, "ItemPos"),
                                .layer = BattleObjectHierarchyType::COMMON_UNIT};
    BattleEffectObjectData& afterimage = ShowEffect(Magic().mShadowMagicRes, placing);
    afterimage.mNeedDisappearTime = Magic().mMagicNeedTime;
    // The shared pointer keeps the object alive for the later steps, whoever else lets go of it.
    mShadowUnit = afterimage.shared_from_this();
  }

  void PlayMagicAction() const {
    if (BattleBaseObjectUnit* view = mShadowUnit->mBattleBaseObjectUnit) view->SetCommonTrigger(Magic().mMagicActionName);
  }

  void Cast(const CommonBulletConfig& recipe) {
    const Vec2 offset = Magic().mDefaultBulletStartPos + recipe.Offset();
    // BulletStartPos already contains mDefaultBulletStartPos, so that branch adds the recipe's
    // offset alone, while the afterimage's position needs both.
    BulletLaunch launch =
        LaunchFrom(Magic().mIsStartWithCreater ? mShadowUnit->Pos() + offset : BulletStartPos() + recipe.Offset());
    launch.creater = mCreater->shared_from_this();
    BattleBulletObjectData& bullet = Fire(recipe, std::move(launch));
    if (recipe.mIsAutoAimTarget) bullet.AimAtNearestEnemy(offset, recipe.mStartDir);
    ShowOtherRes(Magic(), bullet.Pos());
  }

  /// Null until it has appeared.
  BattleObjectPtr mShadowUnit;
  bool mIsAlreadyMagicAction = false;
  bool mIsAlreadyMagicEffect = false;
};

const RegisterExecution<SkillConfig_ShanowMagic, BattleShanowMagicExecution> kRegistration;

}  // namespace
