/*
 * Turns a recipe, an effect name or a ready node into a live battle object. A view is built with
 * its model filled in, joins the scene's list of stepped views, and the caller gets a reference to
 * the model for last adjustments. The running scene is reached through
 * `BattleManager::Instance->mScene`, so the battle must already have its scene.
 */
#include "battle/objects/Spawning.h"

#include "battle/flow/BattleManager.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleBulletObjectUnit.h"
#include "battle/views/BattleEffectObjectUnit.h"
#include "skills/templates/SkillTemplates.h"

namespace {

// Finishes what `CreateEffectUnit` leaves to its caller. Angle and scale went into that factory,
// so just the position and layer remain, and both are set before the view joins the list.
BattleEffectObjectData& Place(const std::shared_ptr<BattleEffectObjectUnit>& view, const EffectPlacing& placing) {
  BattleEffectObjectData& effect = view->Data();
  effect.SetPosWithOutZ(placing.position);
  effect.mBattleObjectHierarchyType = placing.layer;
  BattleManager::Instance->mScene->AddBattleUnit(view);
  return effect;
}

}  // namespace

BattleBulletObjectData& LaunchBullet(CommonBulletConfig recipe, std::shared_ptr<const SkillConfig_Common> skill,
                                     BulletLaunch launch) {
  const auto view = std::make_shared<BattleBulletObjectUnit>();
  // All three arguments are spent after this call.
  view->InitByConfig(std::move(recipe), std::move(skill), std::move(launch));
  BattleManager::Instance->mScene->AddBattleUnit(view);
  return view->Bullet();
}

std::shared_ptr<const SkillConfig_Common> PlainBulletTemplate(const std::string& skillId, bool followsDirection) {
  auto plain = std::make_shared<SkillConfig_Common>();
  plain->Name = skillId;
  plain->mIsBulletMoveDirWithCreater = followsDirection;
  // Keeps the template from overriding the sizes given in the recipe.
  plain->mDefaultBulletScale = SkillConfig_Common::kKeepScale;
  plain->mDefaultBoomScale = SkillConfig_Common::kKeepScale;
  return plain;
}

void ShowOtherRes(const SkillConfig_Common& skill, Vec2 position) {
  if (!skill.mIsOtherRes || !skill.mOtherRes) return;
  const EffectPlacing placing{
      .position = position, .scale = skill.mOtherResScale, .layer = BattleObjectHierarchyType::BOTTOM_LAYER};
  // The lifetime can follow the launch, because adding a view merely appends it to the list and
  // does not step it.
  ShowEffect(skill.mOtherRes, placing).mNeedDisappearTime = skill.mOtherResTime;
}

BattleEffectObjectData& ShowEffect(const std::string& name, const EffectPlacing& placing) {
  return Place(BattleManager::Instance->mScene->CreateEffectUnit(name, placing.angle, placing.scale), placing);
}

BattleEffectObjectData& ShowEffect(Node* look, const EffectPlacing& placing) {
  return Place(BattleManager::Instance->mScene->CreateEffectUnit(look, placing.angle, placing.scale), placing);
}
