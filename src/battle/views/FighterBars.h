#pragma once

#include "battle/objects/BattleTypes.h"

class BattleUnitConfig;

/// The bar over a fighter's head. It fades in at a hit and out again after a quiet while.
class FighterHpBar {
 public:
  /// Starts unseen, in the colour of the fighter's camp.
  void Init(const BattleUnitObjectData& fighter, BattleUnitConfig& config);
  void Appear();
  void Disappear();
  void Update(const BattleUnitObjectData& fighter, BattleUnitConfig& config, float dt);

 private:
  enum class Phase { Hidden, Appearing, Shown, Disappearing };

  void Enter(Phase phase);
  /// Returns the opacity.
  float UpdateFade(float dt);

  Phase mPhase = Phase::Hidden;
  /// The time spent in that phase.
  float mHpPaintTimer = 0;
  /// The value that trails behind the real HP.
  float mCurPaintHp = 0;
};

/// The hero's MP bar, which blinks when a line is wanted and cannot be paid for.
class FighterMpBar {
 public:
  void Update(const BattlePlayerObjectData& hero, BattleUnitConfig& config, float dt);

 private:
  void UpdateBlink(float warningTime, BattleUnitConfig& config, float dt);

  float mCurPaintMp = 0;
  float mMpPaintTimer = 0;
  bool mIsBlinkOn = false;
};
