#pragma once

#include "combat/CombatTypes.h"
#include "ui/CustomBehaviour.h"

namespace Vy::Combat {

struct BulletConfig : ToggleClass {
  static void Describe(Schema<BulletConfig>& s);

  /// A template with one of the `BulletBase` classes.
  Ref<Node> mBulletRes;
  /// 0 or less means 1.
  float mScale = 1;
  /// Kept for the authors; every bullet flies straight or turns by its own rate.
  float mBulletCurvature = 0;
  /// World units for each second of battle time.
  float mBulletSpeed = 4;
  /// A `BulletNormal` follows its target.
  bool mBulletAutoAim = true;
};

/// The component on a bullet's node. It flies in the plane of x and z on every frame, also while the battle is paused.
class BulletBase : public CustomBehaviour {
 public:
  static void Describe(Schema<BulletBase>& s);
  void OnUpdate() override;

  /// `affectGroupType` is seen from the creator's side.
  void InitBullet(const BulletConfig& config, UnitEntity* creator, UnitEntity* target, const Vec3& targetPosition,
                  GroupType affectGroupType);
  void Emit() { mIsEmited = true; }

  /// On arrival with the target and its position; at a wall with no unit and the bullet's own position.
  Event<UnitEntity*, Vec3> OnCompleted;
  /// For each unit of the affected teams that it touches.
  Event<UnitEntity*, Vec3> OnCollisionUnit;

  /// It turns to face its target.
  bool mIsDirection = true;
  Ref<UnitEntity> mCreatorUnit;
  /// When that is gone, the bullet flies on to the last point that it knew.
  Ref<UnitEntity> mTargetUnit;
  Vec3 mTargetPosition;
  BulletConfig mBulletConfig;
  GroupType mAffectGroupType{};

 protected:
  virtual void UpdateBullet() = 0;
  virtual void Arrived();
  virtual void OnCollisionUnitEnter(UnitEntity* unit, const Vec3& position);
  virtual void OnCollisionWall(const std::string& tag, const Vec3& position);
  virtual void UpdateDirection();

  /// Makes it hit what the `CollisionListener`s on and below its node touch.
  void ListenForContacts();
  /// How far it flies in this frame.
  float StepLength() const;
  /// To the target point, without the height.
  Vec3 FlatOffset() const;
  /// Lands on the target point if this frame's step comes within `margin` of it, and tells whether it has.
  bool TryArrive(float margin = 0);
  void StepAlong(const Vec3& direction);

 private:
  bool mIsEmited = false;
};

}  // namespace Vy::Combat
