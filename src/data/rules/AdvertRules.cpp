/*
 * Plays rewarded adverts; a full view first pays the caller, then advances the advert tasks and
 * the lottery count. The other functions are plain checks on the lottery and on invitations.
 */
#include "data/rules/AdvertRules.h"

#include <algorithm>

#include "data/rules/TaskRules.h"
#include "model/api/FeatureApi.h"
#include "model/state/UserModel.h"
#include "services/adverts/AdManager.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/web/NetConfigManager.h"

namespace GameFunction {

void ShowRewardAd(const std::string& adPosition, std::function<void()> callBack) {
  // Counts the press itself, whatever becomes of the advert.
  DataAnalyticsManager::Instance->OnRewardVideoButtonClick(adPosition);
  AdManager::Instance->ShowRewardAd(adPosition, [reward = std::move(callBack)](AdType, AdCloseType closeType) {
    // Any other way of closing ends here, without reward or count.
    if (closeType != AdCloseType::FINISHED) return;
    if (reward) reward();
    ExecTaskEvent(TaskType::AdsOnce);
    ApiHelper::UpdateLotteryRollNumber(1);
  });
}

// Reads as not running while no manager exists.
bool IsLotteryDuring() { return NetConfigManager::Instance && NetConfigManager::Instance->mIsLotteryActiveOpen; }

bool IsLetteryReward() {
  return std::ranges::any_of(UserModel::Instance->mLotteryRewardTypes, [](int rewardType) { return rewardType > 0; });
}

bool IsWXInviteShow() { return false; }

}  // namespace GameFunction
