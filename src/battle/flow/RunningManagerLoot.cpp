// What a defeated enemy drops in a chapter fight.

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/IdleWorth.h"
#include "data/rules/RewardRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/ItemTables.h"
#include "model/api/ChapterApi.h"
#include "util/Utils.h"

namespace {

// The draw does not exceed 1, so a chance of 1 or more always happens.
bool Happens(float chance) { return RandomHelper::RandomRange(0.f, 1.f) <= chance; }

int DrawIndex(const std::string& weights) { return RandomHelper::RandomWeightsIndex(Utils::ParseList<int>(weights)); }

/// The entry of a ';' list that its weights draw; none, with an error logged, when the list is too short.
template <class T>
std::optional<T> DrawEntry(const std::string& entries, const std::string& weights) {
  const auto list = Utils::ParseList<T>(entries);
  const int index = DrawIndex(weights);
  // With weights 5;3;2 but only two entries, index 2 can be drawn and has nothing to return; the
  // test keeps that from reading past the list.
  if (index < Count(list)) return list[index];
  Log::Error("The loot list \"{}\" is shorter than its weights \"{}\"", entries, weights);
  return std::nullopt;
}

int LootRolls(const Static_Chapter_t& chapter, EnemyBaseType enemyType) {
  switch (enemyType) {
    case EnemyBaseType::Boss: return CeilToInt(chapter.BossRewardCount);
    // Fractional counts round up for bosses and elites, so 2.5 gives 3 rolls.
    case EnemyBaseType::Elite: return CeilToInt(chapter.EliteRewardCount);
    // The column is an average number of enemies per roll: 4 gives each common enemy a chance of 1
    // / 4 = 0.25.
    case EnemyBaseType::Common: return Happens(1 / chapter.AverageWaveRewardCount) ? 1 : 0;
  }
  return 0;
}

GoodsInfoPtr GoldDrop(const Static_Chapter_t& chapter, const BattleRoleInfo* hero) {
  // The bonus is a fraction: 20 gold with 0.25 becomes 20 * 1.25 = 25. Without a hero the plain
  // amount drops.
  const float bonus =
      hero ? GameFunction::GetRoleBattleInfoMaxAttribute(AttributeType::DropGoldAdd, hero->attributes) : 0;
  const int64_t gold = ToInt64(static_cast<float>(chapter.MonsterGoldNum) * (1 + bonus));
  return MakeGoods(GoodsType::Props, Constant::Gold_ID, gold);
}

GoodsList RollEquipment(const Static_Chapter_t& chapter) {
  const std::optional<int> level = DrawEntry<int>(chapter.EquipDropLevel, chapter.EquipDropLevelWeight);
  // Qualities count from 1 and indices from 0, so the first weight belongs to quality 1.
  const int quality = 1 + DrawIndex(chapter.EquipDropQualityWeight);
  const auto [slot, weaponType] = GameFunction::GetRandomEquipSlot();
  const Static_Equip_t* piece = StaticEquip::GetRandomEquip(quality, slot, weaponType);
  // Only the missing piece is logged here, because DrawEntry has already logged a missing level.
  // Either one makes the roll yield nothing.
  if (!piece) Log::Error("No {} of quality {} can drop", EnumName(slot), quality);
  if (!piece || !level) return {};
  return {MakeGoods(GoodsType::Equip, piece->Id, 1, quality, *level)};
}

GoodsList RollProp(const Static_Chapter_t& chapter, int waveIndex) {
  const std::optional<std::string> id = DrawEntry<std::string>(chapter.PropDropIDs, chapter.PropDropWeight);
  const Static_Prop_t* prop = id ? StaticProp::GetProps(*id) : nullptr;
  if (!prop) return {};
  // The two chapter props below are not dropped as items. They are exchanged on the spot for what
  // this many seconds of idling would bring at this chapter and wave.
  const int64_t idleSeconds = IdleWorth::Seconds(*prop);
  switch (static_cast<PropType>(prop->Type)) {
    case PropType::DropChapterDraw: return GameFunction::GetOnHookGoodsReward(chapter.Id, waveIndex, idleSeconds, true);
    case PropType::DropChapterGold: {
      const GoodsInfoPtr gold = GameFunction::GetOnHookGoldReward(chapter.Id, waveIndex, idleSeconds);
      // A null must not enter the list, since GetChapterRewardByDrop passes each element on to be
      // recorded.
      return gold ? GoodsList{gold} : GoodsList{};
    }
    default: return {MakeGoods(GoodsType::Props, prop->Id, 1)};
  }
}

GoodsList RollLoot(const Static_Chapter_t& chapter, int waveIndex) {
  if (chapter.GoldAndfEquipWeight.empty()) return {};
  // Index 0 is a prop and any other index is equipment, so the first weight against the rest sets
  // the balance between them.
  return DrawIndex(chapter.GoldAndfEquipWeight) == 0 ? RollProp(chapter, waveIndex) : RollEquipment(chapter);
}

}  // namespace

GoodsList RunningManager::GetChapterRewardByDrop(EnemyBaseType enemyType, int waveIndex) {
  const Static_Chapter_t* chapter = StaticChapter::GetChapter(CurFightChapterID);
  // Other modes, the tower among them, drop nothing here, and neither does a chapter without a
  // row.
  if (CurChapterLevelType != ChapterLevelType::Level || !chapter) return {};
  GoodsList drops;
  const int rolls = LootRolls(*chapter, enemyType);
  // Gold is a chance of its own beside the loot rolls, so one common enemy can drop both, either
  // or nothing.
  if (enemyType == EnemyBaseType::Common && Happens(chapter->MonsterGoldProbability)) {
    drops.push_back(GoldDrop(*chapter, mBattleRoleInfo.get()));
  }
  // A single roll may yield several goods or none, so the results are appended as lists and the
  // number of drops can differ from the number of rolls.
  for (int i = 0; i < rolls; ++i) std::ranges::move(RollLoot(*chapter, waveIndex), std::back_inserter(drops));
  // Recording waits until all rolls are done, so the recorded goods are the same as those
  // returned.
  for (const GoodsInfoPtr& drop : drops) ApiHelper::AddChapterDrop(drop);
  return drops;
}
