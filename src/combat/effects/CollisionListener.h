#pragma once

#include "combat/CombatTypes.h"
#include "engine/contact/Collider.h"
#include "ui/CustomBehaviour.h"

namespace Vy::Combat {

/// Turns the contacts of its node's colliders into units and walls. Whatever carries no unit view is a wall.
class CollisionListener : public CustomBehaviour, public ContactReceiver {
 public:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;

  /// Raise the three events, as the contacts of the node do.
  void OnCollisionUnitEnterInvoke(UnitEntity* unit, const Vec3& position) {
    OnCollisionUnitEnter.Invoke(unit, position);
  }
  void OnCollisionUnitExitInvoke(UnitEntity* unit) { OnCollisionUnitExit.Invoke(unit); }
  void OnCollisionWallInvoke(const std::string& tag, const Vec3& position) { OnCollisionWall.Invoke(tag, position); }

  /// With the point of contact.
  Event<UnitEntity*, Vec3> OnCollisionUnitEnter;
  Event<UnitEntity*> OnCollisionUnitExit;
  /// With the wall's tag and the point of contact.
  Event<std::string, Vec3> OnCollisionWall;

 protected:
  virtual bool Hears(const Collider& other) const = 0;

 private:
  void ReportEntry(const Collider& other, const Vec3& point);
};

class CollisionListener3D : public CollisionListener {
 protected:
  bool Hears(const Collider& other) const override { return !other.is2D; }
};

class CollisionListener2D : public CollisionListener {
 protected:
  bool Hears(const Collider& other) const override { return other.is2D; }
};

}  // namespace Vy::Combat
