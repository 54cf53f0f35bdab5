/*
 * Turns fishing charges into catches. `StartFish` spends the charge and `GetFish` rolls the catch
 * without looking at charges, so the caller has to run them in that order. The wave type selects
 * either a weighted draw among the four kinds of catch or a fixed path, and the helper for that
 * kind grants the goods and returns the records to show. `ReceiveFishReward` later works from
 * those same records to grant them again. A helper that lacks table data returns an empty list,
 * which is still accepted as a catch.
 */
#include <algorithm>

#include "data/StaticConfig.h"
#include "data/rules/ListCells.h"
#include "data/rules/RewardRules.h"
#include "data/rules/TaskRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "model/api/ApiSupport.h"
#include "model/api/FeatureApi.h"
#include "model/api/ResourceApi.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace ApiHelper {
namespace {

/// In the order of a fish's `RewardTypeWeight`.
enum class CatchKind { Prop, Treasure, Fragments, Equipment };

// The tutorial's catches.
constexpr const char* kFirstFixedPiece = "XL103";
constexpr const char* kSecondFixedPiece = "JZ102";
constexpr const char* kFixedTreasure = "6003";

// The treasure weight is set to zero, not erased, so that the later positions keep their meaning.
// Weights {50, 10, 30, 10} become {50, 0, 30, 10}, and index 2 still means fragments. The size
// test covers lists too short to have a treasure entry.
CatchKind DrawKind(const Static_Fishing_t& fish, bool allowsTreasure) {
  constexpr int kTreasureIndex = static_cast<int>(CatchKind::Treasure);
  std::vector<int> weights = Utils::ParseList<int>(fish.RewardTypeWeight);
  if (!allowsTreasure && Count(weights) > kTreasureIndex) weights[kTreasureIndex] = 0;
  return static_cast<CatchKind>(RandomHelper::RandomWeightsIndex(weights));
}

// Prop and amount share one drawn index, so their lists must stay aligned with the weights.
GoodsList CatchProp(const Static_Fishing_t& fish) {
  const int index = ListCells::DrawIndex(fish.PropWeight);
  const auto propsID = ListCells::At<std::string>(fish.PropId, index);
  const auto count = ListCells::At<int64_t>(fish.PropValue, index);
  return propsID && count ? UpdateGoods(GoodsType::Props, *propsID, *count) : GoodsList{};
}

/// The player is shown the treasure even when it turns into tree coins.
GoodsList CatchTreasure(const std::string& treasureID) {
  if (!StaticChapterTreasure::Contains(treasureID)) {
    Log::Error("fishing found no treasure \"{}\"", treasureID);
    return {};
  }
  const GoodsInfoPtr treasure = GameFunction::GetGoodsInfo(GoodsType::Treasure, treasureID, 1);
  // Ownership has to be tested before the grant below, which may add the treasure to the owned
  // ones and make each catch look old. The grant's own result is ignored because it may describe
  // tree coins.
  treasure->isNew = std::ranges::count(User().mTreasureIds, treasureID) == 0;
  UpdateGoods(GoodsType::Treasure, treasureID, 1);
  return {treasure};
}

GoodsList CatchRandomTreasure(const Static_Fishing_t& fish) {
  // Drawn indexes start at 0 and qualities at 1, so index 2 means quality 3.
  const int quality = ListCells::DrawIndex(fish.TreasureQualityWeight) + 1;
  return CatchTreasure(StaticChapterTreasure::GetRandomTreasureByQuality(quality));
}

GoodsList CatchFragments(const Static_Fishing_t& fish) {
  const auto count = ListCells::At<int64_t>(fish.RoleFragmentValue, ListCells::DrawIndex(fish.RoleFragmentValueWeight));
  const auto* role = StaticRole::GetRandomRole();
  return count && role ? GrantProps(role->Fragment, *count) : GoodsList{};
}

// The draw decides quality and slot, while the level comes from the player's current chapter.
// Without a chapter row or a matching piece nothing is granted.
GoodsList CatchEquipment(const Static_Fishing_t& fish) {
  const int quality = ListCells::DrawIndex(fish.EquipDropQualityWeight) + 1;
  const auto* chapter = StaticChapter::GetChapter(User().mChapterId);
  const auto* equip = GameFunction::GetRandomEquipOfSlot(quality, GameFunction::GetRandomEquipSlot());
  return chapter && equip ? GrantEquipment(equip->Id, quality, chapter->BoxEquipLevel) : GoodsList{};
}

GoodsList CatchOfKind(const Static_Fishing_t& fish, CatchKind kind) {
  switch (kind) {
    case CatchKind::Prop: return CatchProp(fish);
    case CatchKind::Treasure: return CatchRandomTreasure(fish);
    case CatchKind::Fragments: return CatchFragments(fish);
    case CatchKind::Equipment: return CatchEquipment(fish);
  }
  // Reached when the drawn index is none of the four kinds.
  return {};
}

GoodsList Catch(const Static_Fishing_t& fish, FishWaveType waveType) {
  switch (waveType) {
    case FishWaveType::All: return CatchOfKind(fish, DrawKind(fish, true));
    case FishWaveType::NoTreasure: return CatchOfKind(fish, DrawKind(fish, false));
    case FishWaveType::OnlyTreaseure: return CatchRandomTreasure(fish);
    case FishWaveType::FixedEquipment: return UpdateGoods(GoodsType::Equip, kFirstFixedPiece, 1);
    case FishWaveType::FixedEquipment01: return UpdateGoods(GoodsType::Equip, kSecondFixedPiece, 1);
    case FishWaveType::FixedTreasure: return CatchTreasure(kFixedTreasure);
  }
  // A wave type outside the enum falls back to a plain prop.
  return CatchProp(fish);
}

// The grant runs for every type, and only the report differs for a treasure. Its `isNew` is copied
// from the first catch, since by now the treasure may already count as owned.
GoodsList CatchAgain(const GoodsInfo& caught) {
  GoodsList granted = GrantRecord(caught);
  if (caught.type != GoodsType::Treasure) return granted;
  const GoodsInfoPtr treasure = GameFunction::GetGoodsInfo(GoodsType::Treasure, caught.ID, caught.count);
  treasure->isNew = caught.isNew;
  return {treasure};
}

}  // namespace

