/*
 * Checks the hero and equipment calls of the API against a live player state. Each test puts props
 * into the player or plants a small table, makes a call through Refusal or Granted, and then looks
 * at the message, the listed goods or the state left behind. Several tests run a refusal first and
 * reuse the same state for the accepted call, so the order of steps within a test matters.
 */
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "tests/model/api/ApiTest.h"

using namespace ApiHelper;
using testing::ElementsAre;

namespace {

class HeroApi : public ApiTest {
 protected:
  // UID of the piece worn in `slot`, or 0 when the slot holds nothing. A slot without an entry
  // makes `at` throw.
  static int64_t Worn(EquipmentType slot) { return User().mEquipmentSlotInfos.at(slot)->equipmentUID; }
};

TEST_F(HeroApi, HeroesAreUnlockedAndLevelledForFragmentsAndGold) {
  User().mProps = {{"shadowBits", 60}, {"Gold", 99}};
  EXPECT_EQ(Refusal(UnlockRole, "tabby"), "该角色已经解锁");
  EXPECT_EQ(Refusal(UnlockRole, "ghost"), "当前角色不存在ghost");
  EXPECT_EQ(Refusal(UnlockRole, "shadow"), "金币不足");
  EXPECT_EQ(Refusal(UpgradeRoleLevel, 5), "该角色未解锁");

  // Unlocking and the first upgrade together use up exactly 60 fragments and 600 gold.
  User().mProps["Gold"] = 600;
  Granted(UnlockRole, "shadow");
  // Takes the last key as the hero just unlocked, so this relies on new heroes being appended.
  const int64_t shadow = User().mRoleInfos.Keys().back();
  Granted(UpgradeRoleLevel, shadow);
  EXPECT_EQ(Owned("shadowBits") + Owned("Gold"), 0);
  EXPECT_TRUE(Running().IsOpenFiveStar);
  // Unlocking already reports level 1; the upgrade adds the event for level 2.
  EXPECT_THAT(TakeEvents(), ElementsAre("custom_event_role_upgrade roleId=shadow level=1",
                                        "custom_event_role_upgrade roleId=shadow level=2"));
  EXPECT_EQ(Refusal(UpgradeRoleLevel, shadow), "角色已达到最大等级");
}

TEST_F(HeroApi, ACostListThatIsTooShortTakesNoPayment) {
  Allow("has no entry 3");
  // CostFragment has three entries but CostGold only two. The props would cover 50 fragments and 1
  // gold, so the refusal comes from the table and not from a lack of funds.
  Plant<StaticRoleLevel>({"Level,CostFragment,CostGold", "1,50;50;50,1;1"});
  User().mProps = {{"shadowBits", 60}, {"Gold", 99}};
  EXPECT_EQ(Refusal(UnlockRole, "shadow"), "角色数据等级不存在：1");
}

TEST_F(HeroApi, TheWeaponAlwaysSuitsTheHeroOnDuty) {
  const RouteSpy weaponChanges("MSG_NOTIFY_CHANGE_WEAPON");
  const int64_t tabby = User().OnWarRoleInfo()->UID;
  const int64_t sword = AddPiece("sword")->UID;
  const int64_t knife = AddPiece("knife", 3)->UID;
  EXPECT_EQ(Refusal(WearEquipment, knife), "只能携带同类型武器");
  // The hat goes on before the sword to show that only the weapon announces a change.
  Granted(WearEquipment, AddPiece("hat")->UID);
  Granted(WearEquipment, sword);
  EXPECT_EQ(weaponChanges.count, 1);

  Granted(OnWarRole, User().UnlockRole("shadow"));
  EXPECT_EQ(Worn(EquipmentType::Weapon), knife);
  // With the sword gone nothing suits tabby, so going back on duty must take off the knife and
  // leave the slot empty.
  User().RemoveEquipment(sword);
  Granted(OnWarRole, tabby);
  EXPECT_EQ(Worn(EquipmentType::Weapon), 0);
}

TEST_F(HeroApi, QuickEquipWearsTheBestOfEachSlot) {
  AddPiece("hat");
  // The knife would compete for the weapon slot, but it does not suit tabby, who is on duty.
  AddPiece("knife", 3);
  const int64_t hat = AddPiece("hat", 2)->UID;
  const int64_t sword = AddPiece("sword")->UID;
  std::vector<int64_t> worn;
  QuicklyOnEquipment([&](ApiErrCode, const std::vector<int64_t>& uids) { worn = uids; });
  EXPECT_THAT(worn, ElementsAre(sword, hat));
  EXPECT_EQ(Worn(EquipmentType::Hat), hat);
}

TEST_F(HeroApi, DecomposedPiecesPayForStrengthening) {
  Plant<StaticEquipStrengthen>({"Level,CostPaper,CostGold", "1,15,0"});
  EXPECT_EQ(Refusal(BreakEquipment, std::vector<int64_t>{}), "当前没有可分解的装备");
  EXPECT_EQ(Refusal(UpgradeEquipmentSlot, EquipmentType::Hat), "图纸不足");

  // Both hats pay in d4: 13 for the first, as the next test shows, and 2 for the last, 15 in all.
  // That is exactly the planted price of level 1. The ring is listed even though it yields 0.
  const std::vector pieces = {AddPiece("hat", 2, 3)->UID, AddPiece("ring", 3, 0)->UID, AddPiece("hat")->UID};
  EXPECT_THAT(Listed(Granted(BreakEquipment, pieces)), ElementsAre("d4 x15", "d3 x0"));
  EXPECT_TRUE(User().mEquipmentInfos.empty());
  Granted(UpgradeEquipmentSlot, EquipmentType::Hat);
  EXPECT_EQ(Owned("d4"), 0);
  EXPECT_EQ(Refusal(UpgradeEquipmentSlot, EquipmentType::Hat), "不存在的装备等级2");
}

TEST_F(HeroApi, APieceNamedTwiceIsBrokenAndPaidForOnce) {
  const int64_t hat = AddPiece("hat", 2, 3)->UID;
  EXPECT_THAT(Listed(Granted(BreakEquipment, std::vector{hat, hat})), ElementsAre("d4 x13"));
  EXPECT_EQ(Owned("d4"), 13);
  EXPECT_EQ(User().mDailyTaskInfos.at(TaskType::EquipmentBrokenOnce)->times, 1);
}

TEST_F(HeroApi, RecastingCostsHammers) {
  SetConstants({{"RecastingPropConsume", "2"}});
  const EquipmentInfoPtr sword = AddPiece("sword");
  User().mProps["RecastingHammer"] = 3;
  // Takes 2 of the 3 hammers; the one left is too few for a second cast.
  Granted(CastingEquipemnt, sword->UID);
  EXPECT_EQ(sword->castingsAttributes.size(), 1u);
  EXPECT_EQ(Refusal(CastingEquipemnt, sword->UID), "重铸锤不足; 重铸锤数量不足");
}

TEST_F(HeroApi, InnerPowerNeedsEarnedLevelsAndThenPoints) {
  Plant<StaticNeigongTalent>({"Id,UnlockPrice,MaxLevel,Price", "7,2,1,3"});
  SetConstants({{"AdsAddNeiGongNumber", "3"}});
  EXPECT_EQ(Refusal(NeiGongTalentUpLevel, 7), "需要消耗2内功点才可以解锁");
  // Level 2 meets the UnlockPrice of 2, so the next refusal is about points. The advert then
  // grants 3, which is the Price.
  User().OnWarRoleInfo()->level = 2;
  EXPECT_EQ(Refusal(NeiGongTalentUpLevel, 7), "NotEnough");
  Granted(AddNeiGongPointByAds);
  Granted(NeiGongTalentUpLevel, 7);
  EXPECT_EQ(Owned("NeiGongTalentPoint"), 0);
  EXPECT_EQ(Refusal(NeiGongTalentUpLevel, 7), "内功天赋7已经达到满级");
}

}  // namespace
