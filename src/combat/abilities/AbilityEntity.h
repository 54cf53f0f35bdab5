#pragma once

#include "combat/units/UnitEntity.h"

namespace Vy::Combat {

/// Something that a unit owns, for good or for a while, as its child. It is attached, then activated; to end it,
/// destroy it.
class AbilityEntity : public Entity {
 public:
  void OnDestroy() override { EndAbility(); }

  virtual void ActivateAbility() {}
  virtual void EndAbility() {}

  /// Null when its parent is no unit.
  UnitEntity* OwnerUnit() const { return GetParent<UnitEntity>(); }

  int mLevel = 1;

 protected:
  /// Destroys them in order and empties the list.
  template <class Ability>
  static void DestroyAll(std::vector<Ability*>& abilities) {
    for (Ability* ability : std::exchange(abilities, {})) Destroy(ability);
  }
};

}  // namespace Vy::Combat
