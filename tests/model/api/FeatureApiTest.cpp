/*
 * Exercises fishing, the travelling cat, the treasure tree, the lucky draw and the rewards that
 * can be had once. Most tests walk through the conditions of an operation in the order in which it
 * checks them, meeting one and then expecting the refusal for the next. Limits are planted as
 * constants of 1 or 2, so that a few calls reach them. The random catches are pinned down by
 * weights in the planted fishing table.
 */
#include <set>

#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "services/web/NetConfigManager.h"
#include "tests/model/api/ApiTest.h"

using namespace ApiHelper;
using testing::ElementsAre;

namespace {

// Plants one treasure, worth 12 coins when broken up, and one fishing row for each test. In that
// row Gold has weight 0 against 1 for Diamond, so a prop is always 6 Diamond, and fragments come
// in threes.
class FeatureApi : public ApiTest {
 protected:
  FeatureApi() {
    Plant<StaticChapterTreasure>({"ID,Quality,IsUse,DecomposeTreeCoin", "6003,1,1,12"});
    Plant<StaticFishing>({"ID,RewardTypeWeight,PropId,PropWeight,PropValue,TreasureQualityWeight,RoleFragmentValue",
                          "carp,1;5;1;0,Gold;Diamond,0;1,5;6,1,3"});
  }
};

TEST_F(FeatureApi, FishingChargesComeFromAdvertsUpToALimit) {
  SetConstants({{"FishAdsAddTimes", "1"}});
  EXPECT_EQ(Refusal(StartFish), "次数已用完");
  Granted(FinishAdsAddTimes);
  Granted(StartFish);
  // The advert's single charge is spent by the cast. The second advert is refused for the daily
  // limit of 1, even though no charge is left.
  EXPECT_EQ(User().mFishingTimes, 0);
  EXPECT_EQ(Refusal(FinishAdsAddTimes), "今日广告增加次数已达上限");
}

TEST_F(FeatureApi, ARippleWithoutTreasureHoldsEverythingElse) {
  EXPECT_EQ(Refusal(GetFish, "whale", FishWaveType::All), "不存在的钓鱼id:whale");
  // The set drops repeats and sorts the names, so the order expected below is alphabetical and not
  // that of the catches. Many casts are needed, as each one brings a single kind.
  std::set<std::string> catches;
  for (int i = 0; i < 80; ++i) catches.insert(Listed(Granted(GetFish, "carp", FishWaveType::NoTreasure)).at(0));
  EXPECT_THAT(catches, ElementsAre("Diamond x6", "shadowBits x3", "tabbyBits x3"));
}

TEST_F(FeatureApi, ATreasureCaughtAgainIsShownButPaysCoins) {
  EXPECT_TRUE(Granted(GetFish, "carp", FishWaveType::OnlyTreaseure).at(0)->isNew);
  const GoodsList again = Granted(GetFish, "carp", FishWaveType::FixedTreasure);
  EXPECT_FALSE(again.at(0)->isNew);
  EXPECT_EQ(Owned("TreeCoin"), 12);
  EXPECT_EQ(TakeEvents().back(), "custom_event_fishing type=Treasure id=6003 count=1 quality=1 level=0");

  // GetFish has already paid for the catch, so doubling the trip lists everything twice but adds
  // it only once more: the coins go from 12 to 24, and the player ends with one hat.
  const GoodsList trip = {again[0], MakeGoods(GoodsType::Equip, "hat", 1, 2, 3)};
  EXPECT_THAT(Listed(Granted(ReceiveFishReward, 2, trip)), ElementsAre("6003 x1", "hat x1", "6003 x1", "hat x1"));
  EXPECT_EQ(Owned("TreeCoin"), 24);
  EXPECT_EQ(User().mEquipmentInfos.size(), 1u);
}

TEST_F(FeatureApi, ACatBringsWhatItWasBlessedWith) {
  Plant<StaticTravelCat>({"Id,Gold,GoldCount,FragmentCount,TimeSection", "mochi,goldBag,1,4,60;61"});
  SetConstants({{"FastPrayMaxCount", "2"}});
  EXPECT_EQ(Refusal(ReceiveTravelCatReward, "mochi"), "不存在的旅行猫:mochi");
  // Planting the row is not enough: the cat stays unknown to the player until this call.
  User().CheckTravelCatData();
  // Each round spends one quality blessing, so the two rounds use up FastPrayMaxCount and the one
  // after them is refused.
  for (const auto& [blessing, gift] : {std::pair{"", "Gold x600"}, {"shadowBits", "shadowBits x4"}}) {
    EXPECT_EQ(Refusal(ReceiveTravelCatReward, "mochi"), "当前没有奖励");
    Granted(TravelCatBless, blessing);
    Granted(TravelCatQualityBless);
    EXPECT_THAT(Listed(Granted(ReceiveTravelCatReward, "mochi")), ElementsAre(gift));
  }
  EXPECT_EQ(Refusal(TravelCatQualityBless), "祈愿次数不足");
}

TEST_F(FeatureApi, TheTreeGrowsOrBreaksThroughAtOnce) {
  Plant<StaticTreasureTree>({"LevelIndex,Price,Time", "1,10,30", "2,10,0"});
  SetConstants({{"AdsAddTreeCoinIsNotEnoughMaxCount", "1"}});
  EXPECT_EQ(Refusal(StartUpgradeTreasureTree), "NotEnough");
  // The first shortage is answered with NotEnough. Once this call has used the one advert allowed,
  // the same shortage is a plain toast.
  TreasureUpdateCoinAdsTimes();
  EXPECT_EQ(Refusal(StartUpgradeTreasureTree), "残宝灵韵不足");
  EXPECT_EQ(Refusal(QuicklyCompleteTreaseureTree), "请先升级灵木");

  // Exactly enough for both rows at 10 each, so 0 is left at the end. The first row takes 30 and
  // must be hurried and then ended. The second has time 0 and needs neither, so the next start
  // already looks for row 3.
  User().mProps["TreeCoin"] = 20;
  Granted(StartUpgradeTreasureTree);
  EXPECT_EQ(Refusal(StartUpgradeTreasureTree), "请等待灵木升级");
  EXPECT_EQ(Refusal(EndUpgradeTreaseureTree), "请等待冷却结束");
  Granted(QuicklyCompleteTreaseureTree);
  Granted(EndUpgradeTreaseureTree);
  Granted(StartUpgradeTreasureTree);
  EXPECT_THAT(User().mDailyTaskInfos.Keys(), ElementsAre(TaskType::TreasureTreeUplevel, TaskType::TreasureTreeBreach));
  EXPECT_EQ(Owned("TreeCoin"), 0);
  EXPECT_EQ(Refusal(StartUpgradeTreasureTree), "不存在等级索引3的数据");
}

TEST_F(FeatureApi, TheLuckyDrawNeedsTheEventItsRollsAndTheNetworkTime) {
  SetConstants({{"LotteryCostNumber", "2"}});
  EXPECT_EQ(Refusal(StartLottery), "该活动暂未开启");
  NetConfigManager::Instance->mIsLotteryActiveOpen = true;
  EXPECT_EQ(Refusal(StartLottery), "请先完成抽奖任务");
  // Brings the rolls up to the planted cost of 2, so that the draw can start.
  UpdateLotteryRollNumber(2);
  Granted(StartLottery);
  EndLottery(0);
  EXPECT_EQ(Refusal(StartLottery), "当前任务数据不存在");
  // The same call now fails for another reason: after this message the network check is what stops
  // it, before the missing task is looked at.
  MessageManager::Instance->EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
  EXPECT_EQ(Refusal(StartLottery), "该功能需要联网，请检查网络状态");
}

TEST_F(FeatureApi, OneOffsCannotBeRepeated) {
  SetConstants({{"QuestionnaireDiamondAward", "2000;100"}, {"ADResourceIsNotEnoughMaxCount", "1"}});
  EXPECT_THAT(Listed(Granted(UpdateQuestionFeedBackReward)), ElementsAre("Gold x2000", "Diamond x100"));
  EXPECT_EQ(Refusal(UpdateQuestionFeedBackReward), "已经反馈过问题了");
  Granted(ResourceNotEnough);
  EXPECT_EQ(Refusal(ResourceNotEnough), "当日次数已用完");

  EXPECT_EQ(Refusal(UpdateNickName, ""), "昵称不能为空");
  Granted(UpdateNickName, "阿橘");
  // The first name is free and the second is the one change allowed, so the refusal comes at the
  // third.
  Granted(UpdateNickName, "大橘");
  EXPECT_EQ(Refusal(UpdateNickName, "胖橘"), "昵称仅限修改一次");
  EXPECT_EQ(User().mNickName, "大橘");
}

}  // namespace
