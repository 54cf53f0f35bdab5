#pragma once

#include "combat/core/Entity.h"
#include "combat/effects/EffectBase.h"

namespace Vy::Combat {

/// Owns an effect's node, which goes with it: when its time is up, when it is removed, or with its parent.
class EffectEntity : public Entity {
 public:
  void OnDestroy() override;

  /// Broken settings are logged and leave the entity empty.
  void InitEffect(const EffectConfig& config, UnitEntity* creator, UnitEntity* target, const Vec3& position);
  void Remove() { Destroy(this); }

  Ref<EffectBase> mEffectObj;

 private:
  void Spawn(const EffectConfig& config, UnitEntity* target, const Vec3& position);
};

}  // namespace Vy::Combat
