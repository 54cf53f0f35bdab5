// Heroes, their levels, their base sheet, weapon types and inborn talents.
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "tools/check/Rules.h"

namespace {

// Every hero's Chart must have one decimal for each axis.
constexpr int kRadarAxes = 5;
// Code asks for this quality by number, so no table cell names it and CheckQualityFloors has to
// test it separately.
constexpr int kLuckyDrawQuality = 5;

/// In battle an attribute that the base sheet omits is 0, and without these a hero cannot fight or shop.
constexpr AttributeType kNeededToFight[] = {AttributeType::MaxMpBase,
                                            AttributeType::MpRecoveryBase,
                                            AttributeType::DrawLineTimeConsumeMpBase,
                                            AttributeType::DrawLineDistanceConsumeMpBase,
                                            AttributeType::DrawLineStartConsumeMpBase,
                                            AttributeType::DrawLineCanAttackNumBase,
                                            AttributeType::ActiveBattleTalentNumBase,
                                            AttributeType::TreasureCanHaveNumBase,
                                            AttributeType::TreasureCanBuyNumBase};

void CheckHero(Report& report, const Static_Role_t& hero) {
  CELL(hero, Id).Names<StaticProp>();
  CELL(hero, ModID).Expect(hero.ModID == hero.Id, "must equal the id, since models are looked up by both");
  CELL(hero, Fragment).Expect(hero.Fragment == hero.Id, "must equal the id, which the cat prayer grants as a prop");
  CELL(hero, Quality).Names<StaticQuality>().Expect(hero.Quality > 1, "a hero of quality 1 weakens as it levels up");
  CELL(hero, WeaponType).Names<StaticWeaponType>();
  CELL(hero, Stunt).Length(1).Names<StaticSkill>();
  CELL(hero, Chart).Length(kRadarAxes).Decimals();
  // The constant is shared by all heroes, so it is tested against each one's talent group and the
  // longest group sets the length it needs.
  report.Constant("RoleTalentLevel").AtLeast(CELL(hero, TalentGroup).Names<StaticBasicsAttribute>().Size());
}

void CheckLevels(Report& report) {
  ExpectNumberedFrom<StaticRoleLevel>(report, 1);
  // The projection makes max compare heroes by Quality, but it still returns the whole row, hence
  // the second Quality. The hero table must not be empty, as max has no result for an empty range.
  const int topQuality = std::ranges::max(StaticRole::GetAllDatas(), {}, &Static_Role_t::Quality).Quality;
  for (const auto& level : StaticRoleLevel::GetAllDatas()) {
    // Each cost column needs an entry for every quality up to the highest that a hero has: if that
    // is 6, a row with five entries is too short. Fragment costs must also be above 0, a demand
    // not made of the other two.
    CELL(level, CostFragment).AtLeast(topQuality).Positive().Integers();
    CELL(level, CostGold).AtLeast(topQuality).Integers();
    CELL(level, NeigongNumber).AtLeast(topQuality).Integers();
  }
}

void CheckQualityFloors(Report& report) {
  // No cell holds this quality, so the cell is made by hand with the hero table's file as its
  // place and no text.
  ExpectHeroOf(Cell(report, {Report::TableFile(StaticRole::Row::kFile)}, ""), kLuckyDrawQuality);
  for (const auto& floor : StaticRoleQualityFloors::GetAllDatas()) {
    // A player who has finished the campaign stands one past its last chapter.
    if (floor.Chapter != StaticChapter::GetLastChapterID() + 1) CELL(floor, Chapter).Names<StaticChapter>();
    const Cell weights = CELL(floor, QualityWeight);
    // A quality that can be drawn needs a hero to give, or the draw would have nothing to hand
    // out.
    for (const int quality : weights.Weights()) ExpectHeroOf(weights, quality);
  }
}

void CheckSheet(Report& report) {
  for (const auto& attribute : StaticAttribute::GetAllDatas()) ExpectPartCodes(CELL(attribute, AttributeId));
  for (const AttributeType code : kNeededToFight) {
    const Static_Attribute_t* row = StaticAttribute::GetAttribute(code);
    // A missing row and a value of 0 are reported alike, because both leave the hero without the
    // attribute.
    report.Expect<StaticAttribute>(row && row->BasicsValue > 0, EnumName(code) + " must be above 0");
  }
  for (const auto& line : StaticDisplayOtherAttribute::GetAllDatas()) {
    ExpectAttributeCodes(CELL(line, AttributeId));
    // The base sheet is written in part codes, but the lines shown to the player use whole kinds,
    // so this table must pass the opposite test to the one above.
    CELL(line, AttributeId).Expect(!IsPartCode(static_cast<AttributeType>(line.AttributeId)), "must be a kind, not a part");
  }
}

}  // namespace

void CheckHeroes(Report& report) {
  ExpectRows<StaticRole>(report, {"role101", "role102"});
  for (const auto& hero : StaticRole::GetAllDatas()) CheckHero(report, hero);
  CheckLevels(report);
  CheckQualityFloors(report);
  CheckSheet(report);
  for (const auto& weapon : StaticWeaponType::GetAllDatas()) {
    ExpectMembers<WeaponType>(CELL(weapon, Id));
    CELL(weapon, TalentGroup).Names<StaticBasicsAttribute>();
  }
  for (const auto& talent : StaticNeigongTalent::GetAllDatas()) {
    ExpectPartCodes(CELL(talent, AttributeType).Length(1));
    CELL(talent, AttributeUp).Length(1).Decimals();
    CELL(talent, Name).NotEmpty();
  }
}
