/*
 * Checks how a hero's level, gear and progress turn into attributes, equipment scores, fight power
 * and the data for a battle. Each test starts from the small tables and the player of
 * SmallGameTest, replaces the tables it needs with Plant and changes the player through User().
 * The rules read that shared state, so pieces must be added or worn before the call whose result
 * is checked.
 */
#include "data/rules/HeroRules.h"

#include "battle/flow/RunningManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "tests/support/SmallGameTest.h"

using namespace GameFunction;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class HeroRules : public SmallGameTest {
 protected:
  // Adds a new piece on each call, wears it in the slot and returns its UID for later comparison.
  static int64_t Wear(EquipmentType slot, const std::string& id) {
    const int64_t uid = AddPiece(id)->UID;
    User().WearEquipment(slot, uid);
    return uid;
  }
};

TEST_F(HeroRules, HeroesGrowByLevelAndQuality) {
  EXPECT_FLOAT_EQ(GetRoleAttribute(10, 1, 4), 10);
  // 20.0704 is 16 * 1.12 * 1.12, one factor for each level above the first. The text form below
  // has no fraction.
  EXPECT_FLOAT_EQ(GetRoleAttribute(10, 3, 4), 20.0704f);
  EXPECT_FLOAT_EQ(GetRoleAttribute(10, 2, 1), 8.5f * 1.12f);
  EXPECT_EQ(GetRoleStringAttribute(10, 3, 4), "20");
}

TEST_F(HeroRules, APieceGrowsWithItsLevelItsQualityAndItsSlot) {
  EXPECT_FLOAT_EQ(GetEquipmentAttribute(*AddPiece("ring")), 59);
  // The upgrades are made before the hat exists and it is not worn, so they belong to the slot and
  // not to the piece.
  for (int level = 0; level < 3; ++level) User().UpgradeEquipmentSlot(EquipmentType::Hat);
  EXPECT_NEAR(GetEquipmentAttribute(*AddPiece("hat", 3, 2)), 352.35, 0.01);
}

TEST_F(HeroRules, TheScoreCountsAttackAffixesRecastsAndSets) {
  Plant<StaticEquip>({"Id,Position,SuitID", "sword,1,", "hat,4,", "setHat,4,bamboo"});
  EXPECT_EQ(GetEquipmentScore(*AddPiece("sword")), 110);
  // The two hats differ only in their set, which is therefore worth 124 - 119 = 5 points.
  EXPECT_EQ(GetEquipmentScore(*AddPiece("setHat")), 124);
  const EquipmentInfoPtr hat = AddPiece("hat");
  EXPECT_EQ(GetEquipmentScore(*hat), 119);
  hat->attachedAttributes = {{"claws", 15}, {"claws", 25}};
  EXPECT_EQ(GetEquipmentScore(*hat), 238);
  hat->castingsAttributes = {{"belly", 20}};
  // The recast attribute adds 11 to the 238 that the hat has with its affixes.
  EXPECT_EQ(GetEquipmentScore(*hat), 249);
}

TEST_F(HeroRules, HugeValuesSaturate) {
  const EquipmentInfoPtr hat = AddPiece("hat", 1, 400);
  User().WearEquipment(EquipmentType::Hat, hat->UID);
  Plant<StaticTask>({"ID,TaskKind,TaskGroup,TaskType", "power,3,4,1004"});
  EXPECT_EQ(GetEquipmentScore(*hat), INT_MAX);
  // Growth of 1.12 per level over 499 levels is a factor of about 3.6e24. Converting a float
  // beyond the integer's range is undefined in C++, so the value has to be limited first.
  EXPECT_EQ(GetRoleStringAttribute(10, 500, 4), std::to_string(INT_MAX));
  EXPECT_EQ(GetRoleFightPower("tabby", 1), INT64_MAX);
  ShowFightPowerTip();
  // The tip also feeds the fight power achievement, whose count is an int, so the 64-bit power is
  // limited once more.
  EXPECT_EQ(User().mAchievementTaskInfos.at(4)->times, INT_MAX);
}

TEST_F(HeroRules, AHeroIsRatedWithItsOwnKindOfWeaponButFightsWithTheWornOne) {
  const int64_t sword = Wear(EquipmentType::Weapon, "sword");
  // No knife is owned yet, and the worn sword is not this hero's kind, so the weapon entry is 0.
  EXPECT_THAT(GetRoleMathEquipments("shadow"), ElementsAre(0));
  AddPiece("knife");
  const int64_t bestKnife = AddPiece("knife", 2)->UID;
  AddPiece("knife", 2);
  AddPiece("sword", 3);
  // Of two equally good knives the first one is kept, and the better sword is ignored.
  EXPECT_THAT(GetRoleMathEquipments("shadow"), ElementsAre(bestKnife));
  // A worn weapon of the right kind wins over the better sword that is not worn.
  EXPECT_THAT(GetRoleMathEquipments("tabby"), ElementsAre(sword));

  Wear(EquipmentType::Weapon, "knife");
  // In battle the worn knife adds its 11 to the hero's 10 although the hero's own kind is the
  // sword.
  EXPECT_FLOAT_EQ(GetRoleBattleInfo()->attributes.at(AttributeType::AttackBase), 10 + 11);
}

