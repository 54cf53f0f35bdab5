/*
 * Checks how props, goods and equipment are credited to the player and charged. The tests call
 * UpdateProps, UpdateGoods or GainEquipment and compare three things that must agree: the goods
 * reported back, the counts owned afterwards and the notifications sent. A gain may be stored as
 * something other than what was asked for, so the reported id and the stored id are checked
 * separately.
 */
#include "data/tables/ChapterTables.h"
#include "tests/model/api/ApiTest.h"

using namespace ApiHelper;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using ResourceApi = ApiTest;

// UpdateProps also accepts a single id, so its bare name would be ambiguous as an argument to
// Refusal or Granted. This wrapper fixes the list form.
void Change(const std::vector<std::string>& ids, const std::vector<int64_t>& counts, const Callback& callBack) {
  UpdateProps(ids, counts, callBack);
}

TEST_F(ResourceApi, APaymentIsMadeWholeOrNotAtAll) {
  using Counts = std::vector<int64_t>;
  const Texts props = {"tabbyBits", "Gold"};
  const RouteSpy updates("MSG_UPDATE_PROPS");
  User().mProps = {{"tabbyBits", 10}, {"Gold", 499}};
  // Gold is short by one while the fragments would suffice. In the next line both are short, and
  // the first prop in the list is the one named.
  EXPECT_EQ(Refusal(Change, props, Counts{-10, -500}), "金币不足");
  EXPECT_EQ(Refusal(Change, props, Counts{-11, -500}), "碎片不足");
  EXPECT_EQ(Refusal(Change, props, Counts{-10}), "数据不正确");
  EXPECT_EQ(Refusal(Change, Texts{}, Counts{}), "");
  EXPECT_EQ(updates.count, 0);

  // Spending the exact balance succeeds, which proves that the refused payments above took no
  // fragments. One notification is sent for each prop.
  Granted(Change, props, Counts{-10, -499});
  EXPECT_EQ(Owned("tabbyBits") + Owned("Gold"), 0);
  EXPECT_EQ(updates.count, 2);
}

TEST_F(ResourceApi, TheGenericDrawingBecomesThatOfOneSlot) {
  std::string credited;
  // The callback tells which drawing was credited. UpdateGoods below still lists the generic id,
  // while nothing is stored under it.
  UpdateProps("Drawing", 3, [&](ApiErrCode, const std::string& id, int64_t) { credited = id; });
  EXPECT_EQ(Owned(credited), 3);
  EXPECT_EQ(OwnedDrawings(), 3);
  EXPECT_THAT(Listed(UpdateGoods(GoodsType::Props, "Drawing", 2)), ElementsAre("Drawing x2"));
  EXPECT_EQ(Owned("Drawing"), 0);
}

TEST_F(ResourceApi, AGainThatIsRefusedIsNotReportedAsGranted) {
  // Only a count further below zero than the gain, which no payment leaves behind, refuses it.
  User().mProps["Gold"] = -10;
  // -10 + 5 is still below zero.
  EXPECT_THAT(UpdateGoods(GoodsType::Props, "Gold", 5), IsEmpty());
  EXPECT_EQ(Owned("Gold"), -10);
}

TEST_F(ResourceApi, TimePropsPayTheirMinutesOnceAndNothingBelowOneUnit) {
  EXPECT_THAT(Listed(UpdateGoods(GoodsType::Props, "goldBag", 5)), ElementsAre("Gold x600"));
  UpdateGoods(GoodsType::Props, "drawingBag", 5);
  EXPECT_EQ(OwnedDrawings(), 30);

  // With TimeGold planted at 5 the bag comes to nothing: the list stays empty instead of naming 0
  // gold, and the balance keeps its 600.
  Plant<StaticChapter>({"Id,ChapterType,ChapterTarget,TimeGold", "1,1,10,5"});
  EXPECT_THAT(UpdateGoods(GoodsType::Props, "goldBag", 1), IsEmpty());
  EXPECT_EQ(Owned("Gold"), 600);
}

TEST_F(ResourceApi, AHeroComesAsFragmentsAndASecondTreasureAsCoins) {
  // A count of 2 credits 100 fragments, yet the hero is listed once and the number of owned heroes
  // does not change.
  EXPECT_THAT(Listed(UpdateGoods(GoodsType::Role, "shadow", 2)), ElementsAre("shadow x1"));
  EXPECT_EQ(Owned("shadowBits"), 100);
  EXPECT_EQ(User().mRoleInfos.size(), 1u);

  Plant<StaticChapterTreasure>({"ID,DecomposeTreeCoin", "bell,12"});
  EXPECT_THAT(Listed(UpdateGoods(GoodsType::Treasure, "bell", 1)), ElementsAre("bell x1"));
  EXPECT_THAT(Listed(UpdateGoods(GoodsType::Treasure, "bell", 1)), ElementsAre("TreeCoin x12"));
  EXPECT_EQ(Owned("TreeCoin"), 12);
}

TEST_F(ResourceApi, APieceThatCannotBeMadeIsRefusedAndNotMarkedAsNew) {
  Allow("cape");
  Allow("quality");
  EXPECT_EQ(Refusal(GainEquipment, "cape", 1, 1), "装备数据不存在:cape");
  // Refused without a message, unlike the unknown id above.
  EXPECT_EQ(Refusal(GainEquipment, "hat", 4, 1), "");
  EXPECT_THAT(Running().mNewEquipMentInfos, IsEmpty());
}

TEST_F(ResourceApi, OnlyTheFirstPieceOfQualityFiveAsksForARating) {
  for (const auto& [quality, asks] : {std::pair{3, false}, {5, true}, {5, false}}) {
    Granted(GainEquipment, "hat", quality, 1);
    // Reading the flag also resets it, so each round sees only what its own piece caused. The
    // second piece of quality 5 must leave it false.
    EXPECT_EQ(std::exchange(Running().IsOpenFiveStar, false), asks);
  }
  EXPECT_EQ(Running().mNewEquipMentInfos, User().mEquipmentInfos.Keys());
}

}  // namespace
