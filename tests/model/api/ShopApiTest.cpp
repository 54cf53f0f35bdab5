/*
 * Checks the shop: offers, the diamond, gold and drawing boxes, mystery draws, the timed box and
 * the advert box. The fixture plants constants that make the mystery draws predictable, and single
 * tests override some of them to reach a limit, a guarantee or an empty pool. Since a box
 * remembers its draws and cooldown in the player state, successive calls in one test build on each
 * other.
 */
#include "data/tables/RewardTables.h"
#include "tests/model/api/ApiTest.h"

using namespace ApiHelper;
using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class ShopApi : public ApiTest {
 protected:
  /// A mystery box whose normal draws are all two of tabby's fragments.
  ShopApi() {
    // Weights of 1 and 0 leave a draw no choice, so the results can be compared exactly. Tests may
    // call SetConstants again to replace single entries.
    SetConstants({{"ShopBoxGoods1Price", "100"},
                  {"ShopBoxGoods10Price", "1001"},
                  {"ShopBoxGoodsCount", "100"},
                  {"ShopBoxADCount", "1"},
                  {"ShopBoxGoodsWeight", "1;0;0"},
                  {"ShopBoxQualityWeightRoleFragment", "0;1"},
                  {"ShopBoxQualityWeightFragment", "1"}});
  }

  // Stores a copy under the offer's own UID, replacing an earlier offer with that UID.
  static void Offer(const ShopItemInfo& offer) { User().mShopItems[offer.UID] = std::make_shared<ShopItemInfo>(offer); }
};

TEST_F(ShopApi, AnOfferSellsOnceAndOnlyWhenItCanBeDelivered) {
  Offer({1, GoodsType::Equip, "hat", 0, 1, "Gold", 100, 3, 2});
  Offer({2, GoodsType::Equip, "", 0, 1, "Gold", 1, 3, 2});
  // 99 gold is one short for offer 1 but would cover offer 2, so the second refusal is not about
  // money.
  User().mProps["Gold"] = 99;
  EXPECT_EQ(Refusal(BuyShopItem, 1), "金币不足");
  EXPECT_EQ(Refusal(BuyShopItem, 2), "商品id不存在");

  User().mProps["Gold"] = 250;
  const GoodsList bought = Granted(BuyShopItem, 1);
  ASSERT_THAT(bought, SizeIs(1));
  EXPECT_THAT(bought[0]->attachedAttributes, SizeIs(2));
  EXPECT_EQ(Owned("Gold"), 150);
  // The 150 gold left would pay for another, so only the sale itself can cause this refusal.
  EXPECT_EQ(Refusal(BuyShopItem, 1), "商品已售罄");
}

TEST_F(ShopApi, AFreeBoxNeedsAChargeAndEveryThirdDiamondBoxIsGuaranteed) {
  SetConstants({{"ShopBoxDiamondCount", "3"},
                {"ShopBoxCoolTime", "60"},
                {"ShopBoxDiamondWeight", "1"},
                {"ShopDiamondFloorsCount", "3"},
                {"ShopDiamondFloors", "5"}});
  EXPECT_THAT(Listed(Granted(OpenShopDiamondBox)), ElementsAre("Diamond x10"));
  EXPECT_EQ(Refusal(OpenShopDiamondBox), "广告冷却中");
  // The higher cumulativeTimes lets two more boxes open without waiting. The third box meets
  // ShopDiamondFloorsCount and pays 50 instead of 10; the fourth runs into the daily count of 3.
  User().mShopBoxs.at(ShopBoxType::Diamond)->cumulativeTimes = 5;
  EXPECT_THAT(Listed(Granted(OpenShopDiamondBox)), ElementsAre("Diamond x10"));
  EXPECT_THAT(Listed(Granted(OpenShopDiamondBox)), ElementsAre("Diamond x50"));
  EXPECT_EQ(Refusal(OpenShopDiamondBox), "今日已达最大次数");
}

TEST_F(ShopApi, TheGoldAndDrawingBoxesPayIdleIncome) {
  SetConstants({{"ShopGoldProp", "goldBag"}, {"ShopDrawingProp", "drawingBag"}});
  EXPECT_THAT(Listed(Granted(OpenShopGoldBox)), ElementsAre("Gold x600"));
  Granted(OpenShopDrawBox);
  EXPECT_EQ(OwnedDrawings(), 30);
  // Both boxes count towards the same daily task.
  EXPECT_EQ(User().mDailyTaskInfos.at(TaskType::ShopOpenBoxOnce)->times, 2);
}

