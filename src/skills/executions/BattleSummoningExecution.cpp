/*
 * Runs a summoning on one timer. When a long frame reaches both times at once, Summon still comes
 * before the end.
 */
#include "skills/executions/BattleSummoningExecution.h"

void BattleSummoningExecution::ExecuteUpdate(float dt) {
  const auto& config = Template<SummoningSkillConfig>();
  mSkillTimer += dt;
  PlayActionOnce();
  if (mSkillTimer >= config.mSummonDelayTime && !std::exchange(mIsAlreadySummon, true)) Summon();
  UpdateTalk();
  if (mSkillTimer >= config.mNeedTime) FinishExecution();
}
