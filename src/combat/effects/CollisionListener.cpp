/*
 * Filters engine contacts through `Hears`, then raises a unit or a wall event according to whether
 * the other collider carries a unit view. Both kinds of entry share one path; an exit is told for
 * units alone.
 */
#include "combat/effects/CollisionListener.h"

#include "combat/units/UnitEntity.h"
#include "combat/views/UnitViewBase.h"

namespace Vy::Combat {

void CollisionListener::OnTriggerEnter(Collider& other) {
  // The spot on the other collider nearest to this node serves as the point of contact.
  ReportEntry(other, other.ClosestPoint(GetNode()->Position()));
}

void CollisionListener::OnCollisionEnter(Collider& other) { ReportEntry(other, GetNode()->Position()); }

void CollisionListener::OnTriggerExit(Collider& other) {
  const auto* view = other.GetComponent<UnitViewBase>();
  if (Hears(other) && view && view->mUnitEntity) OnCollisionUnitExitInvoke(view->mUnitEntity);
}

void CollisionListener::ReportEntry(const Collider& other, const Vec3& point) {
  if (!Hears(other)) return;
  Log::Debug("碰撞");
  const auto* view = other.GetComponent<UnitViewBase>();
  // A view whose unit is not set raises nothing, so it is not mistaken for a wall.
  if (!view) {
    OnCollisionWallInvoke(other.tag, point);
  } else if (view->mUnitEntity) {
    OnCollisionUnitEnterInvoke(view->mUnitEntity, point);
  }
}

}  // namespace Vy::Combat
