// The treasures that the hero owns in this run: taking, mixing, composing and giving them up.

#include <algorithm>

#include "battle/flow/BattleConfigData.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/tables/ChapterTables.h"
#include "skills/build/RunBuild.h"

namespace {

constexpr int kTreasureSlots = 10;

/// Treasures that are equal in both compose.
struct TreasureKind {
  std::string id;
  int level;

  bool operator==(const TreasureKind&) const = default;
};

// The discount plays no part here, so copies bought at different prices count as the same kind.
TreasureKind KindOfTreasure(const BattleTreasurePtr& treasure) {
  return {treasure->mTreasureId, treasure->mCurTreasureLevel};
}

int CountOfKind(const BattleTreasureList& treasures, const TreasureKind& kind) {
  return static_cast<int>(
      std::ranges::count_if(treasures, [&](const auto& one) { return KindOfTreasure(one) == kind; }));
}

/// At least two, or a treasure would compose with itself.
int ComposeCount() { return std::max(BattleConfigData::Instance->mComposeTreasureNeedNum, 2); }

/// The kinds of which there are enough to compose, in order of first appearance.
std::vector<TreasureKind> GetCanComposeTreasure(const BattleTreasureList& treasures) {
  std::vector<TreasureKind> kinds;
  for (const BattleTreasurePtr& treasure : treasures) {
    const TreasureKind kind = KindOfTreasure(treasure);
    // A kind is listed once however many copies there are, so five copies still lead to one
    // composed treasure. Leaving out the highest level also keeps `level + 1` in
    // ComposeAllTreasure within the table.
    if (kind.level >= kMaxTreasureLevel || std::ranges::count(kinds, kind) > 0) continue;
    if (CountOfKind(treasures, kind) >= ComposeCount()) kinds.push_back(kind);
  }
  return kinds;
}

}  // namespace

// Mixing comes before composing because it needs both halves at level 1, and composing would lift
// copies of a half to level 2. The mixed result is in the list by then, so it can complete a set
// itself.
void BattlePlayerObjectData::GetOneTreasure(const BattleTreasurePtr& treasure) {
  GetTreasureEffect(*treasure);
  mBattleTreasureDataList.push_back(treasure);
  if (treasure->mTreasureId == kDarkBladesId && mBattleBaseObjectUnit) mBattleBaseObjectUnit->DressHero();
  MixTreasures();
  // What is composed may complete a set of the next level.
  while (ComposeAllTreasure()) continue;
}

// The pointer is taken by value on purpose: RemoveAppointTreasure passes an element of the very
// list that is erased from, and the copy keeps the treasure alive until its effect is taken back.
// A treasure that is not in the list changes nothing.
void BattlePlayerObjectData::RemoveOneTreasure(BattleTreasurePtr treasure) {
  if (std::erase(mBattleTreasureDataList, treasure) > 0) RemoveTreasureEffect(*treasure);
}

// Unlike a talent's, a treasure's levels do not add up: each one lists its whole effect.
void BattlePlayerObjectData::GetTreasureEffect(const BattleTreasureData& treasure) {
  const Static_ChapterTreasure_t* row = treasure.StaticData();
  if (!row) return;
  const int level = treasure.mCurTreasureLevel;
  for (const auto& [code, value] : ChangesAtLevel(treasure, level)) ChangeAttributeByType(code, value);
  if (NamesSkill(row->Skill)) AddSkillById(row->Skill, level);
}

// Mirrors GetTreasureEffect with the opposite sign. It reads the changes anew from the table, so
// the treasure's level must still be the one it was taken at.
void BattlePlayerObjectData::RemoveTreasureEffect(const BattleTreasureData& treasure) {
  using enum AttributeType;
  const Static_ChapterTreasure_t* row = treasure.StaticData();
  if (!row) return;
  const int level = treasure.mCurTreasureLevel;
  for (const auto& [code, value] : ChangesAtLevel(treasure, level)) {
    // Measured around each change instead of read from `value`, so that it catches whatever code
    // moves the maximum.
    const float maxHpBefore = Attribute(MaxHp);
    mAttributeComponent->ChangeAbilityByType(code, -value);
    // A rise of the maximum heals by as much, but a fall only takes what no longer fits.
    const float rise = Attribute(MaxHp) - maxHpBefore;
    if (rise > 0) mAttributeComponent->ChangeBaseAbilityByType(Hp, rise);
    // If the maximum falls from 120 to 100, Hp of 110 becomes 100, while Hp of 80 stays.
    if (rise < 0 && Attribute(Hp) > Attribute(MaxHp)) mAttributeComponent->SetBaseAbilityByType(Hp, Attribute(MaxHp));
  }
  if (NamesSkill(row->Skill)) RemoveSkillById(row->Skill, level);
}

