/*
 * Passes a unit's requests on to its view through one helper, `Forward`, which supplies the answer
 * when the view has gone. Callers therefore need no check of their own for a missing view. Two
 * operations do more than forward: destroying the component takes the view's node with it, and
 * `PlayAnimation` first consults the state of the owning unit.
 */
#include "combat/units/UnitViewComponent.h"

#include "combat/units/UnitEntity.h"
#include "combat/views/UnitViewBase.h"

namespace Vy::Combat {

namespace {

// The result type is deduced from the call, so one template serves every signature. `Operation`
// can only be deduced while the view's method has no overloads; adding one would stop its
// forwarder from compiling.
template <class Operation, class... Arguments>
auto Forward(UnitViewBase* view, Operation operation, const Arguments&... arguments) {
  using Result = decltype((view->*operation)(arguments...));
  // `Result()` is 0 for a float and null for a pointer. For a void operation it is a valid
  // expression that does nothing, so both branches have the same type.
  return view ? (view->*operation)(arguments...) : Result();
}

}  // namespace

void UnitViewComponent::Setup(const std::any& initData) { mView = InitDataAs<UnitViewBase*>(initData); }

void UnitViewComponent::OnDestroy() {
  // The view may have gone first, in which case there is no node left to destroy.
  if (mView) mView->GetNode()->Destroy();
}

Vec3 UnitViewComponent::GetPosition() const { return Forward(mView, &UnitViewBase::GetPosition); }
void UnitViewComponent::SetPosition(const Vec3& position) { Forward(mView, &UnitViewBase::SetPosition, position); }
void UnitViewComponent::MovePosition(const Vec3& position) { Forward(mView, &UnitViewBase::MovePosition, position); }
float UnitViewComponent::GetRotation() const { return Forward(mView, &UnitViewBase::GetRotation); }
void UnitViewComponent::SetRotation(float angle) { Forward(mView, &UnitViewBase::SetRotation, angle); }
float UnitViewComponent::GetRaduis() const { return Forward(mView, &UnitViewBase::GetRaduis); }
Node* UnitViewComponent::GetPointObject(ViewPointType point) const {
  return Forward(mView, &UnitViewBase::GetPointObject, point);
}

NavigationAgent* UnitViewComponent::GetNavigationAgent() const {
  return Forward(mView, &UnitViewBase::GetNavigationAgent);
}

PhysicsBody* UnitViewComponent::GetPhysicsBody() const { return Forward(mView, &UnitViewBase::GetPhysicsBody); }

void UnitViewComponent::UpdateMode(const Node* unitMode, float unitModeScale) {
  Forward(mView, &UnitViewBase::UpdateMode, unitMode, unitModeScale);
}

void UnitViewComponent::SetVisiable(bool isShow) { Forward(mView, &UnitViewBase::SetVisiable, isShow); }

void UnitViewComponent::PlayAnimation(AnimationType type, float speed) {
  const UnitEntity& unit = *OwnerUnit();
  // The two conditions are independent: `Dead` gets a dead unit past the first, but a locked
  // animation refuses even that. `SetAnimationSpeed` is not subject to either.
  if ((unit.mIsDead && type != AnimationType::Dead) || unit.IsLockAnimation()) return;
  Forward(mView, &UnitViewBase::PlayAnimation, type, speed);
}

void UnitViewComponent::SetAnimationSpeed(float speed) { Forward(mView, &UnitViewBase::SetAnimationSpeed, speed); }

float UnitViewComponent::GetAnimTotalTime(AnimationType type) const {
  return Forward(mView, &UnitViewBase::GetAnimTotalTime, type);
}

float UnitViewComponent::GetAnimKeyPointTime(AnimationType type) const {
  return Forward(mView, &UnitViewBase::GetAnimKeyPointTime, type);
}

float UnitViewComponent::GetAnimKeyPointLeftTime(AnimationType type) const {
  return Forward(mView, &UnitViewBase::GetAnimKeyPointLeftTime, type);
}

void UnitViewComponent::OnGameStart() { Forward(mView, &UnitViewBase::OnGameStart); }
void UnitViewComponent::OnHited() { Forward(mView, &UnitViewBase::OnHited); }
void UnitViewComponent::OnDead() { Forward(mView, &UnitViewBase::OnDead); }
void UnitViewComponent::OnDelete() { Forward(mView, &UnitViewBase::OnDelete); }

}  // namespace Vy::Combat
