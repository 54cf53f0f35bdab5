/*
 * Applies the state changes common to battlefield objects, and passes the end of a model on to its
 * view.
 */
#include "battle/objects/BattleBaseObjectData.h"

#include "battle/objects/BattleMath.h"
#include "battle/views/BattleBaseObjectUnit.h"

void BattleBaseObjectData::End() {
  mIsActive = false;
  if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->mNeedDestroy = true;
}

void BattleBaseObjectData::SetPos(const Vec3& position) {
  mPos = position;
  CheckPosBoundary();
}

void BattleBaseObjectData::ChangeDirectionByAngle(float angle) {
  // Expects an angle from 0 to a full turn; straight up and straight down count as right.
  const bool isLeft = angle > kQuarterTurn && angle < kFullTurn - kQuarterTurn;
  mCurDirection = isLeft ? BattleObjectDirectionType::LEFT : BattleObjectDirectionType::RIGHT;
}

bool PassAppearDelay(float& delay, float& dt) {
  if (delay <= 0) return true;
  delay -= dt;
  if (delay >= 0) return false;
  // With a delay of 0.05 and a step of 0.08, the object acts for the remaining 0.03.
  dt = -delay;
  delay = 0;
  return true;
}
