/*
 * Works out a hero's attributes from level, equipment, divine tree, chapters and inner power.
 * GetRoleRealAttribute builds an AttributeTotals, lets each source add to its one map and takes
 * the map out at the end. The map keeps the parts of an attribute, such as base and percentage, as
 * separate sums, so the order of the sources does not matter beyond rounding.
 * GetRoleBattleInfoMaxAttribute joins the parts into one figure afterwards.
 */
#include <cmath>

#include "data/StaticConfig.h"
#include "data/rules/HeroRules.h"
#include "data/tables/AttributeChange.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Math.h"
#include "model/state/UserModel.h"
#include "util/Utils.h"

namespace GameFunction {
namespace {

// Compounds for each level above 1: level 3 multiplies by 1.12 twice, about 1.254.
constexpr float kGrowthPerLevel = 1.12f;
// The share of the base value gained per level for each quality step above kNeutralQuality, and
// lost for each step below.
constexpr float kLinearGrowthPerQuality = 0.15f;
/// The quality whose heroes have no linear growth.
constexpr int kNeutralQuality = 2;

/// Adds up a hero's attributes, source by source.
class AttributeTotals {
 public:
  // Creates an entry for each attribute type, starting at its table value or 0. Add changes
  // existing entries only, so a type left out here would lose whatever the sources give it.
  AttributeTotals() {
    for (const AttributeType code : AllAttributeTypes()) {
      const auto* row = StaticAttribute::GetAttribute(code);
      mTotals.emplace(code, row ? row->BasicsValue : 0);
    }
  }

  void AddHero(const Static_Role_t& role, int level) {
    Add(AttributeType::AttackBase, GetRoleAttribute(role.Atk, level, role.Quality));
    Add(AttributeType::MaxHpBase, GetRoleAttribute(role.Hp, level, role.Quality));
    const auto talents = Utils::ParseList<std::string>(role.TalentGroup);
    const auto unlockLevels = StaticConfig::GetIntArrayDataById("RoleTalentLevel");
    // Talents and unlock levels pair by position and the shorter list sets the end. A talent
    // without an unlock level is never added, and a missing RoleTalentLevel turns them all off.
    for (size_t i = 0; i < std::min(talents.size(), unlockLevels.size()); ++i) {
      if (unlockLevels[i] <= level) AddEntry(talents[i]);
    }
  }

  void AddEquipment(const std::vector<int64_t>& uids) {
    OrderedMap<std::string, int> piecesOfSet;
    for (const int64_t uid : uids) {
      const EquipmentInfoPtr piece = UserModel::Instance->mEquipmentInfos.Get(uid);
      const auto* row = piece ? StaticEquip::GetEquip(piece->ID) : nullptr;
      // A uid without a piece or table row adds nothing and does not count towards a set, so
      // callers may pass slot uids unfiltered.
      if (!row) continue;
      AddPiece(*piece, *row);
      if (!row->SuitID.empty()) ++piecesOfSet[row->SuitID];
    }
    // Set bonuses wait until the pieces are counted, since the lookup needs the final number:
    // three pieces of a set ask once, with 3.
    for (const auto& [suitID, pieces] : piecesOfSet) {
      if (const auto* step = StaticSuit::GetSuit(suitID, pieces)) AddEntry(step->Entry);
    }
  }

  void AddDivineTree(int levelIndex) {
    for (const Static_TreasureTree_t* step : StaticTreasureTree::GetTreasuresAttributesByLevel(levelIndex)) {
      AddChanges(step->AttributeType, step->AttributeUp, 1);
    }
  }

  void AddChaptersBefore(int chapterId) {
    for (const std::string& entry : StaticChapter::GetAllSkillSlots(chapterId)) AddEntry(entry);
  }

  void AddInnerPower(const OrderedMap<int, NeiGongTalentInfoPtr>& talents) {
    for (const auto& [id, talent] : talents) {
      const auto* row = StaticNeigongTalent::GetNeiGongTalent(id);
      // AttributeUp is the gain for one level: a value of 5 at talent level 3 adds 15. The divine
      // tree's steps count once each instead.
      if (row) AddChanges(row->AttributeType, row->AttributeUp, talent->level);
    }
  }

  // Moves the map out, so this must be the last call on the object.
  AttributeMap Take() { return std::move(mTotals); }