TEST_F(ShopApi, MysteryDrawsArePaidWithKeysOrDiamondsButNeverBoth) {
  User().mProps = {{"BoxKey", 9}, {"Diamond", 900}};
  // Nine keys are one short of ten draws and are not combined with diamonds. With 1001 planted as
  // the price of ten, 900 diamonds are refused and 901 are used up.
  EXPECT_EQ(Refusal(OpenShopGoodsBox, 10, false, false), "喵玉不足");
  User().mProps["Diamond"] = 901;
  EXPECT_THAT(Listed(Granted(OpenShopGoodsBox, 10, false, false)), AllOf(SizeIs(10), Each("tabbyBits x2")));
  EXPECT_EQ(std::pair(Owned("BoxKey"), Owned("Diamond")), std::pair(9L, 0L));

  // Either means would pay here; the keys go first and the diamonds stay untouched.
  User().mProps = {{"BoxKey", 10}, {"Diamond", 901}};
  Granted(OpenShopGoodsBox, 10, false, false);
  EXPECT_EQ(std::pair(Owned("BoxKey"), Owned("Diamond")), std::pair(0L, 901L));
}

TEST_F(ShopApi, AdvertDrawsHaveADailyLimitOfTheirOwn) {
  SetConstants({{"ShopBoxGoodsCount", "1"}});
  User().mProps["BoxKey"] = 5;
  Granted(OpenShopGoodsBox, 1, false, false);
  EXPECT_EQ(Refusal(OpenShopGoodsBox, 1, false, false), "今日已达最大次数");
  // The normal limit of 1 is already reached, yet the advert draw is allowed and takes no key: 5 -
  // 1 = 4.
  Granted(OpenShopGoodsBox, 1, true, false);
  EXPECT_EQ(Refusal(OpenShopGoodsBox, 1, true, false), "广告次数已用完");
  EXPECT_EQ(Owned("BoxKey"), 4);
}

TEST_F(ShopApi, AGuaranteedQualityComesSoonerTheFirstTime) {
  // The third entry has period 2 until it is first met, then 8. So open 2 brings shadow, open 4
  // brings tabby by the second entry's period of 4, and at open 8, where both periods fit, the
  // third entry wins.
  SetConstants({{"ShopBoxGoodsFloorsCount", "2"},
                {"ShopBoxRoleQualityFloorsFirst", "0;0;2"},
                {"ShopBoxRoleQualityFloors", "0;4;8"},
                {"ShopBoxFirstGoods10GetRole", "shadow"}});
  User().mProps["BoxKey"] = 100;
  Texts heroes = Listed(Granted(OpenShopGoodsBox, 10, false, false));
  // Removes the ordinary draws so that only the guaranteed ones remain, in order.
  std::erase(heroes, "tabbyBits x2");
  // Opens 2, 4 and 8; no period divides 6 or 10.
  EXPECT_THAT(heroes, ElementsAre("shadow x1", "tabby x1", "shadow x1"));
  // These are opens 11 and 12. Twelve is a multiple of 4 like open 4, yet with the last argument
  // true it brings shadow and not tabby.
  EXPECT_THAT(Listed(Granted(OpenShopGoodsBox, 2, false, true)), ElementsAre("tabbyBits x2", "shadow x1"));
}

TEST_F(ShopApi, ADrawWithoutFittingEquipmentGrantsAndCostsNothing) {
  Allow("不存在的装备");
  SetConstants({{"ShopBoxGoodsWeight", "0;1;0"}, {"ShopBoxQualityWeightEquip", "0;0;0;0;1"}});
  // Enough for ten draws, so the unchanged balance shows that an empty result is not charged.
  User().mProps["Diamond"] = 1000;
  EXPECT_THAT(Granted(OpenShopGoodsBox, 10, false, false), IsEmpty());
  EXPECT_EQ(Owned("Diamond"), 1000);
  EXPECT_TRUE(User().mEquipmentInfos.empty());
}

TEST_F(ShopApi, TheTimedBoxMovesOnToTheNextRow) {
  // Row 1 has Time 0 and opens at once. Row 2 then demands a wait, which the test skips by
  // clearing the cooldown, and after it there is no row left.
  Plant<StaticTimeBox>({"Id,Time,RewardType,RewardID,RewardCount", "1,0,1,goldBag,1", "2,60,1,Diamond,5"});
  EXPECT_THAT(Listed(Granted(OpenShopOnHookBox)), ElementsAre("goldBag x1"));
  EXPECT_EQ(Refusal(OpenShopOnHookBox), "冷却中，请稍后再来");
  User().mShopOnHookBoxCoolTime = 0;
  Granted(OpenShopOnHookBox);
  EXPECT_EQ(Refusal(OpenShopOnHookBox), "今日奖励已领完");
}

TEST_F(ShopApi, TheAdvertBoxReportsWhatItHeldAndItsBonus) {
  Plant<StaticAdsCountReward>({"Count,RewardType,RewardId,RewardNum", "1,1,Diamond,100"});
  User().mAdsGoodsInfos = {MakeGoods(GoodsType::Equip, "hat", 1, 3, 2)};
  const GoodsList goods = Granted(ReceiveAdsBox);
  // The held goods come first, the bonus for the first opening after them. Receiving empties the
  // box, so a second call finds nothing.
  ASSERT_THAT(Listed(goods), ElementsAre("hat x1", "Diamond x100"));
  EXPECT_THAT(goods[0]->attachedAttributes, SizeIs(2));
  EXPECT_EQ(Refusal(ReceiveAdsBox), "当前没有奖励");
}

}  // namespace
