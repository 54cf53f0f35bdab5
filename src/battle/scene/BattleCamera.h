#pragma once

#include "engine/core/Component.h"

class Camera;

/// Follows the fight, zooms, and shakes the battlefield.
class BattleCamera : public Component {
 public:
  static void Describe(Schema<BattleCamera>& s);
  void OnCreate() override { ChangeCameraScaleSizeWithoutAnim(mDefaultCameraOrthographicSize); }

  void BattleUpdate(float step);
  Vec2 Position() const;
  /// The world height that a screen height shows at the usual size while the camera stands as high as it goes, or,
  /// with `isLowest`, as low.
  float WorldHeightAtLimit(float screenY, bool isLowest) const;

  /// The size is half the height of the view.
  void ChangeCameraScaleSize(float targetSize) { mTargetCameraOrthographicSize = targetSize; }
  void ChangeCameraScaleSizeWithoutAnim(float targetSize);
  void ResumeCameraScaleSize() { ChangeCameraScaleSize(mDefaultCameraOrthographicSize); }
  bool IsAtDefaultSize() const;
  /// For testing: brings the usual view one step closer, and from the closest back to the widest.
  void CycleDefaultSize();

  void StartShake(float shakeTime, float shakeStrength);

 private:
  void Follow(float step);
  void Zoom(float step);

  Ref<Camera> mBattleCamera;
  Ref<Node> mBattleShakeRootObject;
  /// World units a second.
  float mBattleCameraSpeed = 5;
  float mDefaultCameraOrthographicSize = 12;
  float mTargetCameraOrthographicSize = 12;
};
