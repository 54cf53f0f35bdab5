#pragma once

// What the rules of a run's build share with its dialogs.

#include <string>

#include "data/Enums.h"
#include "data/tables/AttributeChange.h"
#include "model/state/BattleData.h"

/// The cards of a talent choice.
inline constexpr int kTalentOfferCount = 3;
/// Treasures of this level no longer compose.
inline constexpr int kMaxTreasureLevel = LevelCells::kLevelCount;

/// The treasure that puts other blades into the paws of a hero with twin knives. They stay there after a sale.
inline constexpr char kDarkBladesId[] = "h21";

/// What a surprise does.
DESCRIBED_ENUM(MysticalTreasureType, NONE = 0, SELECT_TALENT, MAXLV_TALENT, GET_SKILL, ATTRIBUTE, GUIDE_TALENT,
               GUIDE_MAX_ALL_TALENT, CHANGE_ROLE);

/// Two treasures of level 1 that turn into a third as soon as both are owned.
struct TreasureMix {
  const char* first;
  const char* second;
  const char* result;
};

/// In the order in which they are tried. The hero's `mMixTreasureType` counts them from 1.
inline constexpr TreasureMix kTreasureMixes[] = {
    {"h101", "h102", "h1"}, {"h201", "h202", "h22"}, {"h201", "h203", "h23"}};

BattleTalentPtr MakeTalent(const std::string& id, int level = 1);
/// Rolls its discount.
BattleTreasurePtr MakeTreasure(const std::string& id, int level = 1);

inline bool IsActiveTalent(const BattleTalentData& talent) {
  return talent.mTalentType == static_cast<int>(BattleBaseSkillType::ACTIVE);
}

/// Whether a `Skill` cell names one.
inline bool NamesSkill(const std::string& cell) { return !cell.empty() && cell != "0"; }

/// What that level of a talent or a treasure changes; nothing above the last level.
template <class Record>
std::vector<AttributeChange> ChangesAtLevel(const Record& record, int level) {
  const auto* row = record.StaticData();
  if (!row || level > LevelCells::kLevelCount) return {};
  return row->AtLevel(level).Changes();
}

/// The text of that level of a talent or a treasure; empty for a level that has none.
template <class Record>
std::string GetDesByLevel(const Record& record, int level) {
  const auto* row = record.StaticData();
  return row && level >= 0 && level <= LevelCells::kLevelCount ? row->AtLevel(level).description : "";
}
