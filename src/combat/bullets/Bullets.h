#pragma once

#include "combat/bullets/BulletBase.h"

namespace Vy::Combat {

/// Flies straight at its target and hits only by arriving, at the target's border.
class BulletNormal : public BulletBase {
 protected:
  void UpdateBullet() override;
};

/// Flies straight to a fixed point and hits what it touches.
class BulletCollider : public BulletBase {
 public:
  void OnStart() override { ListenForContacts(); }

 protected:
  void UpdateBullet() override;
};

/// Turns toward a fixed point at a limited rate, hits what it touches, and gives up after some distance. Its rotation
/// is its heading, which is half a turn from the bearing that the other bullets face.
class BulletInertialTracking : public BulletBase {
 public:
  static void Describe(Schema<BulletInertialTracking>& s);
  void OnStart() override { ListenForContacts(); }

  /// Degrees a second.
  float mAngelSpeed = 100;
  float mMaxDestance = 20;

 protected:
  void UpdateBullet() override;
  void UpdateDirection() override;

 private:
  float WantedHeading() const;

  float mMoveLength = 0;
};

}  // namespace Vy::Combat
