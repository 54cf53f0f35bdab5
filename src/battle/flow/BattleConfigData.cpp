/*
 * Binds the battle's tuning fields to the names under which the scene sets them; a field that is
 * not set keeps its default from the header. Other battle code reads the values through Instance.
 */
#include "battle/flow/BattleConfigData.h"

void BattleConfigData::Describe(Schema<BattleConfigData>& s) {
  s.Field("mLineAttackSameEnemyNeedDis", &BattleConfigData::mLineAttackSameEnemyNeedDis);
  s.Field("mLineDisAdditionBaseDis", &BattleConfigData::mLineDisAdditionBaseDis);
  s.Field("mComposeTreasureNeedNum", &BattleConfigData::mComposeTreasureNeedNum);
  s.Field("mCanDrawLineMaxDis", &BattleConfigData::mCanDrawLineMaxDis);
  s.Field("mAutoFightAdditionalConsumeMp", &BattleConfigData::mAutoFightAdditionalConsumeMp);
  s.Field("mAutoFightSafePosRange", &BattleConfigData::mAutoFightSafePosRange);
  s.Field("mAutoFightSafePosProbability", &BattleConfigData::mAutoFightSafePosProbability);
  s.Field("mTurretBasePosX", &BattleConfigData::mTurretBasePosX);
  s.Field("mTurretBasePosY", &BattleConfigData::mTurretBasePosY);
  s.Field("mTurretBaseIntervalX", &BattleConfigData::mTurretBaseIntervalX);
  s.Field("mTurretBaseIntervalY", &BattleConfigData::mTurretBaseIntervalY);
  s.Field("mLineAttackMoveSpeed", &BattleConfigData::mLineAttackMoveSpeed);
  s.Field("mLineAttackStaticTime", &BattleConfigData::mLineAttackStaticTime);
  s.Field("mTalentClassNum", &BattleConfigData::mTalentClassNum);
  s.Field("mDefaultPickUpRange", &BattleConfigData::mDefaultPickUpRange);
  // The numbered lists belong to the list named before them: mTemplateNumList1 counts the objects,
  // mTemplateNumList2 the paths.
  s.Field("mTemplateObjectList", &BattleConfigData::mTemplateObjectList);
  s.Field("mTemplateNumList1", &BattleConfigData::mTemplateNumList1);
  s.Field("mTemplateStringList", &BattleConfigData::mTemplateStringList);
  s.Field("mTemplateNumList2", &BattleConfigData::mTemplateNumList2);
  // Both bounds default to 0, and no length lies strictly between 0 and 0, so an ace needs them
  // set.
  s.Field("mUseAceDisMinDis", &BattleConfigData::mUseAceDisMinDis);
  s.Field("mUseAceDisMaxDis", &BattleConfigData::mUseAceDisMaxDis);
  // ResetRun copies this into the manager's own counter for each battle.
  s.Field("mFreeRefreshTalentNum", &BattleConfigData::mFreeRefreshTalentNum);
}
