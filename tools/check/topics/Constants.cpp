// Config.csv: every key the game reads is there in its form, and what it names exists.
#include "data/StaticConfig.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Math.h"
#include "tools/check/Rules.h"

namespace {

// Each of these must hold exactly one integer. Zero and negative values pass this rule; keys used
// as divisors are listed again below.
constexpr const char* kIntegers[] = {"StartGold", "StartDiamond", "StartPhysical", "StartGameLevelID", "RecoverPhysicalPowerInterval", "AdsAddPhysical", "AdsAddPhysicalCountLimit", "MaxOnHookTime", "AdsStayTime", "AdsDownTime", "AdsAddFragmentNum", "ADResourceIsNotEnoughMaxCount", "AdsAddTreeCoin", "AdsAddTreeCoinIsNotEnoughMaxCount", "AdsAddRecastingHammer", "AdsAddNeiGongNumber", "AdsAddNeiGongCount", "FastPrayMaxCount", "ShopItemRefreshDownTime", "ShopBoxCoolTime", "ShopBoxCDMaxHoarding", "ShopBoxDiamondCount", "ShopGoldCount", "ShopDrawCount", "ShopDiamondFloorsCount", "ShopDiamondFloors", "ShopBoxGoods1Price", "ShopBoxGoods10Price", "ShopBoxGoodsCount", "ShopBoxADCount", "ShopBoxGoodsFloorsCount", "FishMaxTimes", "FishCoolTime", "FishEndTime", "FishAdsAddTimes", "FightAutoAddTime", "FightAutoMaxTime", "AdditionalSkillStartWave", "AdditionalSkillCD", "ADTreasureCoinsAwardNum", "ADTreasureCoinsCount", "RoleSkillUnlockLevel", "RecastingPropConsume", "RankPerformerScoreBreakMaxCount"};

constexpr const char* kDecimals[] = {"ShopFragmentMultiple", "FightAutoInitialTime", "SelectTalentIdenticalProbability", "RankPerformerFightPowerCoefficient"};

// Lists of any length above 0. A key whose length matters is also in `kFixedLengths` or has its
// own rule in `CheckForms`.
constexpr const char* kIntegerLists[] = {"InitialEquipQuality", "InitialEquipLv", "StartPropNum", "QuestionnaireDiamondAward", "ShopQualityWeightEquip", "ShopQualityWeightFragment", "ShopBoxQualityWeightFragment", "ShopBoxDiamondWeight", "ShopBoxGoodsWeight", "ShopBoxQualityWeightEquip", "ShopBoxQualityWeightRole", "ShopBoxQualityWeightRoleFragment", "ShopBoxRoleQualityFloorsFirst", "ShopBoxRoleQualityFloors", "FishWaterIntervalTime", "TreasureQualityLuck", "TreasureLevelLuck", "BattleOrdinaryBoxQuality", "BattleSeniorBoxQuality", "BattleSuperBoxQuality", "UnlockSkillSlotTips", "RoleTalentLevel", "LotteryCostNumber"};

// Checked here just for being present; where the entries name rows, the later checks look them up.
constexpr const char* kTexts[] = {"StartRoleId", "InitialEquip", "StartProp", "AdsAddGoldProp", "ShopGoldProp", "ShopDrawingProp", "ShopBoxFirstGoods10GetRole", "GuideSelectAbility", "UnlockTreasureCarrySlotLayerTips"};

/// Intervals and counts that the game divides by.
constexpr const char* kDivisors[] = {"RecoverPhysicalPowerInterval", "ShopItemRefreshDownTime", "ShopBoxCoolTime", "FishCoolTime"};

/// Lists whose readers expect a certain number of entries.
constexpr std::pair<const char*, int> kFixedLengths[] = {
    {"QuestionnaireDiamondAward", 2}, {"ShopBoxGoodsWeight", 3}, {"FishWaterIntervalTime", 2},
    {"TreasureQualityLuck", 5}, {"TreasureLevelLuck", 5}, {"UnlockSkillSlotTips", 8},
    {"UnlockTreasureCarrySlotLayerTips", 10}, {"TargetAttributeScoreSection", 4}};

// The least number of entries in "LotteryCostNumber", one for each draw; more are accepted.
constexpr int kLuckyDraws = 3;

void CheckForms(Report& report) {
  // A missing key gives an empty cell, so the length rule reports it as well as a value with too
  // many entries.
  for (const char* key : kIntegers) report.Constant(key).Length(1).Integers();
  for (const char* key : kDecimals) report.Constant(key).Length(1).Decimals();
  for (const char* key : kIntegerLists) report.Constant(key).NotEmpty().Integers();
  for (const char* key : kTexts) report.Constant(key).NotEmpty();
  // These keys have passed the integer rule above, so what this adds is that they are not zero or
  // negative.
  for (const char* key : kDivisors) report.Constant(key).Positive();
  for (const auto& [key, length] : kFixedLengths) report.Constant(key).Length(length);
  // This key is in none of the form lists. `kFixedLengths` sets its length, and `Rising` also
  // reports entries that are not numbers.
  report.Constant("TargetAttributeScoreSection").Rising();
  report.Constant("RoleTalentLevel").AtLeast(2).Rising();
  report.Constant("LotteryCostNumber").AtLeast(kLuckyDraws);
  report.Constant("GuideSelectAbility").Names<StaticChapterAbility>();
}

void CheckNewPlayer(Report& report) {
  report.Constant("StartGameLevelID").Names<StaticChapter>();
  report.Constant("StartRoleId").Names<StaticRole>();
  // Also ties the two lists together: each starting prop needs one amount above 0 at the same
  // position.
  ExpectProps(report.Constant("StartProp"), report.Constant("StartPropNum"));

  // The three lists are parallel: entry n of each describes the same piece, so they must agree in
  // length. That the levels are integers is checked in `CheckForms`.
  const Cell pieces = report.Constant("InitialEquip").Names<StaticEquip>();
  report.Constant("InitialEquipQuality").LengthOf(pieces).Names<StaticQuality>();
  report.Constant("InitialEquipLv").LengthOf(pieces);
  const Static_Role_t* hero = StaticRole::Find(StaticConfig::GetDataById("StartRoleId"));
  // `front` needs at least one piece, so an empty list gives no weapon and the comparison below is
  // skipped.
  const Static_Equip_t* weapon = pieces.Size() > 0 ? StaticEquip::Find(pieces.Pieces().front()) : nullptr;
  // Order matters in "InitialEquip": the first entry is taken as the weapon and must be of the
  // hero's type. A hero or piece that does not exist has been reported by `Names`.
  if (hero && weapon) pieces.Expect(weapon->WeaponType == hero->WeaponType, "must begin with the first hero's weapon");
}

void CheckTimeProps(Report& report) {
  for (const char* key : {"AdsAddGoldProp", "ShopGoldProp", "ShopDrawingProp"}) {
    const Cell cell = report.Constant(key).Names<StaticProp>();
    const Static_Prop_t* prop = StaticProp::Find(StaticConfig::GetDataById(key));
    // The opposite of `ExpectPlainProps`: there a `Parameter` above 0 is a mistake, here it is
    // required. An unknown prop is left to `Names`.
    cell.Expect(!prop || prop->Parameter > 0, "the prop is worth no idle time");
  }
}

/// Every guaranteed draw must find a quality whose entry divides the number of draws, and a hero of it.
void CheckHeroGuarantee(Report& report, const char* key) {
  // Position is the quality and the entry is its interval. With 10 draws and "0;0;4;10", qualities
  // 3 and 4 both need a hero; 4 does not divide 10, but 10 does, so the last guaranteed draw is
  // covered.
  const Cell floors = report.Constant(key);
  const std::vector<int64_t> entries = floors.Integers();
  const int period = Utils::IntParseByString(StaticConfig::GetDataById("ShopBoxGoodsFloorsCount"));
  // A period of 0 counts as covered from the start, so no entry has to divide it.
  bool coversEveryDraw = period == 0;
  for (int i = 0; i < Count(entries); ++i) {
    // An entry of 0 or less switches its quality off. Skipping it also keeps the remainder below
    // from dividing by zero.
    if (entries[i] <= 0) continue;
    ExpectHeroOf(floors, i + 1);
    coversEveryDraw |= period % entries[i] == 0;
  }
  floors.Expect(coversEveryDraw, "no entry divides ShopBoxGoodsFloorsCount, so a guaranteed draw can be empty");
}

void CheckShop(Report& report) {
  // A quality with a weight of 0 is not examined, so raising it above 0 can bring up new findings
  // about equipment that does not exist.
  ExpectEquipmentFor(report.Constant("ShopQualityWeightEquip"));
  ExpectEquipmentFor(report.Constant("ShopBoxQualityWeightEquip"));
  report.Constant("ShopBoxGoodsWeight").Weights();
  report.Constant("ShopDiamondFloors").Names<StaticQuality>();
  report.Constant("ShopBoxFirstGoods10GetRole").Names<StaticRole>();
  CheckHeroGuarantee(report, "ShopBoxRoleQualityFloorsFirst");
  CheckHeroGuarantee(report, "ShopBoxRoleQualityFloors");

  for (const char* key : {"ShopBoxQualityWeightRole", "ShopBoxQualityWeightRoleFragment"}) {
    const Cell weights = report.Constant(key);
    // Both the hero draw and the fragment draw need a hero of each quality that can come up, since
    // the weights are the cause and the hero table is what must answer.
    for (const int quality : weights.Weights()) ExpectHeroOf(weights, quality);
  }
  for (const char* key : {"ShopBoxQualityWeightFragment", "ShopBoxDiamondWeight"}) {
    const Cell weights = report.Constant(key);
    // The quality is a position and not a piece of the cell, so it is put into a copy before the
    // table lookup.
    for (const int quality : weights.Weights()) weights.With(std::to_string(quality)).Names<StaticQuality>();
  }
  const Cell fragments = report.Constant("ShopQualityWeightFragment");
  for (const int quality : fragments.Weights()) {
    // Here the props are searched by type and quality, because existing as a quality is not
    // enough: at least one fragment must have it.
    fragments.Expect(!StaticProp::GetPropsByTypeAndQuality(PropType::RoleFragment, quality).empty(),
                     fmt::format("there is no fragment of quality {}", quality));
  }
}

}  // namespace

// No check depends on another having passed, so a malformed constant does not stop the later ones.
// The order decides just the order of the findings, with problems of form first.
void CheckConstants(Report& report) {
  CheckForms(report);
  CheckNewPlayer(report);
  CheckTimeProps(report);
  CheckShop(report);
}
