/*
 * Checks how rewards are built: single goods, chapter equipment, idle income, shop offers and the
 * lists written in tables. The rules return new goods and the tests read their count, quality,
 * level or price. Where nothing is due the result is null or an empty list, so callers must expect
 * both.
 */
#include "data/rules/RewardRules.h"

#include <set>

#include "data/tables/ChapterTables.h"
#include "data/tables/ItemTables.h"
#include "tests/support/SmallGameTest.h"

using namespace GameFunction;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using RewardRules = SmallGameTest;

TEST_F(RewardRules, OnlyEquipmentKeepsTheQualityAndLevelItIsGiven) {
  const GoodsInfoPtr gold = GetGoodsInfo(GoodsType::Props, "Gold", 9, 5, 7);
  // Gold keeps its own quality 2 and level 0 although 5 and 7 were asked for.
  EXPECT_EQ(std::pair(gold->quality, gold->level), std::pair(2, 0));
  const GoodsInfoPtr hat = GetGoodsInfo(GoodsType::Equip, "hat", 1, 5, 7);
  EXPECT_EQ(std::pair(hat->quality, hat->level), std::pair(5, 7));
}

TEST_F(RewardRules, AFixedPieceIsLevelledAgainstTheChapter) {
  Plant<StaticEquip>({"Id,Quality,IsRandom,Level", "above,3,0,{+}2", "below,3,0,{-}1", "fixed,3,0,3", "random,3,1,9"});
  // The level of chapter 2 is 5. A sign in braces is relative to it, 5 + 2 = 7 and 5 - 1 = 4,
  // while a plain 3 stands as it is. A random piece takes the chapter's level and ignores its own
  // 9.
  for (const auto& [id, level] : {std::pair{"above", 7}, {"below", 4}, {"fixed", 3}, {"random", 5}}) {
    const GoodsInfoPtr piece = GetChapterLevelEquip(2, id);
    EXPECT_EQ(std::pair(piece->quality, piece->level), std::pair(3, level)) << id;
  }
}

TEST_F(RewardRules, IdleIncomeIsCutToWholeUnits) {
  EXPECT_EQ(GetOnHookGoldReward(1, 0, 90)->count, 90);
  EXPECT_THAT(GetOnHookGoodsReward(1, 0, 59, false), IsEmpty());
  // Drawings come at 60 an hour, so 59 seconds give none. The last argument keeps the entry with a
  // count of 0.
  EXPECT_THAT(Listed(GetOnHookGoodsReward(1, 0, 59, true)), ElementsAre(testing::EndsWith(" x0")));

  const GoodsList drawings = GetOnHookGoodsReward(1, 0, 7200, false);
  int64_t total = 0;
  for (const GoodsInfoPtr& drawing : drawings) total += drawing->count;
  // Two hours give 120 drawings, and splitting them over six kinds must not lose any.
  EXPECT_EQ(total, 120);
  EXPECT_EQ(drawings.size(), 6u);

  Plant<StaticChapter>({"Id,ChapterType,ChapterTarget,TimeGold,TimeDrawing", "1,1,10,100,0"});
  // 100 gold an hour over 36 seconds is exactly 1; 35 seconds give 0.97, which is cut to nothing.
  EXPECT_EQ(GetOnHookGoldReward(1, 0, 36)->count, 1);
  EXPECT_EQ(GetOnHookGoldReward(1, 0, 35), nullptr);
  EXPECT_THAT(GetOnHookGoodsReward(1, 0, 100000, false), IsEmpty());
}

TEST_F(RewardRules, AnOfferIsPricedInGoldOrDiamondsAndIsAbsentWhenNothingFits) {
  Allow("不存在的装备");
  // Only the third weight is above zero, so the quality is fixed and the offers differ by level
  // alone.
  SetConstants({{"Weights", "0;0;1"}});
  std::set<std::string> offers;
  for (int i = 0; i < 200; ++i) {
    const ShopItemInfoPtr offer = GetRandomEquipmentByShop("Weights", 1);
    offers.insert(offer ? fmt::format("level {} for {} {}", offer->level, offer->costPropsCount, offer->costPropsID)
                        : "none");
  }
  // The set is sorted and drops repeats, so 200 draws must show each of the three outcomes at
  // least once.
  EXPECT_THAT(offers, ElementsAre("level 3 for 2258 Gold", "level 4 for 21 Diamond", "none"));
}

TEST_F(RewardRules, RewardListsThatDoNotMatchGiveNothing) {
  EXPECT_THAT(Listed(GetTableGoods("1;2", "Gold;hat", "5;1")), ElementsAre("Gold x5", "hat x1"));
  Allow("do not match");
  // One count is missing, and the whole list is dropped rather than only the piece without a
  // count.
  EXPECT_THAT(GetTableGoods("1;2", "Gold;hat", "5"), IsEmpty());
}

}  // namespace
