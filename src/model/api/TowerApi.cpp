/*
 * Starts and ends tower fights and pays out floor chests and season rank rewards. A run goes from
 * StartClimbTower, which charges stamina and sets up the battle state, through
 * UpdateClimbTowerWaveIndex to ExitClimTower. The recorded best floor decides which stages may be
 * entered and which chest can be claimed.
 */
#include "model/api/TowerApi.h"

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/RewardRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/RankTables.h"
#include "model/api/ApiSupport.h"
#include "model/api/ResourceApi.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace ApiHelper {
namespace {

std::string NoSuchStage(int chapterID) { return fmt::format("找不到关卡id:{0}", chapterID); }

}  // namespace

void StartClimbTower(int chapterID, const Callback& callBack) {
  const auto* stage = StaticChapter::GetChapter(chapterID);
  if (!stage) return RefuseThenTip(callBack, NoSuchStage(chapterID));
  const int bestFloor = User().mClimbTowerWaveIndex;
  const int lastOpenStage = StaticChapter::GetClimbTowerIDByWaveIndex(bestFloor);
  // Comparing ids relies on them rising with the tower. If the best floor lies in stage 5, stage 5
  // passes and 6 is refused.
  if (chapterID > lastOpenStage) return RefuseThenTip(callBack, "请先通关前面关卡");
  // The last step that can refuse, so stamina is not spent on a fight that does not start.
  if (!Pay(Constant::Physical_ID, stage->TicketConsume)) return Refuse(callBack);

  RunningManager::Instance->CurFightChapterID = chapterID;
  RunningManager::Instance->CurChapterLevelType = ChapterLevelType::ClimbTower;
  User().EntreChapterLevel(chapterID);
  DataAnalyticsManager::Instance->EndlessEnter(StaticChapter::GetWaveIndxByClimbTowerID(chapterID), bestFloor);
  Accept(callBack);
}

void UpdateClimbTowerWaveIndex(int climbTowerID, int waveIndex, const Callback& callBack) {
  User().UpdateClimbTowerWaveIndex(climbTowerID, waveIndex);
  Accept(callBack);
}

void ExitClimTower(int /*waveIndex*/, const Callback& callBack) {
  const int stageID = User().mFightChapterID;
  if (!StaticChapter::GetChapter(stageID)) return RefuseThenTip(callBack, NoSuchStage(stageID));
  User().ExistClimbTower();
  Accept(callBack);
}

void ReceiveClimbTowerReward(const GoodsCallback& callBack) {
  // Chests are claimed in order, one per call: with 3 stored, chest 4 is next, and if its Wave is
  // 40 a best floor of 39 is refused.
  const int chestID = User().mClimbTowerRewardID + 1;
  const auto* chest = StaticChapterAward::GetClimbTowerReward(chestID);
  if (!chest) return Refuse(callBack, fmt::format("不存在的试炼宝箱id:{}", chestID));
  if (User().mClimbTowerWaveIndex < chest->Wave) return RefuseThenTip(callBack, "暂无奖励");

  const auto listed =
      ListedReward(chest->ChapterTargetRewardType, chest->ChapterTargetRewardID, chest->ChapterTargetRewardValue);
  if (!listed) return Refuse(callBack, kFaultyData);

  GrantAll(*listed);
  User().ReceiveClimbTowerReward(chestID);
  Accept(callBack, *listed);
}

void ReceiveRankReward(const GoodsCallback& callBack) {
  // Copied first, because the stored place is cleared before the reward is looked up. A place of 0
  // means that it is not settled yet.
  const int rank = User().mClimbTowerRankIndex;
  if (rank == 0) return Refuse(callBack, "正在结算排名，请稍等");
  // Cleared even when it earns nothing, or the season-over dialog would come back for ever.
  User().ReceiveRankReward();
  const auto* reward = StaticRankReward::GetRankReward(rank);
  const auto listed =
      reward ? ListedReward(reward->RewardTypes, reward->RewardIDs, reward->RewardCounts) : std::nullopt;
  if (!listed) return RefuseThenTip(callBack, fmt::format("{0}排名没有奖励", rank));
  Accept(callBack, GrantAll(*listed));
}

}  // namespace ApiHelper