// Neither mixes nor composes further, unlike GetOneTreasure, whose loop takes care of that.
void BattlePlayerObjectData::ComposeOneTreasure(const std::string& id, int level) {
  const BattleTreasurePtr treasure = MakeTreasure(id, level);
  GetTreasureEffect(*treasure);
  mBattleTreasureDataList.push_back(treasure);
}

void BattlePlayerObjectData::RemoveAppointTreasure(const std::string& id, int level) {
  // Runs backward, since erasing entry i only shifts the ones behind it, which have been looked at
  // already.
  for (int i = GetCurTreasureNum() - 1; i >= 0; --i) {
    if (KindOfTreasure(mBattleTreasureDataList[i]) == TreasureKind{id, level})
      RemoveOneTreasure(mBattleTreasureDataList[i]);
  }
}

void BattlePlayerObjectData::MixTreasures() {
  // Only level 1 counts, so a half that has been composed to level 2 no longer mixes.
  const auto owns = [this](const char* id) { return CountOfKind(mBattleTreasureDataList, {id, 1}) > 0; };
  for (int i = 0; i < std::ssize(kTreasureMixes); ++i) {
    const TreasureMix& mix = kTreasureMixes[i];
    // Ownership is looked up anew for each mix. With h201, h202 and h203 owned, the second mix
    // uses up h201 and the third no longer applies.
    if (!owns(mix.first) || !owns(mix.second)) continue;
    ComposeOneTreasure(mix.result, 1);
    // Takes all copies of level 1: two of h101 and one of h102 give a single h1.
    RemoveAppointTreasure(mix.first, 1);
    RemoveAppointTreasure(mix.second, 1);
    mIsMixTreasure = true;
    mMixTreasureType = i + 1;
  }
}

// One pass works on the kinds found at its start, and true asks the caller for another. Each kind
// turns at least two treasures into one, so the list shrinks and the caller's loop ends.
bool BattlePlayerObjectData::ComposeAllTreasure() {
  const std::vector<TreasureKind> kinds = GetCanComposeTreasure(mBattleTreasureDataList);
  for (const auto& [id, level] : kinds) {
    RemoveAppointTreasure(id, level);
    ComposeOneTreasure(id, level + 1);
  }
  return !kinds.empty();
}

int BattlePlayerObjectData::GetTreasureUpperLimit() { return kTreasureSlots; }

// This limit follows an attribute and is the one that CanGetTreasure checks, not the fixed number
// of slots.
int BattlePlayerObjectData::GetTreasureMaxHaveNum() const {
  return ToInt(Attribute(AttributeType::TreasureCanHaveNum));
}

int BattlePlayerObjectData::GetAppointTreasureNum(const BattleTreasureData& treasure) const {
  return CountOfKind(mBattleTreasureDataList, {treasure.mTreasureId, treasure.mCurTreasureLevel});
}

bool BattlePlayerObjectData::CanLevelUpTreasure(const BattleTreasureData& treasure) const {
  // The one added is the offered treasure itself: when three are needed, owning two is enough.
  return treasure.mCurTreasureLevel < kMaxTreasureLevel && GetAppointTreasureNum(treasure) + 1 >= ComposeCount();
}

bool BattlePlayerObjectData::CanGetTreasure(const BattleTreasureData& treasure) const {
  // A full hero may still take the last piece of a set, because composing frees the place at once.
  return GetCurTreasureNum() < GetTreasureMaxHaveNum() || CanLevelUpTreasure(treasure);
}
