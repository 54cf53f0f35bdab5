/*
 * Guards changes to the player's state and answers through callbacks. Operations that can be
 * refused test their conditions first and return at the first failure, so a refusal leaves the
 * player's goods and counters untouched. What passes is paid or granted, then recorded in
 * `User()`, and the callback comes last. The tree moves through its status: a start needs `None`,
 * the quick finish needs `Growing` and taking the level needs `Complete`. The lucky draw is split
 * in two, one call that only checks and a later one that records.
 */
#include "model/api/FeatureApi.h"

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/AdvertRules.h"
#include "data/rules/ListCells.h"
#include "data/rules/TaskRules.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/RewardTables.h"
#include "model/api/ApiSupport.h"
#include "model/api/ResourceApi.h"
#include "model/time/WorldTimeManager.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "services/platform/BriskoHelper.h"

namespace ApiHelper {
namespace {

/// The first setting of a nickname and one change.
constexpr int kNickNameSettings = 2;

std::string NoSuchCat(const std::string& travelCatID) { return "不存在的旅行猫:" + travelCatID; }

// The gold lists are parallel: one weighted draw gives the index for both prop and amount, so
// index 2 takes the third entry of each. If either list has no such entry, nothing is granted.
GoodsList GrantCatGold(const Static_TravelCat_t& cat) {
  const int index = ListCells::DrawIndex(cat.GoldWeight);
  const auto propsID = ListCells::At<std::string>(cat.Gold, index);
  const auto count = ListCells::At<int64_t>(cat.GoldCount, index);
  return propsID && count ? UpdateGoods(GoodsType::Props, *propsID, *count) : GoodsList{};
}

// An empty blessing counts as a blessing for gold. For another prop the row supplies only the
// amount, drawn by weight from the fragment lists, and the blessing itself is the prop granted.
GoodsList GrantCatGift(const Static_TravelCat_t& cat, const std::string& blessing) {
  if (blessing.empty() || blessing == Constant::Gold_ID) return GrantCatGold(cat);
  const auto count = ListCells::At<int64_t>(cat.FragmentCount, ListCells::DrawIndex(cat.FragmentWeight));
  return count ? UpdateGoods(GoodsType::Props, blessing, *count) : GoodsList{};
}

// With a limit of 3, a player who has used 2 refills gets the bare `NotEnough`, and one who has
// used 3 gets the tip.
void RefuseForLackOfTreeCoins(const Callback& callBack) {
  const int64_t dailyRefills = StaticConfig::GetLongDataById("AdsAddTreeCoinIsNotEnoughMaxCount");
  if (User().mTreasureAdsTimes >= dailyRefills) return RefuseThenTip(callBack, "残宝灵韵不足");
  Answer(callBack, ApiErrCode::NotEnough);
}

}  // namespace

void ReceiveTravelCatReward(const std::string& travelCatID, const GoodsCallback& callBack) {
  const TravelCatInfoPtr cat = User().mTravelCatInfos.Get(travelCatID);
  const auto* row = StaticTravelCat::GetTravelCat(travelCatID);
  if (!cat || !row) return Refuse(callBack, NoSuchCat(travelCatID));
  if (cat->downTime > 0) return Refuse(callBack, "当前没有奖励");

  // The gift is drawn from the blessing as it stands before the state call below resets the trip.
  // An empty gift from a gap in the lists is still accepted, and the cat's state still moves on.
  const GoodsList granted = GrantCatGift(*row, cat->blessPropsID);
  User().ReceiveTravelCatReward(travelCatID);
  GameFunction::ExecTaskEvent(TaskType::ReceiveTravelCatRewardOnce);
  Accept(callBack, granted);
}

void TravelCatIsStart(const std::string& travelCatID) {
  if (!User().mTravelCatInfos.contains(travelCatID)) return ShowTip(NoSuchCat(travelCatID));
  User().TravelCatIsStart(travelCatID);
}

void TravelCatBless(const std::string& propsID, const Callback& callBack) {
  User().TravelCatBless(propsID);
  Accept(callBack);
}

void TravelCatQualityBless(const Callback& callBack) {
  const int dailyLimit = StaticConfig::GetIntDataById("FastPrayMaxCount");
  if (User().mTravelCatBlessAdsTimes >= dailyLimit) return Refuse(callBack, "祈愿次数不足");
  User().TravelCatQualityBless();
  Accept(callBack);
}

void StartUpgradeTreasureTree(const Callback& callBack) {
  if (User().mTreasureTreeStatus != TreasureTreeStatus::None) return Refuse(callBack, "请等待灵木升级");
  // The row of the next level index holds the price, so the last level is recognised by having no
  // row after it.
  const int next = User().mTreasureTreeLevelIndex + 1;
  const auto* step = StaticTreasureTree::GetTreasureTree(next);
  if (!step) return Refuse(callBack, fmt::format("不存在等级索引{0}的数据", next));
  // Prices are passed as negative changes, here and in the payment below. Testing before paying
  // lets a shortage be answered in its own way.
  if (!PropIsEnough(Constant::TreasureTree_ID, -step->Price, false)) return RefuseForLackOfTreeCoins(callBack);

  UpdateProps(Constant::TreasureTree_ID, -step->Price);
  User().StartUpgradeTreasureTree(next);
  // The status was `None` at the top, so it must be read after the start call, which decides
  // whether this step is growth or a breach. Reading it earlier would count every step as a
  // breach.
  const bool isGrowing = User().mTreasureTreeStatus == TreasureTreeStatus::Growing;
  GameFunction::ExecTaskEvent(isGrowing ? TaskType::TreasureTreeUplevel : TaskType::TreasureTreeBreach);
  DataAnalyticsManager::Instance->WoodLevelUp(User().mTreasureTreeLevelIndex);
  Accept(callBack);
}

void EndUpgradeTreaseureTree(const Callback& callBack) {
  if (User().mTreasureTreeStatus != TreasureTreeStatus::Complete) return Refuse(callBack, "请等待冷却结束");
  User().EndUpgradeTreaseureTree();
  Accept(callBack);
}

void QuicklyCompleteTreaseureTree(const Callback& callBack) {
  if (User().mTreasureTreeStatus != TreasureTreeStatus::Growing) return Refuse(callBack, "请先升级灵木");
  User().QuicklyCompleteTreaseureTree();
  Accept(callBack);
}

void TreasureUpdateCoinAdsTimes() { User().TreasureUpdateCoinAdsTimes(); }

// Rolls that arrive outside the event or after the draw are dropped silently.
void UpdateLotteryRollNumber(int number) {
  if (GameFunction::IsLotteryDuring() && !User().mIsLotteryed) User().UpdateLotteryRollNumber(number);
}

void StartLottery(const Callback& callBack) {
  if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return Refuse(callBack, "该功能需要联网，请检查网络状态");
  if (!GameFunction::IsLotteryDuring()) return Refuse(callBack, "该活动暂未开启");
  const std::vector<int> rollsNeeded = StaticConfig::GetIntArrayDataById("LotteryCostNumber");
  const int draw = User().mLotteryIndex;
  // The draw's index selects its own threshold: with {3, 5, 8}, index 1 needs 5 rolls. An index of
  // 3 is refused here, before it could read past the end of the list.
  if (draw < 0 || draw >= Count(rollsNeeded)) return Refuse(callBack, "当前任务数据不存在");
  if (User().mLottryCount < rollsNeeded[draw]) return Refuse(callBack, "请先完成抽奖任务");
  Accept(callBack);
}

void EndLottery(int rewardType) { User().EndLottery(rewardType); }

void CommitLotteryRewardAddress(const Callback& callBack) {
  User().CommitLotteryRewardAddress();
  Accept(callBack);
}

void UpdateNickName(const std::string& nickName, const Callback& callBack) {
  if (nickName.empty()) return Refuse(callBack, "昵称不能为空");
  if (User().mChangeNickNameTimes >= kNickNameSettings) return Refuse(callBack, "昵称仅限修改一次");
  // The verdict comes through a callback, possibly after this function has returned. The name and
  // the callback are therefore captured by value, as the parameters are only references.
  BriskoHelper::VerifySensitiveWords(nickName, [nickName, callBack](bool isAllowed) {
    if (!isAllowed) return Refuse(callBack, "昵称不能有敏感词");
    User().UpdateNickName(nickName);
    Accept(callBack);
  });
}

void ResourceNotEnough(const Callback& callBack) {
  if (!GameFunction::ResourecesIsHasAdsTimes()) return Refuse(callBack, "当日次数已用完");
  User().ResourcesNotEnoughTimes();
  Accept(callBack);
}

void UpdateQuestionFeedBackReward(const GoodsCallback& callBack) {
  if (User().mIsReceiveQuestionFeedBackReward) return Refuse(callBack, "已经反馈过问题了");
  const std::vector<int64_t> award = StaticConfig::GetLongArrayDataById("QuestionnaireDiamondAward");
  const auto gold = ListCells::At(award, 0);
  const auto diamonds = ListCells::At(award, 1);
  // Both amounts must be present before either is granted, so a short list cannot pay out half of
  // the reward.
  if (!gold || !diamonds) return Refuse(callBack);

  GoodsList granted = GrantProps(Constant::Gold_ID, *gold);
  Append(granted, GrantProps(Constant::Diamond_ID, *diamonds));
  User().UpdateQuestionFeedBackReward();
  Accept(callBack, granted);
}

void ReceiveWXInviteReward(int index, const GoodsCallback& callBack) {
  // The table counts from 1, so index 0 reads reward 1.
  const auto* reward = StaticWXInviteReward::GetReward(index + 1);
  if (!reward) return Refuse(callBack);
  const auto listed = ListedReward(reward->RewardType, reward->RewardId, reward->RewardNum);
  if (!listed) return Refuse(callBack, kFaultyData);
  Accept(callBack, GrantAll(*listed));
}

}  // namespace ApiHelper
