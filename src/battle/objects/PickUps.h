#pragma once

#include <string>

#include "battle/objects/BattleEffectObjectData.h"

enum class PickUpState { Unplaced, FlyingOut, Resting, FlyingToHero, Arrived, Done };

/// Something that an enemy drops: it flies out, rests, then flies into the hero and takes effect.
class BattlePickUpData : public BattleDoubleStepEffectData {
 public:
  /// Sends it from `mStartPos` to a resting place nearby.
  void StartAnim();

  Vec2 mStartPos;
  Vec2 mTargetPos;
  PickUpState mBoxState = PickUpState::Unplaced;
  float mFlySpeed = 10;

 protected:
  void UpdateAI(float dt) override;

  virtual bool RestsInsideBattlefield() const { return false; }
  virtual bool IsFrozen() const { return mIsStatic; }
  /// One step of resting; tells whether the rest is over. By default that is at the recall, or else after a while.
  virtual bool Rest(float dt);
  virtual void Arrive() {}

  /// True only for a step between two pauses, so that a field full of coins stays cheap.
  bool IsCheckDue(float dt);
  bool IsHeroInRange() const;

 private:
  void FlyTo(Vec2 point, float dt, PickUpState next);
  void Enter(PickUpState state);

  float checkTime = 0;
};

/// A gold coin, which is only for show, or a purse of battle coins.
class BattleEffectBoxData : public BattlePickUpData {
 public:
  static constexpr int kTreasureMoneyQuality = 20;
  static constexpr int kGoldQuality = 99;

  int mBoxQuality = 0;
  /// The battle coins that it pays.
  int mGetNum = 0;

 protected:
  bool RestsInsideBattlefield() const override { return true; }
  bool Rest(float dt) override;
  void Arrive() override;
};

/// An experience orb.
class BattleEffectExpData : public BattlePickUpData {
 public:
  BattleEffectExpData() { mFlySpeed = 5; }

  /// The tutorial's orb always rests where the lesson points.
  void StartAnim(bool isGuide);

 protected:
  bool RestsInsideBattlefield() const override { return true; }
  bool IsFrozen() const override { return false; }
  bool Rest(float dt) override;
  void Arrive() override;
};

/// A chest with a surprise offer.
class BattleEffectMysticalTreasureData : public BattlePickUpData {
 public:
  std::string mMysticalTreasureId;

 protected:
  /// It also waits out a pause, so that its dialog never opens over another.
  bool IsFrozen() const override;
  void Arrive() override;
};

/// A piece of loot. It was recorded when it dropped, so collecting it is only for show.
class BattleEffectRewardData : public BattlePickUpData {};

/// An element item: it lies where it was put until the hero touches it or its time is up.
class BattleEffectItemData : public BattleDoubleStepEffectData {
 public:
  float mCanExistTime = 0;

 protected:
  void UpdateAI(float dt) override;

 private:
  bool mIsPicked = false;
  bool mNeedDisappear = false;
};