void StartFish(const Callback& callBack) {
  if (User().mFishingTimes <= 0) return Refuse(callBack, "次数已用完");
  User().StartFish();
  GameFunction::ExecTaskEvent(TaskType::FishOnce);
  Accept(callBack);
}

void GetFish(const std::string& fishID, FishWaveType waveType, const GoodsCallback& callBack) {
  const auto* fish = StaticFishing::GetFishReward(fishID);
  if (!fish) return RefuseThenTip(callBack, "不存在的钓鱼id:" + fishID);
  const GoodsList caught = Catch(*fish, waveType);
  Accept(callBack, caught);
  // `caught` is a local list, so it is still valid here whatever the callback did.
  for (const GoodsInfoPtr& goods : caught) DataAnalyticsManager::Instance->Fishing(*goods);
}

void ReceiveFishReward(int mulpitly, const GoodsList& rewards, const GoodsCallback& callBack) {
  GoodsList all = rewards;
  // The first share was granted earlier, so counting starts at 1: a multiplier of 3 runs two
  // rounds, and 1 or less grants nothing more. Additions go to the copy `all`, which keeps the
  // list being walked unchanged.
  for (int round = 1; round < mulpitly; ++round) {
    for (const GoodsInfoPtr& caught : rewards) Append(all, CatchAgain(*caught));
  }
  Accept(callBack, all);
}

void FinishAdsAddTimes(const Callback& callBack) {
  const int64_t dailyLimit = StaticConfig::GetLongDataById("FishAdsAddTimes");
  if (User().mFishingAdsAddTimes >= dailyLimit) return RefuseThenTip(callBack, "今日广告增加次数已达上限");
  User().FinishAdsAddTimes();
  Accept(callBack);
}

}  // namespace ApiHelper
