/*
 * Loads, empties and lists the data tables through one constant array. Each entry is built from a
 * table class and holds its file name and pointers to its static functions, so the loops here need
 * to know nothing about rows. Init has to run before the tables are read.
 */
#include "data/StaticDataInterface.h"

#include <array>

#include "data/NicknameUtil.h"
#include "data/StaticConfig.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RankTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/TaskTables.h"
#include "engine/core/Log.h"

namespace StaticDataInterface {
namespace {

// Each class must offer Row::kFile, Init, DeInit and GetCount. The braces fill Table by position,
// so reordering that struct's fields means reordering them here.
template <class... Classes>
constexpr std::array<Table, sizeof...(Classes)> Register() {
  return {Table{Classes::Row::kFile, Classes::Init, Classes::DeInit, Classes::GetCount}...};
}

// A table takes part in loading only when its class is listed here, and its place in the list
// decides when it loads.
constexpr auto kTables = Register<StaticConfig, StaticGuide, StaticEquip, StaticEquipStrengthen, StaticSuit, StaticRole, StaticRoleLevel, StaticProp, StaticChapter, StaticSignIn, StaticEquipPosition, StaticBasicsAttribute, StaticTask, StaticDailyReward, StaticQuality, StaticEnemy, StaticChapterAbility, StaticSkill, StaticWeaponType, StaticAttribute, StaticDisplayOtherAttribute, StaticAdsCountReward, StaticUnlock, StaticChapterAward, StaticTimeBox, StaticChapterTreasure, StaticTreasureTree, StaticFishing, StaticBattlePass, StaticBattlefieldEffect, StaticChapterMysticalTreasure, StaticChapterWave, StaticTreasureQualityProbability, StaticTravelCat, StaticSignInSeven, StaticGuideTask, StaticUnlockTips, StaticChapterLevelExp, StaticTips, StaticChapterAbilityEvolution, StaticRoleQualityFloors, StaticLuckDraw, StaticWXInviteReward, StaticNickName, StaticRankActiveTime, StaticRankPerformer, StaticRankPowerGrowUp, StaticRankReward, StaticNeigongTalent, StaticRankWave>();

}  // namespace

std::span<const Table> Tables() { return kTables; }

std::optional<std::string> Init() {
  try {
    // On an error the earlier tables stay loaded and the later ones are not touched.
    for (const Table& table : kTables) table.init();
  } catch (const TableError& error) {
    // The message is copied into the returned string, because the exception is gone after the
    // handler. Other exception types pass on to the caller.
    return error.what();
  }
  Log::Debug("Common Static Data Init");
  return std::nullopt;
}

void Deinit() {
  for (const Table& table : kTables) table.deinit();
}

}  // namespace StaticDataInterface
