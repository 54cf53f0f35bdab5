// Props, equipment, slots, sets, qualities and attribute entries.
#include <map>
#include <set>

#include "data/Constant.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Math.h"
#include "tools/check/Rules.h"

namespace {

// A piece can need this many affixes at once, which CheckAttributeEntries uses to judge whether
// the pool is varied enough.
constexpr int kMostAffixes = 4;

/// A new hero's weapon has the first of these qualities; the advert box gives the other two.
constexpr int kQualitiesRolledByCode[] = {1, 5, 6};

void CheckProps(Report& report) {
  ExpectRows<StaticProp>(report, {Constant::Gold_ID, Constant::Diamond_ID, Constant::Physical_ID, Constant::BoxKey_ID,
                                  Constant::Drawing_ID, Constant::TreasureTree_ID, Constant::CatingHammer_ID,
                                  Constant::NeiGongTalentPoint_ID});
  for (const auto& prop : StaticProp::GetAllDatas()) {
    ExpectMembers<PropType>(CELL(prop, Type));
    CELL(prop, Quality).Names<StaticQuality>();
    // This relies on the order of PropType: TimeGold and every type with a higher value need a
    // Parameter. A new type added after it comes under the rule without any change here.
    if (prop.Type >= static_cast<int>(PropType::TimeGold)) CELL(prop, Parameter).Positive();
    if (prop.Type == static_cast<int>(PropType::RoleFragment)) CELL(prop, DiamondPrice).Positive();
  }
}

void CheckEquipment(Report& report) {
  ExpectRows<StaticEquip>(report, {"XL103", "JZ102"});
  for (const auto& equip : StaticEquip::GetAllDatas()) {
    CELL(equip, Position).Names<StaticEquipPosition>();
    // Only a weapon names a weapon type; pieces for the other slots must hold 0.
    if (equip.Position == static_cast<int>(EquipmentType::Weapon)) {
      CELL(equip, WeaponType).Names<StaticWeaponType>();
    } else {
      CELL(equip, WeaponType).OneOf({0});
    }
    CELL(equip, Quality).NotEmpty().Names<StaticQuality>();
    // Only a piece with IsRandom set to 1 may list several qualities. Any other piece must state
    // the single one it has.
    if (equip.IsRandom != 1) CELL(equip, Quality).Length(1);
    CELL(equip, SuitID).Expect(equip.SuitID.empty() || !StaticSuit::BySuitIDGetDtat(equip.SuitID).empty(), "no such set");
  }
  // The qualities tested below are fixed in code, so a failure belongs to the equipment table as a
  // whole and not to one of its cells.
  const Cell table(report, {Report::TableFile(StaticEquip::Row::kFile)}, "");
  for (const int quality : kQualitiesRolledByCode) ExpectEquipmentOf(table, quality);
}

void CheckSlots(Report& report) {
  ExpectNumberedFrom<StaticEquipPosition>(report, 1);
  ExpectNumberedFrom<StaticEquipStrengthen>(report, 1);
  // std::ssize gives a signed size, so it compares cleanly with the signed count.
  report.Expect<StaticEquipPosition>(StaticEquipPosition::GetCount() == std::ssize(kEquipmentSlots), "needs a row per slot");
  for (const auto& slot : StaticEquipPosition::GetAllDatas()) {
    CELL(slot, Drawing).Length(1).Names<StaticProp>();
    CELL(slot, AttributeType)
        .OneOf({static_cast<int>(AttributeType::AttackBase), static_cast<int>(AttributeType::MaxHpBase)});
  }
}

void CheckSets(Report& report) {
  std::map<std::string, int> piecesOfLastStep;
  for (const auto& step : StaticSuit::GetAllDatas()) {
    CELL(step, Entry).Length(1).Names<StaticBasicsAttribute>();
    // A set seen for the first time starts at 0, so its first step must ask for at least one
    // piece. Keeping a count per SuitID lets rows of different sets be mixed, as long as each set
    // rises by itself.
    int& before = piecesOfLastStep[step.SuitID];
    CELL(step, SuitCount).Expect(step.SuitCount > before, "the steps of a set must rise");
    // The count moves on even after a failure. Steps of 2, 6, 4 and 5 report only the 4, since 5
    // is then compared with 4.
    before = step.SuitCount;
  }
}

void CheckQualities(Report& report) {
  ExpectNumberedFrom<StaticQuality>(report, 1);
  for (const auto& quality : StaticQuality::GetAllDatas()) {
    CELL(quality, BasicsQualityWeight).Weights();
    CELL(quality, DiamondQualityWeight).NotEmpty().Positive();
    CELL(quality, FragmentQualityWeight).NotEmpty().Positive();
  }
}

void CheckAttributeEntries(Report& report) {
  std::set<int> mutexGroups;
  bool hasUngroupedAffix = false;
  for (const auto& entry : StaticBasicsAttribute::GetAllDatas()) {
    ExpectPartCodes(CELL(entry, AttributeId));
    if (entry.Type == StaticBasicsAttribute::kRecastPool) CELL(entry, BasicsValue).Expect(entry.BasicsValue > 0, "must be above 0");
    // Only affixes feed the two tallies below. The recast check has to stand above this line, or
    // it would be skipped.
    if (entry.Type != StaticBasicsAttribute::kAffixPool) continue;
    mutexGroups.insert(entry.MutexGroup);
    hasUngroupedAffix |= entry.MutexGroup == 0;
  }
  // Affixes that share a group shut each other out, so groups 1, 2 and 3 can fill only three
  // places and fail, while four groups pass. One affix of group 0 is enough to pass, as that
  // number marks an affix without a group.
  report.Expect<StaticBasicsAttribute>(hasUngroupedAffix || Count(mutexGroups) >= kMostAffixes,
                                       "too few affixes can stand together to fill a piece");
  // The entry that is drawn is of no interest, only that the draw finds one.
  report.Expect<StaticBasicsAttribute>(StaticBasicsAttribute::GetRandomCatsingAttribute(), "has no recast attribute");
}

}  // namespace

void CheckItems(Report& report) {
  CheckProps(report);
  CheckEquipment(report);
  CheckSlots(report);
  CheckSets(report);
  CheckQualities(report);
  CheckAttributeEntries(report);
}
