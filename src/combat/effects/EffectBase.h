#pragma once

#include "combat/effects/EffectConfig.h"
#include "ui/CustomBehaviour.h"

namespace Vy::Combat {

/// The component on an effect's node.
class EffectBase : public CustomBehaviour {
 public:
  static void Describe(Schema<EffectBase>& s);

  /// Scales and mirrors the node, and sets its animation to the battle's time scale of this moment.
  virtual void InitEffect(const EffectConfig& config, UnitEntity* creator, UnitEntity* target, const Vec3& position);
  virtual void Remove() { GetNode()->Destroy(); }

  /// It is laid flat on the plane of x and z.
  bool mIs2D = false;
  EffectConfig mEffectConfig;
  Ref<UnitEntity> mCreatorUnit;
  Ref<UnitEntity> mTargetUnit;
  Vec3 mTargetPosition;

 private:
  void MirrorByTeam();
  void FollowBattleSpeed();
};

class EffectNormal : public EffectBase {};

}  // namespace Vy::Combat