 private:
  /// A code that is no attribute is ignored.
  void Add(AttributeType code, float value) {
    if (float* total = mTotals.Find(code)) *total += value;
  }

  // The entry's own row names the attribute it feeds, and an unknown id adds nothing. Quality 1
  // gives the plain base value; only affixes pass a quality of their own.
  void AddEntry(const std::string& basicsID, int quality = 1) {
    const auto* row = StaticBasicsAttribute::GetBasics(basicsID);
    if (row) Add(static_cast<AttributeType>(row->AttributeId), GetBasicsAttribute(basicsID, quality));
  }

  void AddChanges(const std::string& codes, const std::string& values, int times) {
    for (const AttributeChange& change : ParseAttributeChanges(codes, values)) Add(change.type, change.value * times);
  }

  void AddPiece(const EquipmentInfo& piece, const Static_Equip_t& row) {
    // The row of the slot, not that of the piece, decides which attribute the main value feeds.
    if (const auto* position = StaticEquipPosition::Find(row.Position)) {
      Add(static_cast<AttributeType>(position->AttributeType), GetEquipmentAttribute(piece));
    }
    for (const BasicsAttributeInfo& affix : piece.attachedAttributes) AddEntry(affix.ID, affix.quality);
    // Only weapons go on, to add the talents of their weapon type.
    if (static_cast<EquipmentType>(row.Position) != EquipmentType::Weapon) return;
    if (const auto* weapon = StaticWeaponType::Find(row.WeaponType)) {
      for (const std::string& talent : Utils::ParseList<std::string>(weapon->TalentGroup)) AddEntry(talent);
    }
  }

  AttributeMap mTotals;
};

}  // namespace

// Base 100 at level 3 and quality 4 gains 2 levels: linear is 2 * 100 * 0.15 * 2 = 60, and 160 *
// 1.12^2 is about 200.7. At quality 1 linear is -30, which leaves about 87.8. Level 1 returns the
// base at any quality.
float GetRoleAttribute(float baseAttribute, int roleLevel, int roleQuality) {
  const float levelsGained = static_cast<float>(roleLevel) - 1;
  const float linear = levelsGained * baseAttribute * kLinearGrowthPerQuality * (roleQuality - kNeutralQuality);
  return (baseAttribute + linear) * std::pow(kGrowthPerLevel, levelsGained);
}

std::string GetRoleStringAttribute(float baseAttribute, int roleLevel, int roleQuality) {
  return std::to_string(ToInt(GetRoleAttribute(baseAttribute, roleLevel, roleQuality)));
}

// Quality counts from 1: a base of 5 with 2 per step gives 9 at quality 3. An unknown id gives 0.
float GetBasicsAttribute(const std::string& basicsID, int quality) {
  const auto* row = StaticBasicsAttribute::GetBasics(basicsID);
  return row ? row->BasicsValue + row->QualityUpValue * (quality - 1) : 0;
}

// Tree, chapter and inner power are read from UserModel at the time of the call, so the result is
// a snapshot. An unknown hero still gets the starting values and the other sources.
AttributeMap GetRoleRealAttribute(const std::string& roleID, int level, const std::vector<int64_t>& equipmentUID) {
  const UserModel& user = *UserModel::Instance;
  AttributeTotals totals;
  if (const auto* role = StaticRole::GetRole(roleID)) totals.AddHero(*role, level);
  totals.AddEquipment(equipmentUID);
  totals.AddDivineTree(user.mTreasureTreeLevelIndex);
  totals.AddChaptersBefore(user.mChapterId);
  totals.AddInnerPower(user.mNeiGongTalentInfos);
  return totals.Take();
}

// With Base 100, Add 20, Pct 0.5, FinalAdd 10 and FinalPct 0.1 the result is (120 * 1.5 + 10) *
// 1.1 = 209. FinalAdd is thus not scaled by Pct, but is scaled by FinalPct.
float GetRoleBattleInfoMaxAttribute(AttributeType aType, const AttributeMap& attributes) {
  using enum AttributePart;
  const auto part = [&](AttributePart which) { return attributes.Get(PartOf(aType, which)); };
  return ((part(Base) + part(Add)) * (1 + part(Pct)) + part(FinalAdd)) * (1 + part(FinalPct));
}

}  // namespace GameFunction