TEST_F(HeroRules, EverySourceAddsToTheTotals) {
  // Each source adds its own power of two, so the sum tells which of them were counted.
  Plant<StaticAttribute>({"AttributeId,BasicsValue", "10102,1"});
  // The entry outOfReach is worth 1000 and is attached to everything that must not count, so a
  // single mistake shows clearly in the sum.
  Plant<StaticBasicsAttribute>({"ID,AttributeId,BasicsValue,QualityUpValue", "talent,10102,2,0", "affix,10102,1,1.5",
                                "swordplay,10102,8,0", "twoPieces,10102,16,0", "medal,10102,64,0",
                                "outOfReach,10102,1000,0"});
  // The second talent needs level 3 and the hero below is level 2.
  SetConstants({{"RoleTalentLevel", "2;3"}});
  Plant<StaticRole>({"Id,Quality,WeaponType,TalentGroup", "tabby,2,1,talent;outOfReach"});
  Plant<StaticWeaponType>({"Id,TalentGroup", "1,swordplay"});
  Plant<StaticEquip>({"Id,Position,WeaponType,SuitID", "sword,1,1,bamboo", "hat,4,0,bamboo"});
  // With two pieces worn only the step for 2 applies, not the lower step for 1 as well.
  Plant<StaticSuit>(
      {"ID,SuitID,SuitCount,Entry", "a,bamboo,1,outOfReach", "b,bamboo,2,twoPieces", "c,bamboo,4,outOfReach"});
  // 77 is no attribute, so its 5 is passed over. The second row lies beyond the tree index 1 set
  // below.
  Plant<StaticTreasureTree>({"LevelIndex,AttributeType,AttributeUp", "1,10102;77,32;5", "2,10102,1000"});
  Plant<StaticChapter>({"Id,GetAttribute", "1,medal", "2,outOfReach"});
  Plant<StaticNeigongTalent>({"Id,AttributeType,AttributeUp", "7,10102,64"});
  const EquipmentInfoPtr sword = AddPiece("sword");
  // The affix has quality 3 and gives 1 + 1.5 * (3 - 1) = 4.
  sword->attachedAttributes = {{"affix", 3}};
  sword->castingsAttributes = {{"outOfReach", 1000}};
  User().mTreasureTreeLevelIndex = 1;
  // Only chapters before the current one give their attribute, so the medal of chapter 1 counts.
  User().mChapterId = 2;
  User().NeiGongTalentUpLevel(7);
  // Two levels of 64 give the 128.
  User().NeiGongTalentUpLevel(7);

  const AttributeMap totals = GetRoleRealAttribute("tabby", 2, {sword->UID, AddPiece("hat")->UID, 0});
  // 1 + 2 + 4 + 8 + 16 + 32 + 64 + 128 = 255. The UID 0 passed above stands for an empty slot and
  // adds nothing.
  EXPECT_FLOAT_EQ(totals.at(AttributeType::AttackAdd), 255);
  // Every attribute has an entry, including those that no source touched.
  EXPECT_EQ(totals.size(), 1237u);
}

TEST_F(HeroRules, PartsComposeIntoOneValue) {
  using enum AttributeType;
  const AttributeMap parts = {
      {AttackBase, 10}, {AttackAdd, 2}, {AttackPct, 0.5f}, {AttackFinalAdd, 2}, {AttackFinalPct, 0.25f}};
  // ((10 + 2) * (1 + 0.5) + 2) * (1 + 0.25) = 25. Parts that are absent count as 0.
  EXPECT_FLOAT_EQ(GetRoleBattleInfoMaxAttribute(Attack, parts), 25);
  EXPECT_FLOAT_EQ(GetRoleBattleInfoMaxAttribute(MaxHp, parts), 0);
}

TEST_F(HeroRules, TheFightPowerToastShowsOnlyChanges) {
  // The first call shows no toast but sets the power that the next one is compared with. Each
  // toast gives the old power and the difference.
  ShowFightPowerTip();
  Wear(EquipmentType::Hat, "hat");
  ShowFightPowerTip();
  EXPECT_EQ(RunningManager::Instance->CurFightPower, 438);
  User().UnDressEquipment(EquipmentType::Hat);
  ShowFightPowerTip();
  EXPECT_THAT(TakeToasts(),
              ElementsAre("战斗力：200<color=#00FF00> +238</color>", "战斗力：438<color=#FF0000> -238</color>"));
}

TEST_F(HeroRules, TheBattleInfoHasTheStuntFromItsLevelAndTheStageBuffsInTheTower) {
  EXPECT_THAT(GetRoleBattleInfo()->skillIDs, IsEmpty());
  GetOnWarRole()->level = 2;
  EXPECT_THAT(GetRoleBattleInfo()->skillIDs, ElementsAre("pounce"));

  Plant<StaticChapter>({"Id,StartBuffAttributeType,StartBuffAttributeValue", "1001,10103,0.5", "1002,10103;20103,0.5"});
  EXPECT_FLOAT_EQ(GetRoleBattleIfnoOnTraise(1001)->attributes.at(AttributeType::AttackPct), 0.5f);
  // Two types with only one value do not match, so neither buff is applied.
  EXPECT_FLOAT_EQ(GetRoleBattleIfnoOnTraise(1002)->attributes.at(AttributeType::AttackPct), 0);
}

}  // namespace
