// The talents that the hero owns in this run: taking, raising and evolving them.

#include <algorithm>
#include <iterator>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "data/Constant.h"
#include "data/rules/TaskRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "guide/GuideManager.h"
#include "skills/build/RunBuild.h"
#include "ui/DialogManager.h"

namespace {

// The upper bound for active talents; how many the hero may hold now comes from an attribute and
// is capped by this.
constexpr int kActiveSlots = 8;
constexpr int kPassiveSlots = 1000;
/// How many active talents of a class must be at their highest level for it to evolve.
constexpr int kMasteredToEvolve = 3;
/// When several are ready at once, the first of these goes first.
constexpr TalentClass kEvolutionOrder[] = {TalentClass::Blade, TalentClass::Thunder, TalentClass::Wind,
                                           TalentClass::Fire};

// The flag is found by distance from Fire, so the evolution attributes must be numbered in the
// same order as the classes: a class two after Fire uses FireSystemEvolution + 2. Inserting a
// value into one enum alone would shift the flags.
AttributeType EvolutionFlag(TalentClass talentClass) {
  const int steps = static_cast<int>(talentClass) - static_cast<int>(TalentClass::Fire);
  return static_cast<AttributeType>(static_cast<int>(AttributeType::FireSystemEvolution) + steps);
}

bool CanRise(const BattleTalentData& talent) { return talent.mCurTalentLevel < talent.mMaxTalentLevel; }

// The list is new but its pointers lead to the owned records, so a change made through it changes
// the hero's talents.
BattleTalentList OfType(const BattleTalentList& talents, BattleBaseSkillType type) {
  BattleTalentList found;
  std::ranges::copy_if(talents, std::back_inserter(found),
                       [type](const auto& talent) { return talent->mTalentType == static_cast<int>(type); });
  return found;
}

template <class Predicate>
int CountWhere(const BattleTalentList& talents, Predicate passes) {
  return static_cast<int>(std::ranges::count_if(talents, [&](const auto& talent) { return passes(*talent); }));
}

template <class Predicate>
BattleTalentPtr LastWhere(const BattleTalentList& talents, Predicate passes) {
  // Searching from the back gives the copy added last; null means that none passes.
  const auto found = std::find_if(talents.rbegin(), talents.rend(), [&](const auto& one) { return passes(*one); });
  return found == talents.rend() ? nullptr : *found;
}

/// A passive talent can be owned more than once: this is its last copy that has a level left.
BattleTalentPtr CopyToRaise(const BattleTalentList& talents, const std::string& id) {
  return LastWhere(talents, [&](const BattleTalentData& talent) { return talent.mTalentId == id && CanRise(talent); });
}

}  // namespace

void BattlePlayerObjectData::SelectOneTalent(const BattleTalentPtr& talent) {
  // A level 1 offer adds a new record even when the talent is already owned, which is how several
  // copies of a passive talent arise.
  if (talent->mCurTalentLevel == 1) {
    GetNewTalentEffect(talent);
  } else if (!IsAlreadyHaveTalent(*talent)) {
    // The tutorial offers higher levels whatever was picked before.
    GetNewTalentEffect(MakeTalent(talent->mTalentId));
  } else if (const BattleTalentPtr owned = CopyToRaise(mBattleTalentDataList, talent->mTalentId)) {
    // The owned record rises by one level, whatever level the offer shows. If no copy has a level
    // left, nothing is raised.
    LevelUpTalentEffect(*owned);
  }
  FinishTalentChange();
}

void BattlePlayerObjectData::MaxLvOneTalent(const BattleTalentData& talent) {
  const BattleTalentPtr owned = CopyToRaise(mBattleTalentDataList, talent.mTalentId);
  while (owned && CanRise(*owned)) LevelUpTalentEffect(*owned);
  // Runs once after all the levels, so tasks and evolution see only the final state. That holds
  // even when no copy could be raised.
  FinishTalentChange();
}

void BattlePlayerObjectData::MaxLvAllTalent() {
  for (const BattleTalentPtr& talent : mBattleTalentDataList) {
    while (CanRise(*talent)) LevelUpTalentEffect(*talent);
  }
  // At most one class evolves per call; another that is ready waits for the next talent change.
  FinishTalentChange();
}

