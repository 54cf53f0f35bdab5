// Fishing, travel cats, the divine tree, and the rewards by time, count and day.
#include "data/Progress.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "tools/check/Rules.h"

namespace {

// Every fish row must list exactly this many reward weights, so adding or dropping a kind of catch
// means changing this number and the table together.
constexpr int kKindsOfCatch = 4;
constexpr int kPlacesInCatYard = 4;
constexpr int kLevelsPerTree = 5;
constexpr int kDaysPerWeek = 7;
/// A new player takes the first gift on the day the game is begun.
constexpr int kFirstGiftDay = 1;

// The weight lists are tied by length to the lists they draw from, so that no entry is left
// without odds and no weight points past the end.
void CheckFish(Report& report, const Static_Fishing_t& fish) {
  CELL(fish, RippleWeight).Positive();
  CELL(fish, RewardTypeWeight).Length(kKindsOfCatch).Weights();
  ExpectProps(CELL(fish, PropId), CELL(fish, PropValue));
  CELL(fish, PropWeight).LengthOf(CELL(fish, PropId)).Weights();
  // The inner Positive() hands its cell on, so one expression checks the amounts and then lends
  // their number to the weights.
  CELL(fish, RoleFragmentValueWeight).LengthOf(CELL(fish, RoleFragmentValue).Positive()).Weights();
  CELL(fish, WaterTime).Length(2).Positive();
  ExpectEquipmentFor(CELL(fish, EquipDropQualityWeight));
  const Cell treasures = CELL(fish, TreasureQualityWeight);
  // Which treasure the random pick returns does not matter, only whether it is empty: a quality
  // that can be drawn must have a treasure behind it.
  for (const int quality : treasures.Weights()) {
    treasures.Expect(!StaticChapterTreasure::GetRandomTreasureByQuality(quality).empty(),
                     fmt::format("no treasure of quality {} is in play", quality));
  }
}

void CheckCat(Report& report, const Static_TravelCat_t& cat) {
  const Static_Chapter_t* chapter = StaticChapter::Find(ChapterOf(cat.UnlockChapter));
  // UnlockChapter packs a chapter and a wave into one number. The null test comes first, so
  // MaxWaves is read only for a chapter that was found.
  CELL(cat, UnlockChapter).Expect(chapter && WaveOf(cat.UnlockChapter) <= chapter->MaxWaves, "no such chapter and wave");
  ExpectProps(CELL(cat, Gold), CELL(cat, GoldCount));
  CELL(cat, GoldWeight).LengthOf(CELL(cat, Gold)).Weights();
  CELL(cat, FragmentWeight).LengthOf(CELL(cat, FragmentCount).Positive()).Weights();
  CELL(cat, TimeSection).Length(2).Positive().Rising();
}

/// Five level rows make a tree, and a breakthrough stands between one tree and the next.
void CheckTree(Report& report) {
  constexpr int kStepsPerTree = kLevelsPerTree + 1;
  const int steps = StaticTreasureTree::GetCount();
  ExpectNumberedFrom<StaticTreasureTree>(report, 1);
  // With six rows to a cycle, 5, 11 or 17 rows pass, since 11 % 6 is 5. A table of 12 rows fails,
  // because it would end on a breakthrough with no tree after it.
  report.Expect<StaticTreasureTree>(steps % kStepsPerTree == kLevelsPerTree, "must end with the fifth level of a tree");
  for (const auto& step : StaticTreasureTree::GetAllDatas()) {
    ExpectPartCodes(CELL(step, AttributeType));
    CELL(step, AttributeUp).Length(1).LengthOf(CELL(step, AttributeType)).Decimals();
    CELL(step, ParseTags).OneOf({1, 2, 3});
    // Every sixth LevelIndex (6, 12, 18) is a breakthrough and the rest are levels. The two kinds
    // follow different rules for LevelID and Time.
    if (step.LevelIndex % kStepsPerTree == 0) {
      CELL(step, LevelID).Expect(step.LevelID > steps, "a breakthrough's level must be above every LevelIndex");
      CELL(step, Time).OneOf({0});
    } else {
      // Levels are numbered as if the breakthroughs were not there: index 5 gives 5 - 0 = 5, index
      // 7 gives 7 - 1 = 6, and index 13 gives 13 - 2 = 11.
      CELL(step, LevelID).OneOf({step.LevelIndex - step.LevelIndex / kStepsPerTree});
      CELL(step, Time).Positive();
    }
  }
}

void CheckSignIn(Report& report) {
  ExpectNumberedFrom<StaticSignIn>(report, 1);
  // A count of 28 passes and 30 fails, as the last two days would start a week that never ends.
  report.Expect<StaticSignIn>(StaticSignIn::GetCount() % kDaysPerWeek == 0, "must hold whole weeks");
  for (const auto& day : StaticSignIn::GetAllDatas()) {
    ExpectGoods(CELL(day, GoodsType), CELL(day, GoodsID), CELL(day, GoodsCount));
  }
  ExpectNumberedFrom<StaticSignInSeven>(report, kFirstGiftDay);
  const auto& gifts = StaticSignInSeven::GetAllDatas();
  for (const auto& gift : gifts) {
    ExpectGoods(CELL(gift, GoodsType), CELL(gift, GoodsID), CELL(gift, GoodsCount));
    // A cell that a gift leaves unused would go on showing the day before.
    CELL(gift, GoodsID).LengthOf(CELL(gifts.front(), GoodsID));
  }
}

void CheckBoxesAndDraws(Report& report) {
  // The first box decides where the numbering starts, so the table need not begin at 1. It must
  // have a row, because the result of GetFirstBox() is dereferenced at once.
  ExpectNumberedFrom<StaticTimeBox>(report, StaticTimeBox::GetFirstBox()->Id);
  for (const auto& box : StaticTimeBox::GetAllDatas()) {
    ExpectGoods(CELL(box, RewardType), CELL(box, RewardID).Length(1), CELL(box, RewardCount));
  }
  ExpectRising<StaticAdsCountReward>(report, "Count", &Static_AdsCountReward_t::Count);
  for (const auto& bonus : StaticAdsCountReward::GetAllDatas()) {
    ExpectGoods(CELL(bonus, RewardType), CELL(bonus, RewardId), CELL(bonus, RewardNum));
  }
  for (const auto& prize : StaticLuckDraw::GetAllDatas()) {
    ExpectGoods(CELL(prize, PropTypes), CELL(prize, PropIds), CELL(prize, PropCount));
  }
  ExpectNumberedFrom<StaticWXInviteReward>(report, 1);
  for (const auto& invitation : StaticWXInviteReward::GetAllDatas()) {
    ExpectGoods(CELL(invitation, RewardType), CELL(invitation, RewardId), CELL(invitation, RewardNum));
  }
}

}  // namespace

void CheckFeatures(Report& report) {
  ExpectRows<StaticFishing>(report, {"1", "3"});
  for (const auto& fish : StaticFishing::GetAllDatas()) CheckFish(report, fish);
  // This is an upper limit only: four cats or fewer pass, a fifth is reported.
  report.Expect<StaticTravelCat>(StaticTravelCat::GetCount() <= kPlacesInCatYard, "the yard has no room for more cats");
  for (const auto& cat : StaticTravelCat::GetAllDatas()) CheckCat(report, cat);
  CheckTree(report);
  CheckSignIn(report);
  CheckBoxesAndDraws(report);
}
