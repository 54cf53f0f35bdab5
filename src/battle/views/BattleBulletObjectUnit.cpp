/*
 * Sets up a bullet's model and view in one call: the skill's defaults complete the recipe, the
 * direction is settled, a scene object is taken from the pool, and the model is registered before
 * the view is bound to it. In each update the base class runs first, then the object is turned to
 * the model's angle.
 */
#include "battle/views/BattleBulletObjectUnit.h"

#include "battle/flow/BattleManager.h"
#include "skills/templates/SkillTemplates.h"
#include "util/RandomHelper.h"

namespace {

// Default resources only fill gaps, but a default scale other than kKeepScale replaces the
// recipe's own, and the boom angle flag is replaced in every case.
void ApplyDefaults(CommonBulletConfig& recipe, const SkillConfig_Common& skill) {
  if (!recipe.mBulletRes) recipe.mBulletRes = skill.mDefaultBulletRes;
  if (!recipe.mBoomRes) recipe.mBoomRes = skill.mDefaultBoomRes;
  if (skill.mDefaultBulletScale != SkillConfig_Common::kKeepScale) recipe.mBulletScale = skill.mDefaultBulletScale;
  if (skill.mDefaultBoomScale != SkillConfig_Common::kKeepScale) recipe.mBoomScale = skill.mDefaultBoomScale;
  recipe.mBoomAngleByBullet = skill.mDefaultBoomAngleByBullet;
}

float BaseDirection(const CommonBulletConfig& recipe, const SkillConfig_Common& skill, float given) {
  if (skill.mIsBulletMoveDirWithCreater) return given;
  if (recipe.mIsRandomStartDir)
    return RandomHelper::RandomRange(recipe.mStartDirRange.Start, recipe.mStartDirRange.End);
  return skill.mDefaultBulletMoveDir;
}

}  // namespace

void BattleBulletObjectUnit::InitByConfig(CommonBulletConfig recipe, std::shared_ptr<const SkillConfig_Common> skill,
                                          BulletLaunch launch) {
  ApplyDefaults(recipe, *skill);
  if (skill->mIsBulletMoveTargetPosWithCreater) {
    if (!launch.moveTargetPos) Log::Warning("skill \"{}\" gives its bullet no \"MoveTargetPos\"", skill->Name);
    recipe.mTargetPos = launch.moveTargetPos.value_or(recipe.mTargetPos);
  }
  // The recipe's start direction is an offset: 30 on a base of 90 gives 120.
  const float direction = recipe.mStartDir + BaseDirection(recipe, *skill, launch.direction);
  // Resource and scale are read here because the recipe is moved into the model below.
  Node* look = recipe.mBulletRes;
  Node* obj = TakeFromPool(look ? look->name : skill->Name, look, recipe.mBulletScale);

  const auto bullet = std::make_shared<BattleBulletObjectData>(std::move(recipe), std::move(skill), direction);
  bullet->SetPosWithOutZ(launch.position);
  bullet->mCampType = launch.camp;
  bullet->mCreater = std::move(launch.creater);
  bullet->mBattleHurtData = std::move(launch.hurt);
  BattleManager::Instance->AddBattleObjectData(bullet);
  Init(bullet, obj, 0);
}

void BattleBulletObjectUnit::BattleUpdate(float dt) {
  BattleBaseObjectUnit::BattleUpdate(dt);
  const float angle = Bullet().LookAngle();
  // NaN stands for no angle to show, and the object then keeps the one it has.
  if (!std::isnan(angle) && angle != mObj->Angle()) SetRotation(angle);
}
