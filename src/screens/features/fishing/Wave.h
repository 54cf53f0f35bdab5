#pragma once

#include <string>

#include "engine/core/Component.h"

class FishDialog;
class Skeleton;

/// The ripple of one fish. It goes at the end of the first loop of its animation after its time has run out.
class Wave : public Component {
 public:
  static void Describe(Schema<Wave>& s);
  /// A new ripple of that fish, which needs no screen. A fish without a row or a template is logged and gives null.
  static Wave* Spawn(const std::string& fishId, Node* parent, FishDialog* fishDialog);

  void OnUpdate() override;
  void ButtonClick();

  const std::string& FishId() const { return mFishId; }
  /// Holds it still for a cast.
  void Hook();
  void AnimSpeed(float speed);
  /// Brings a ripple that was put aside back to life.
  void ResetActive();

 private:
  void Init(const std::string& fishId, FishDialog* fishDialog);
  void PlayAnim();
  void OnLoopEnd();

  Ref<Node> mNewFindObj;
  Ref<Skeleton> mRippleAnim;
  Ref<FishDialog> mFishDialog;
  std::string mFishId;
  float mActiveTimer = 0;
  bool mIsVaild = true;
};
