#pragma once

#include "data/Enums.h"
#include "model/api/ApiTypes.h"

/// Rewards gated by the day or by tasks, and the tutorial's progress.
namespace ApiHelper {

/// Refills stamina after an advert, never beyond the maximum.
void AddPhysical(const Callback& callBack = {});

/// Collects today's sign-in reward; the days cycle through the table.
void SignIn(const GoodsCallback& callBack = {});

void Receive7DayGiftBag(const GoodsCallback& callBack = {});

/// Collects the accrued idle rewards `multiple` times over (2 after an advert).
void RececiveOnHookReward(int multiple, const GoodsCallback& callBack = {});

/// Claims a daily task's activity points. The caller checks that the task's target has been reached.
void ReciveDailyTaskPoint(TaskType taskType, const Callback& callBack = {});

/// Opens a daily activity chest.
void ReceiveDailyTaskReward(int rewardID, const GoodsCallback& callBack = {});

/// Collects one stage of an achievement. A refusal is told by the empty list.
void ReceiveAchievementReward(const std::string& taskId, const std::function<void(const GoodsList&)>& callBack = {});

/// Collects the finished main-line quest and moves on to the next.
void ReceiveGuideTaskReward(const GoodsCallback& callBack = {});

/// Collects a level of the battle pass's normal track.
void ReceiveBattlePassDailyReward(int battlePassLevel, const GoodsCallback& callBack = {});

/// Collects a level of the battle pass's senior track.
void ReceiveBattlePassSeasonReward(int battlePassLevel, const GoodsCallback& callBack = {});

/// Stores the tutorial step in progress.
void RefreshGuide(int groupID, int guideIndx, const Callback& callBack = {});

void AddFinishedGuideGroupID(int groupId, const Callback& callBack = {});

}  // namespace ApiHelper
