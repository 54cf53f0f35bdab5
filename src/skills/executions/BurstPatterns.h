#pragma once

// Ways of laying a burst out that skills of different families have in common.

#include <vector>

#include "skills/executions/BattleBurstExecution.h"

/// One bullet at each of the enemies nearest the hero; fewer when there are fewer enemies.
class BattleTargetedBurstExecution : public BattleBurstExecution {
 protected:
  /// `extraTargets` is the attribute that adds to their number.
  BattleTargetedBurstExecution(BurstRules rules, AttributeType extraTargets)
      : BattleBurstExecution(std::move(rules)), mExtraTargets(extraTargets) {}

  /// Points the shot at its own enemy, without a delay.
  void Aim(BurstShot& shot) const;

 private:
  void Prepare() final;
  int GetNum() const final { return Count(mTargets); }

  AttributeType mExtraTargets;
  std::vector<BattleUnitPtr> mTargets;
};

/// A mark at the start of the drawn line, from which balls then roll toward its end one after another.
class BattleLineBallExecution : public BattleBurstExecution {
 protected:
  using BattleBurstExecution::BattleBurstExecution;

  /// Gives the shot its turn and its direction.
  void RollAlongLine(BurstShot& shot) const;
  /// `length` follow-ups in a line through a ball. They come in opposite pairs, each pair one of their ranges farther
  /// out, beginning `firstRing` ranges from the ball.
  std::vector<CommonBulletConfig> Arm(int length, int firstRing, float factor) const;

 private:
  void Prepare() final;
  void Place(const BurstShot& /*shot*/, BulletLaunch& launch) const final { launch.position = mLineStart; }

  Vec2 mLineStart;
  Vec2 mLineEnd;
};

/// Bullets that go on from enemy to enemy. Each may be aimed at the nearest one by the recipe of its own number.
class BattleSpreadingBurstExecution : public BattleBurstExecution {
 protected:
  using BattleBurstExecution::BattleBurstExecution;

 private:
  void OnFired(const BurstShot& shot, BattleBulletObjectData& bullet) const final;
};

/// Lightning that comes down bolt after bolt at random points around the start point.
namespace Thunderstorm {

void Schedule(BurstShot& shot);
void Scatter(BulletLaunch& launch);

}  // namespace Thunderstorm
