/*
 * Sends a battle step to the statistics, with numbers from the caller or from the running battle.
 */
#include "battle/dialogs/BattleReport.h"

#include "battle/flow/BattleManager.h"
#include "model/state/UserModel.h"

void ReportBattleStep(DataAnalyticsManager::BattleMapStep step, int chapter, int wave, float seconds) {
  // The user's chapter is the next to clear: at 5, chapter 4 is passed and 5 is not.
  const bool isPassed = chapter < UserModel::Instance->mChapterId;
  DataAnalyticsManager::Instance->BattleMap(chapter, wave, step, isPassed, ToInt(seconds));
}

void ReportBattleStep(DataAnalyticsManager::BattleMapStep step) {
  const BattleManager& battle = *BattleManager::Instance;
  ReportBattleStep(step, battle.mCurSelectChapter, battle.mCurWave, battle.mTotalTime);
}
