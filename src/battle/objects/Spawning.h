#pragma once

// One call each to put a bullet or a passing effect into the running battle, model and view.

#include <memory>
#include <optional>
#include <string>

#include "battle/objects/BattleTypes.h"
#include "engine/core/Math.h"
#include "skills/templates/CommonBulletConfig.h"

struct SkillConfig_Common;

/// What the one who fires a bullet adds to its recipe.
struct BulletLaunch {
  Vec2 position;
  /// Counts only for a template with `mIsBulletMoveDirWithCreater`.
  float direction = 0;
  BattleObjectCampType camp = BattleObjectCampType::NONE;
  BattleObjectPtr creater;
  BattleHurtPtr hurt;
  /// Counts only for a template with `mIsBulletMoveTargetPosWithCreater`.
  std::optional<Vec2> moveTargetPos;
};

BattleBulletObjectData& LaunchBullet(CommonBulletConfig recipe, std::shared_ptr<const SkillConfig_Common> skill,
                                     BulletLaunch launch);

/// A template that leaves a recipe as it is, for bullets that no skill fires directly: follow-ups and volleys.
std::shared_ptr<const SkillConfig_Common> PlainBulletTemplate(const std::string& skillId, bool followsDirection);

/// Shows the template's `mOtherRes` on the ground at `position`, if it has one.
void ShowOtherRes(const SkillConfig_Common& skill, Vec2 position);

struct EffectPlacing {
  Vec2 position;
  float angle = 0;
  float scale = 1;
  BattleObjectHierarchyType layer = BattleObjectHierarchyType::DEFAULT;
};

/// By the name of a template under "Battle/Effect/".
BattleEffectObjectData& ShowEffect(const std::string& name, const EffectPlacing& placing);
BattleEffectObjectData& ShowEffect(Node* look, const EffectPlacing& placing);
