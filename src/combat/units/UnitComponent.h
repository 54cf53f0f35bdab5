#pragma once

#include "combat/CombatTypes.h"
#include "combat/core/Component.h"

namespace Vy::Combat {

/// A component that only a `UnitEntity` carries.
class UnitComponent : public Component {
 public:
  UnitEntity* OwnerUnit() const;
};

}  // namespace Vy::Combat
