/*
 * Builds the lists of talents that can be offered at this moment by filtering the whole ability
 * table. NewTalents applies the pool's own condition, then the unlock rules, ownership and the
 * hero's room for the type, and makes a level 1 record of each row that passes. WithNextLevels
 * appends the upgrades of owned talents, which skip those filters. Everything is read from the
 * running battle and its hero during the call, so a pool is out of date once the hero takes a
 * talent.
 */
#include "skills/build/TalentPools.h"

#include "battle/flow/CurrentBattle.h"
#include "data/Progress.h"
#include "data/tables/BattleTables.h"
#include "model/state/UserModel.h"
#include "skills/build/RunBuild.h"

namespace TalentPools {
namespace {

using Row = Static_ChapterAbility_t;

// The values of `IsUse`.
constexpr int kNormalOffer = 1;
constexpr int kReplacementOffer = 2;
/// An active talent of this quality is offered only once another of its class is owned.
constexpr int kAdvancedQuality = 4;
constexpr int kLowestGuideQuality = 4;

/// An owned passive talent does not count: it can be taken anew.
bool IsAlreadyObtainTalent(const std::string& id) {
  const BattleTalentPtr owned = Hero().GetTalentById(id);
  return owned && IsActiveTalent(*owned);
}

bool FitsWeapon(const Row& row) {
  // A row with 0 here suits every weapon.
  return row.ExclusiveWeapon == 0 || static_cast<WeaponType>(row.ExclusiveWeapon) == Hero().GetWeaponType();
}

bool IsNormalOffer(const Row& row) { return row.IsUse == kNormalOffer && FitsWeapon(row); }

/// The rows that pass and that the hero could take now.
template <class Predicate>
BattleTalentList NewTalents(Predicate passes) {
  BattleTalentList pool;
  for (const Row& row : StaticChapterAbility::GetAllDatas()) {
    if (!passes(row) || !IsUnLockTalent(row) || IsAlreadyObtainTalent(row.ID)) continue;
    if (Hero().CanGetTalentByType(static_cast<BattleBaseSkillType>(row.SkillType))) pool.push_back(MakeTalent(row.ID));
  }
  return pool;
}

BattleTalentList WithNextLevels(BattleTalentList pool) {
  const BattleTalentList nextLevels = Hero().GetCanLvupBattleTalentDataList();
  pool.insert(pool.end(), nextLevels.begin(), nextLevels.end());
  return pool;
}

}  // namespace

bool IsUnLockTalent(const Row& row) {
  const BattleManager& battle = Battle();
  // The further of the player's overall progress and the point reached in this battle, so talents
  // can unlock in the middle of a run.
  const int reached = std::max(UserModel::Instance->LevelWave(), LevelWave(battle.mCurSelectChapter, battle.mCurWave));
  const bool needsClassmate = row.SkillType == static_cast<int>(BattleBaseSkillType::ACTIVE) &&
                              row.Quality == kAdvancedQuality && row.Type != 0;
  // Strictly less: a talent stays locked while `reached` is exactly its own unlock wave. The guide
  // task below must likewise be passed, not just reached.
  return LevelWave(row.UnlockChapter, row.UnlockWave) < reached &&
         (!needsClassmate || Hero().GetActiveTalentNumByClass(row.Type) > 0) &&
         row.UnlockGuideTask < UserModel::Instance->mCurGuideTaskId;
}

BattleTalentList GetAllCanObtainTalent() { return WithNextLevels(NewTalents(IsNormalOffer)); }

BattleTalentList GetAllCanObtainTalentByClass(int talentClass) {
  BattleTalentList pool = NewTalents([=](const Row& row) { return IsNormalOffer(row) && row.Type == talentClass; });
  // Keeps the first rows in table order: two free slots and five new talents leave the first two.
  // It must come before the next levels are added, as those need no free slot and would be cut
  // too.
  pool.resize(std::clamp(Hero().GetTalentLeftNumByType(BattleBaseSkillType::ACTIVE), 0, Count(pool)));
  pool = WithNextLevels(std::move(pool));
  // The next levels come from all of the hero's classes, so the class has to be checked again.
  std::erase_if(pool, [=](const BattleTalentPtr& offer) { return offer->mTalentClass != talentClass; });
  return pool;
}

BattleTalentList GetAllReplaceTalent() {
  return NewTalents([](const Row& row) { return row.IsUse == kReplacementOffer; });
}

// Does not look at `IsUse`, so it can hold rows that the normal pool leaves out.
BattleTalentList GetAllCanObtainGuideTalent() {
  return WithNextLevels(
      NewTalents([](const Row& row) { return FitsWeapon(row) && row.Quality >= kLowestGuideQuality; }));
}

}  // namespace TalentPools
