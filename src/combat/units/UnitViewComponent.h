#pragma once

#include "combat/units/UnitComponent.h"

class NavigationAgent;
class Node;
class PhysicsBody;

namespace Vy::Combat {

/// A unit's only way to its view, which is the init data (a `UnitViewBase*`) and is destroyed with it. The operations
/// are the view's; once that is gone they do nothing and answer zero.
class UnitViewComponent : public UnitComponent {
 public:
  void Setup(const std::any& initData) override;
  void OnDestroy() override;

  Vec3 GetPosition() const;
  void SetPosition(const Vec3& position);
  void MovePosition(const Vec3& position);
  float GetRotation() const;
  virtual void SetRotation(float angle);
  float GetRaduis() const;
  Node* GetPointObject(ViewPointType point) const;
  NavigationAgent* GetNavigationAgent() const;
  PhysicsBody* GetPhysicsBody() const;

  void UpdateMode(const Node* unitMode, float unitModeScale);
  void SetVisiable(bool isShow);
  /// Refused while the animation is locked, and for a dead unit unless it is `Dead`.
  void PlayAnimation(AnimationType type, float speed = 1);
  void SetAnimationSpeed(float speed);
  float GetAnimTotalTime(AnimationType type) const;
  float GetAnimKeyPointTime(AnimationType type) const;
  float GetAnimKeyPointLeftTime(AnimationType type) const;

  void OnGameStart();
  void OnHited();
  void OnDead();
  void OnDelete();

 private:
  Ref<UnitViewBase> mView;
};

}  // namespace Vy::Combat
