/*
 * Counts down an effect's appear delay, then its lifetime, and ends it when that is up; the
 * double-step kind takes a second step each frame.
 */
#include "battle/objects/BattleEffectObjectData.h"

void BattleEffectObjectData::BattleUpdate(float dt) {
  if (PassAppearDelay(mAppearDelayTimer, dt)) UpdateAI(dt);
}

void BattleEffectObjectData::UpdateAI(float dt) {
  if (mIsStatic) return;
  mBattleEffectTimer += dt;
  if (mBattleEffectTimer >= mNeedDisappearTime) End();
}

void BattleDoubleStepEffectData::BattleUpdate(float dt) {
  if (mIsActive) BattleEffectObjectData::BattleUpdate(dt);
  if (mIsActive && mAppearDelayTimer == 0) UpdateAI(dt);
}
