#pragma once

#include <string>

#include "battle/objects/BattleBaseObjectData.h"

/// A passing look such as a slash or an explosion, and the base of pick-ups, spirits and turrets.
class BattleEffectObjectData : public BattleBaseObjectData {
 public:
  BattleEffectObjectData() : BattleBaseObjectData(BattleBaseObjectType::EFFECT) {}

  void BattleUpdate(float dt) override;

  float mBattleEffectTimer = 0;
  /// The lifetime of a passing look.
  float mNeedDisappearTime = 3;
  float mAppearDelayTimer = 0;
  /// The name of its template; for an element item, the element.
  std::string mEffectId;
  /// A pick-up that waits for the recall, and the recall's signal to it.
  bool mIsNeedReturn = false;
  bool mIsReturning = false;
  /// A pick-up that waits for the hero to come near.
  bool mIsNeedGet = false;
  EffectUnitType mEffectType = EffectUnitType::NONE;
  /// Its place in the turret grid and in the spirit ring; 0 for none.
  int mPosId = 0;
  int mSpiritPosId = 0;

 protected:
  /// The step of its kind.
  virtual void UpdateAI(float dt);
};

/// Pick-ups, spirits and turrets take their step twice a frame: in battle time they are twice as quick as their
/// numbers say.
class BattleDoubleStepEffectData : public BattleEffectObjectData {
 public:
  void BattleUpdate(float dt) override;
};