void BattlePlayerObjectData::GetNewTalentEffect(const BattleTalentPtr& talent) {
  const Static_ChapterAbility_t* row = talent->StaticData();
  // A talent without a table row is dropped: it is neither listed nor applied.
  if (!row) return;
  mBattleTalentDataList.push_back(talent);
  ApplyAttributeChanges(row->AttributeTypeLv1, row->AttributeUpLv1);
  if (NamesSkill(row->Skill)) AddSkillById(row->Skill, 1);
}

// The talent's skill stays at level 1: it grows through the attributes alone.
void BattlePlayerObjectData::LevelUpTalentEffect(BattleTalentData& talent) {
  // Callers must check CanRise first, as there is no limit here. The level goes up before the
  // lookup because each level holds only its own step: rising from 1 to 2 applies the changes of
  // level 2 and leaves those of level 1 in place.
  ++talent.mCurTalentLevel;
  for (const auto& [code, value] : ChangesAtLevel(talent, talent.mCurTalentLevel)) ChangeAttributeByType(code, value);
}

void BattlePlayerObjectData::FinishTalentChange() {
  BattleManager::Instance->UpdateGuideTaskProccess(GuideTaskType::MAX_TALENT_NUM, GetMaxlevelActiveTalentNum(), true);
  BattleManager::Instance->UpdateGuideTaskProccess(GuideTaskType::MAX_TALENT_LEVEL, GetMaxTalentLevel(), true);
  if (const TalentClass ready = CheckEvolution(); ready != TalentClass::None) StartEvolution(ready);
}

TalentClass BattlePlayerObjectData::CheckEvolution() const {
  for (const TalentClass talentClass : kEvolutionOrder) {
    const int mastered = GetMaxlevelActiveTalentNumByClass(static_cast<int>(talentClass));
    // A class that has evolved is passed over, so one later in the order gets its turn. With Blade
    // evolved and three Wind talents at their highest level, the result is Wind, provided Thunder
    // is not ready.
    if (mastered >= kMasteredToEvolve && !IsAlreadyEvolution(talentClass)) return talentClass;
  }
  return TalentClass::None;
}

void BattlePlayerObjectData::StartEvolution(TalentClass talentClass) {
  const int id = static_cast<int>(talentClass);
  // This flag is what IsAlreadyEvolution reads. Without it the class would count as ready again at
  // the next talent change and its bonuses would be applied twice.
  mAttributeComponent->SetBaseAbilityByType(EvolutionFlag(talentClass), 1);
  if (const auto* row = StaticChapterAbilityEvolution::GetChapterAbilityEvolution(id)) {
    ApplyAttributeChanges(row->AttributeType, row->AttributeUp);
  }
  GameFunction::ExecTaskEvent(TaskType::SkillAwakening);
  // Taking all offers at once can evolve a second class behind the first one's dialog.
  if (GuideManager::Instance->IsGuiding() || DialogManager::Instance->IsDialogExist(Constant::EvolutionDialog)) return;
  // The battle is paused only after the return above, so it is not halted when no dialog is going
  // to open.
  BattleManager::Instance->Pause();
  DialogManager::Instance->CreateDialog(Constant::EvolutionDialog, {{"EvolutionId", id}});
}

bool BattlePlayerObjectData::IsAlreadyEvolution(TalentClass talentClass) const {
  // None has no flag of its own; EvolutionFlag would turn it into an unrelated attribute, so it is
  // ruled out first.
  return talentClass != TalentClass::None && Attribute(EvolutionFlag(talentClass)) != 0;
}

int BattlePlayerObjectData::GetTalenUpperLimitByType(BattleBaseSkillType type) {
  if (type == BattleBaseSkillType::ACTIVE) return kActiveSlots;
  return type == BattleBaseSkillType::PASSIVE ? kPassiveSlots : 0;
}

int BattlePlayerObjectData::GetTalentMaxHaveNumByType(BattleBaseSkillType type) const {
  const int shown = GetTalenUpperLimitByType(type);
  if (type != BattleBaseSkillType::ACTIVE) return shown;
  // An attribute value of 5 gives 5 places, while 10 is cut to 8.
  return std::min(ToInt(Attribute(AttributeType::ActiveBattleTalentNum)), shown);
}

int BattlePlayerObjectData::GetTalentNumByType(BattleBaseSkillType type) const {
  return Count(OfType(mBattleTalentDataList, type));
}

int BattlePlayerObjectData::GetTalentLeftNumByType(BattleBaseSkillType type) const {
  // GetNewTalentEffect does not check for a free place, so this can fall below zero when more
  // talents are owned than the limit allows.
  return GetTalentMaxHaveNumByType(type) - GetTalentNumByType(type);
}

