/*
 * Decides whether a tutorial step may begin, testing the group's history, the player's progress,
 * the pending trigger and the stored position in turn. The answer has side effects: an outgrown
 * group, or one whose prop the player lacks, is recorded as finished on the way. The order of the
 * tests decides when that happens.
 */
#include <algorithm>

#include "battle/flow/BattleManager.h"
#include "data/tables/GuideTables.h"
#include "guide/GuideCtrl.h"
#include "guide/GuideManager.h"
#include "model/api/DailyApi.h"
#include "model/state/UserModel.h"

namespace {

constexpr int kTutorialLevelValue = 10;
constexpr int kNoFeature = -1;

bool IsGroupFinished(int group) { return std::ranges::count(UserModel::Instance->mFinishedGuideGroupList, group) > 0; }

/// The player's progress, except from the tutorial battle until the next battle begins.
int LevelValue() {
  const bool inTutorial = BattleManager::Instance.Exists() && BattleManager::Instance->mCurSelectChapter == 0;
  return inTutorial ? kTutorialLevelValue : UserModel::Instance->LevelWave();
}

bool IsFeatureOpen(const Static_Guide_t& row) {
  return row.OpenMod == kNoFeature || UserModel::Instance->LevelWave() >= StaticUnlock::GetUnLockChapter(row.OpenMod);
}

bool IsNextInLine(const Static_Guide_t& row) {
  const UserModel& user = *UserModel::Instance;
  // Two zeros mean that no group is under way, so a group may start at a beginning row; otherwise
  // the exact stored step must match.
  if (user.mGuideGroupID == 0 && user.mGuideIndexID == 0) return row.Index == 1 || row.IsBegin;
  return row.ID == user.mGuideGroupID && row.Index == user.mGuideIndexID;
}

bool LacksWhatItSpends(const GuideItem& step) {
  return !step.mNeedsProp.empty() && UserModel::Instance->PropCount(step.mNeedsProp) < step.mNeedsCount;
}

/// A lesson that could not be done is not offered again.
void GiveUpGroup(int group) {
  if (UserModel::Instance->mGuideGroupID == group) ApiHelper::RefreshGuide(0, 0);
  ApiHelper::AddFinishedGuideGroupID(group);
}

}  // namespace

bool GuideManager::CheckGuide(const GuideItem& step) {
  if (mCurGuide) return false;
  const Static_Guide_t* row = step.GuideData();
  if (!row) {
    Log::Error("引导数据不存在:组={},索引={} ({})", step.mGuideGroupID, step.mGuideInx, step.mGuideID);
    return false;
  }
  if (IsGroupFinished(row->ID) && row->ID != UserModel::Instance->mGuideGroupID) return false;
  const int level = LevelValue();
  // The first bound is inclusive and the second is not: with 3 and 5, level 5 is refused and 6
  // passes.
  if (level < row->RequireLevel || level <= row->RequireStage) return false;
  if (row->RequireGuideGroupID > 0 && !IsGroupFinished(row->RequireGuideGroupID)) return false;
  if (step.mTriggerCommand != GuideCommand::None && step.mTriggerCommand != mGuideTriggerCommand) return false;
  // Tested before the turn, so an outgrown group is recorded even while another is under way.
  if (row->SkipStageID > 0 && level > row->SkipStageID) {
    ApiHelper::AddFinishedGuideGroupID(row->ID);
    return false;
  }
  if (!IsFeatureOpen(*row) || !IsNextInLine(*row)) return false;
  // Tested last, so a group is given up only when its turn has come.
  if (LacksWhatItSpends(step)) {
    GiveUpGroup(row->ID);
    return false;
  }
  return true;
}
