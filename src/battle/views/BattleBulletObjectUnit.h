#pragma once

#include <memory>

#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/Spawning.h"
#include "battle/views/BattleBaseObjectUnit.h"

/// The view of a bullet. `LaunchBullet` makes one and adds it to the scene.
class BattleBulletObjectUnit : public BattleBaseObjectUnit {
 public:
  /// Completes the recipe from the template's defaults, then makes and registers the model and takes a scene object.
  void InitByConfig(CommonBulletConfig recipe, std::shared_ptr<const SkillConfig_Common> skill, BulletLaunch launch);
  void BattleUpdate(float dt) override;

  BattleBulletObjectData& Bullet() const { return static_cast<BattleBulletObjectData&>(*mBaseObjectData); }

 protected:
  bool IsShown() const override { return Bullet().mAppearDelayTimer == 0; }
};