int BattlePlayerObjectData::GetCanLvupTalentNumByType(BattleBaseSkillType type) const {
  // Counts records and not ids: two unfinished copies of one passive talent count as two.
  return CountWhere(OfType(mBattleTalentDataList, type), CanRise);
}

BattleTalentList BattlePlayerObjectData::GetActiveBattleTalentDataList() const {
  return OfType(mBattleTalentDataList, BattleBaseSkillType::ACTIVE);
}

BattleTalentList BattlePlayerObjectData::GetPassiveBattleTalentDataList() const {
  return OfType(mBattleTalentDataList, BattleBaseSkillType::PASSIVE);
}

BattleTalentPtr BattlePlayerObjectData::GetTalentById(const std::string& id) const {
  // Unlike CopyToRaise, this also finds a copy at its highest level; null means the talent is not
  // owned.
  return LastWhere(mBattleTalentDataList, [&](const BattleTalentData& talent) { return talent.mTalentId == id; });
}

BattleTalentPtr BattlePlayerObjectData::GetOneNotMaxLvTalent() const {
  // Looks through active and passive talents alike and gives null when nothing can be raised.
  return LastWhere(mBattleTalentDataList, CanRise);
}

BattleTalentList BattlePlayerObjectData::GetCanLvupBattleTalentDataList() const {
  BattleTalentList offers;
  for (const BattleTalentPtr& talent : mBattleTalentDataList) {
    // The offers are separate records one level ahead, so a talent at level 2 is offered at 3
    // while the owned one stays at 2 until SelectOneTalent raises it.
    if (CanRise(*talent)) offers.push_back(MakeTalent(talent->mTalentId, talent->mCurTalentLevel + 1));
  }
  return offers;
}

std::vector<int> BattlePlayerObjectData::GetTalentClassList() const {
  std::vector<int> classes;
  for (const BattleTalentPtr& talent : GetActiveBattleTalentDataList()) {
    // Each class is listed once, in the order in which its first active talent was taken.
    if (std::ranges::count(classes, talent->mTalentClass) == 0) classes.push_back(talent->mTalentClass);
  }
  return classes;
}

int BattlePlayerObjectData::GetActiveTalentNumByClass(int talentClass) const {
  return CountWhere(GetActiveBattleTalentDataList(),
                    [=](const BattleTalentData& talent) { return talent.mTalentClass == talentClass; });
}

int BattlePlayerObjectData::GetMaxlevelActiveTalentNumByClass(int talentClass) const {
  // CheckEvolution compares this count with the three needed. Passive talents do not help a class
  // to evolve.
  return CountWhere(GetActiveBattleTalentDataList(), [=](const BattleTalentData& talent) {
    return talent.mTalentClass == talentClass && talent.IsMaxLevel();
  });
}

int BattlePlayerObjectData::GetMaxlevelActiveTalentNum() const {
  return CountWhere(GetActiveBattleTalentDataList(), std::mem_fn(&BattleTalentData::IsMaxLevel));
}

int BattlePlayerObjectData::GetMaxTalentLevel() const {
  // Stays 0 while no active talent is owned.
  int highest = 0;
  for (const BattleTalentPtr& talent : GetActiveBattleTalentDataList()) {
    highest = std::max(highest, talent->mCurTalentLevel);
  }
  return highest;
}

AttributeMap BattlePlayerObjectData::GetPassiveBattleTalentAttribute() const {
  AttributeMap totals;
  const auto add = [&totals](const auto& record, int level) {
    for (const auto& [code, value] : ChangesAtLevel(record, level)) totals[code] += value;
  };
  for (const BattleTalentPtr& talent : GetPassiveBattleTalentDataList()) {
    // Talent levels are steps, so a talent at level 3 adds up levels 1, 2 and 3, matching what was
    // applied as it rose.
    for (int level = 1; level <= talent->mCurTalentLevel; ++level) add(*talent, level);
  }
  for (const BattleTreasurePtr& treasure : mBattleTreasureDataList) {
    // A treasure adds the entry of its current level alone: at level 3, those of levels 1 and 2
    // are left out. Treasures of a type other than 0 are not counted.
    if (treasure->mTreasureType == 0) add(*treasure, treasure->mCurTreasureLevel);
  }
  return totals;
}
