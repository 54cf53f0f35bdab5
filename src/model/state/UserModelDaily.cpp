// The daily reset. A marker is in the daily store exactly when its counter was touched today, so running the reset
// twice on one day changes nothing.

#include "data/Constant.h"
#include "model/state/UserModel.h"
#include "model/time/ReflashDataManager.h"
#include "model/time/WorldTimeManager.h"
#include "util/Utils.h"

namespace {

// Compared with DayOfWeek(), so it has to follow that function's numbering of the days.
constexpr int kMonday = 1;

bool IsStale(const char* marker) { return !ReflashDataManager::Instance->GetBool(marker); }

// The weekday is worked out in the zone kGameZoneHours rather than the device's own, so the weekly
// turn does not depend on where the player is.
bool IsMonday() {
  const int64_t now = WorldTimeManager::Instance->TimestampNow();
  return Utils::TimestampToDateTime(now, Utils::kGameZoneHours).DayOfWeek() == kMonday;
}

}  // namespace

void UserModel::RefreshNextDayData() {
  using namespace Constant;
  // Only the flag is cleared; mSignInDayIndex stays, so the next SignIn carries on from the day
  // reached.
  if (IsStale(KEY_SIGN_IN)) mIsSignIn = false;
  if (IsStale(KEY_SHOP_BOX)) {
    for (const auto& [type, box] : mShopBoxs) {
      // Only the day's count restarts. openTimes and cumulativeTimes run on across days.
      if (type != ShopBoxType::None) box->dayOpenTimes = 0;
    }
  }
  if (IsStale(KEY_SHOP_ONHOOK_BOX)) ResetShopOnHookBox();
  if (IsStale(KEY_DAILY_TASK)) {
    mDailyTaskInfos.clear();
    mDailyTaskRewards.clear();
  }
  if (IsStale(KEY_RECOVER_PHYSICAL)) mAddPhysicalTimes = 0;
  // Once OpenFiveStar has set mIsCompleteFiveStar, the shown flag is no longer cleared.
  if (IsStale(KEY_SHOW_FIVE_STAR) && !mIsCompleteFiveStar) mIsShowFiveStar = false;
  // Monday takes the branch that sets up the rank data in place of the one that resets the refresh
  // times, so a single call never runs both.
  if (IsMonday()) {
    InitClimbTowerRankData();
  } else if (IsStale(KEY_CLIMB_TOWER_RANK_PLAYER_REFRESH)) {
    ResetRankRefreshTimes();
  }
  if (IsStale(KEY_BATTLE_PASS_DAILY_TASK)) mBattlePassDailyTasks.clear();
  if (IsStale(KEY_RECOVER_FISH_TIMES)) mFishingAdsAddTimes = 0;
  if (IsStale(KEY_RESOURECE_IS_NOT_ENOUGH)) mNotRespurceAdsTimes = 0;
  if (IsStale(KEY_SHOP_GOODS_OPEN_BOX_TIMES)) mShopGoodsBoxAdsTimes = 0;
  if (IsStale(KEY_7_DAY_GIFT_BAG)) mIs7DayGiftBagReveive = false;
  if (IsStale(KEY_TREASURE_COIN_ADS_TIMES)) mTreasureAdsTimes = 0;
  if (IsStale(KEY_TRAVEL_CAT_BLESS_ADS_TIMES)) mTravelCatBlessAdsTimes = 0;
  // mLotteryIndex and mLotteryRewardTypes are left out because they record finished lotteries
  // across days.
  if (IsStale(KEY_DAY_LOTTERY)) {
    mIsLotteryed = false;
    mLottryCount = 0;
  }
  if (IsStale(KEY_ADD_NEIGONG_POINT_ADS_TIMES)) mAddNeiGongPointAdsTimes = 0;
  mDataIsChanged = true;
}
