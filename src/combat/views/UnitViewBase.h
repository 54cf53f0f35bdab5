#pragma once

#include "combat/attributes/AttributeRecords.h"
#include "ui/CustomBehaviour.h"

class NavigationAgent;
class PhysicsBody;

namespace Vy::Combat {

/// Puts a unit into the scene: it makes the `UnitEntity` when it starts, and from then on is the unit's place and body.
/// This base has no looks; see `GameUnitView`.
class UnitViewBase : public CustomBehaviour {
 public:
  static void Describe(Schema<UnitViewBase>& s);
  void OnStart() override { InitUnit(); }
  void OnUpdate() override;

  /// Without unit data or a battle context it logs an error and makes no unit.
  virtual void InitUnit();
  virtual void OnInitAfter() {}
  /// When the battle starts, or at once for a unit that joins a running one.
  virtual void OnGameStart() {}
  /// Replaces the model.
  virtual void UpdateMode(const Node* unitMode, float unitModeScale);

  virtual void SetPosition(const Vec3& position) { GetNode()->SetPosition(position); }
  /// With z 0.
  virtual Vec3 GetPosition() const;
  virtual void MovePosition(const Vec3& position) { SetPosition(position); }
  /// Degrees about the vertical axis. A unit whose animation is locked does not turn.
  void SetRotation(float angle);
  float GetRotation() const;
  virtual float GetRaduis() const { return 1; }
  virtual Node* GetPointObject(ViewPointType /*point*/) const { return GetNode(); }
  virtual NavigationAgent* GetNavigationAgent() const;
  virtual PhysicsBody* GetPhysicsBody() const;

  virtual void PlayAnimation(AnimationType /*type*/, float /*speed*/) {}
  virtual void SetAnimationSpeed(float /*speed*/) {}
  virtual float GetAnimTotalTime(AnimationType /*type*/) const { return 0; }
  virtual float GetAnimKeyPointTime(AnimationType /*type*/) const { return 0; }
  virtual float GetAnimKeyPointLeftTime(AnimationType /*type*/) const { return 0; }
  virtual void OnHited() {}
  virtual void OnDead() {}
  virtual void OnDelete() {}
  virtual void SetVisiable(bool /*isShow*/) {}

  /// Refreshes the copies of the unit's attributes.
  void UpdateProperty();

  Ref<UnitEntity> mUnitEntity;

  // What the unit is made from.
  std::shared_ptr<UnitDataObject> mUnitData;
  GroupType mGroupType{};
  int mLevel = 0;
  /// It becomes the context's `mPlayerUnit`.
  bool mIsSelf = false;
  float mLeftTime = -1;
  /// Written over the attributes of the unit's data; any code may be named.
  std::vector<AttributeValue> mAttributeModifyList;
  Ref<UnitEntity> mParentUnit;
  Ref<Node> mModelRoot;

  // Copies for display, refreshed every frame.
  int mHp = 0;
  int mMaxHp = 0;
  float mAttackInterval = 0;
  int mAttack = 0;
  float mMoveSpeed = 0;
  /// From 0 to 1.
  float mCritRate = 0;
  /// The damage of a critical hit, in percent.
  int mCritMulti = 0;

 private:
  UnitEntity* CreateUnit();
};

}  // namespace Vy::Combat
