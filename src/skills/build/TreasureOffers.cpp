// The treasure shop: its offers and its trades.

#include <algorithm>
#include <map>

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleWaveData.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "data/Progress.h"
#include "data/StaticConfig.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "engine/core/Log.h"
#include "skills/build/RunBuild.h"
#include "util/RandomHelper.h"

namespace {

using Odds = Static_TreasureQualityProbability_t;

// Matches the number of `QualityWeight` columns, and so bounds the index into them.
constexpr int kQualityCount = 5;

/// Things to draw from, with their weights.
template <class T>
struct Lottery {
  // Entry i belongs to weight i; adding through Add keeps both lists the same length.
  std::vector<T> entries;
  std::vector<int> weights;

  /// Bad luck can take a weight down to nothing, but no further.
  void Add(T entry, int weight) {
    entries.push_back(std::move(entry));
    weights.push_back(std::max(weight, 0));
  }
  T Draw() const { return RandomHelper::RandomItemByWeights(entries, weights); }
};

/// The treasures that the player has collected, by quality.
using Stock = std::map<int, Lottery<std::string>>;

Stock GetAllCanObtainTreasure(const BattleRoleInfo& hero) {
  Stock stock;
  for (const std::string& id : hero.treasureIds) {
    const Static_ChapterTreasure_t* row = StaticChapterTreasure::Find(id);
    // The range check protects the index into the quality weights later on. A quality without a
    // treasure gets no key, so every lottery in the stock has at least one entry.
    if (row && row->Quality >= 1 && row->Quality <= kQualityCount) stock[row->Quality].Add(id, row->Weight);
  }
  return stock;
}

/// A chapter's shop looks one wave ahead; the tower's goes by the floor within the stage.
int OddsKey(const BattleManager& battle) {
  int wave = battle.mCurWave + 1;
  if (battle.CurBattleMode == ChapterLevelType::ClimbTower) {
    const BattleWaveData* floor = battle.GetCurWaveData();
    // Without data for the current floor, the odds of the first one are used.
    wave = floor ? floor->mSecondWaveId : 1;
  }
  return LevelWave(battle.Chapter().TreasureQualityPattern, wave);
}

/// What the hero's luck adds to the weight of a quality or level, by the constant that lists the factors.
int LuckBonus(const BattlePlayerObjectData& hero, const std::string& constant, int number) {
  const std::vector<int> factors = StaticConfig::GetIntArrayDataById(constant);
  // Factors are listed from number 1 up, and a number beyond the list gets no bonus. With a Luck
  // of 5 and the factors 0, -1 and 2, number 2 loses 5 and number 3 gains 10.
  return number <= Count(factors) ? ToInt(hero.Attribute(AttributeType::Luck) * factors[number - 1]) : 0;
}

Lottery<int> QualityLottery(const Odds& odds, const BattlePlayerObjectData& hero, const Stock& stock) {
  const int weights[] = {odds.QualityWeight1, odds.QualityWeight2, odds.QualityWeight3, odds.QualityWeight4,
                         odds.QualityWeight5};
  Lottery<int> lottery;
  // Goes through the stock and not through all qualities, so that no quality can be drawn for
  // which there is no treasure.
  for (const auto& [quality, treasures] : stock) {
    // Relies on the attribute codes of the qualities following one another in order: quality 3
    // uses the first code plus 2.
    const int bonusCode = static_cast<int>(AttributeType::TreasureQuality1WeightAdd) + quality - 1;
    const int bonus = ToInt(hero.Attribute(static_cast<AttributeType>(bonusCode)));
    lottery.Add(quality, weights[quality - 1] + bonus + LuckBonus(hero, "TreasureQualityLuck", quality));
  }
  return lottery;
}

Lottery<int> LevelLottery(const Odds& odds, const BattlePlayerObjectData& hero) {
  // Has five entries, so `kMaxTreasureLevel` must not exceed 5 unless a column is added here.
  const int weights[] = {odds.LevelWeight1, odds.LevelWeight2, odds.LevelWeight3, odds.LevelWeight4, odds.LevelWeight5};
  Lottery<int> lottery;
  for (int level = 1; level <= kMaxTreasureLevel; ++level) {
    lottery.Add(level, weights[level - 1] + LuckBonus(hero, "TreasureLevelLuck", level));
  }
  return lottery;
}

}  // namespace

BattleTreasureList BattleManager::GetRefreshTreasureList() {
  return GetComplexCanObtainTreasure(ToInt(mPlayerData->Attribute(AttributeType::TreasureCanBuyNum)));
}

// Each offer takes three draws: a quality, a treasure within it by the weight in its row, and a
// level that does not depend on either. The weights stay the same throughout, so one shop can
// offer the same treasure twice.
BattleTreasureList BattleManager::GetComplexCanObtainTreasure(int num) {
  const int key = OddsKey(*this);
  const Odds* odds = StaticTreasureQualityProbability::Find(key);
  const Stock stock = GetAllCanObtainTreasure(*GetCurRoleBattleInfo());
  // Both cases give an empty shop and a warning; going on would read a missing row or draw from
  // nothing.
  if (!odds || stock.empty()) {
    Log::Warning("The treasure shop has no offers: {}",
                 odds ? "the player owns no treasure" : fmt::format("TreasureQualityProbability has no row {}", key));
    return {};
  }
  const Lottery<int> qualities = QualityLottery(*odds, *mPlayerData, stock);
  const Lottery<int> levels = LevelLottery(*odds, *mPlayerData);
  BattleTreasureList offers;
  for (int i = 0; i < num; ++i) {
    // The lookup with `at` cannot fail, because the qualities in the lottery are the keys of this
    // same stock.
    const std::string id = stock.at(qualities.Draw()).Draw();
    offers.push_back(MakeTreasure(id, levels.Draw()));
  }
  return offers;
}

int BattleManager::GetRefreshTreasureNeedMoney() const {
  return ToInt(mPlayerData->Attribute(AttributeType::TreasureShopRefreshMoney));
}

BuyTreasureResult BattleManager::CanBuyTreasure(const BattleTreasureData& offer) const {
  // Room is checked before money, so a hero who lacks both gets NO_POS.
  if (!mPlayerData->CanGetTreasure(offer)) return BuyTreasureResult::NO_POS;
  return mTreasureMoney < offer.GetCostMoney() ? BuyTreasureResult::NO_MONEY : BuyTreasureResult::SUCCESS;
}

// Checks neither room nor money, so CanBuyTreasure has to be asked first.
void BattleManager::BuyTreasure(const BattleTreasurePtr& offer) {
  // Marks the offer as sold and tells whether it already was, so a repeated call neither charges
  // nor gives anything again.
  if (std::exchange(offer->mIsAlreadySell, true)) return;
  mTreasureMoney -= offer->GetCostMoney();
  mPlayerData->GetOneTreasure(offer);
}

void BattleManager::SellTreasure(const BattleTreasurePtr& treasure) {
  // Looks for this very record, not for one of equal kind. A treasure that was sold or used up in
  // composing is no longer in the list and brings no money.
  if (std::ranges::count(mPlayerData->mBattleTreasureDataList, treasure) == 0) return;
  mTreasureMoney += treasure->GetSellMoney();
  mPlayerData->RemoveOneTreasure(treasure);
}
