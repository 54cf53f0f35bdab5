/*
 * Covers the hero page with its cards, power toasts and equipment slots, together with the dialogs
 * for levelling and for a hero's stunt. The fixture goes home at chapter 3; a case then hands out
 * props or changes the player, and mostly does so before OpenPage, so that the page is filled from
 * that state. Expected powers are asked from HeroViews::FightPowerOf instead of being written
 * down, so they follow the tables. The last two cases need no home screen and check how talents
 * are placed on their track and put into words.
 */
#include "data/Constant.h"
#include "data/tables/BattleTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/widgets/Text.h"
#include "model/api/HeroApi.h"
#include "screens/progression/heroes/BackGround.h"
#include "screens/progression/heroes/CharacterDialog.h"
#include "screens/progression/heroes/HeroViews.h"
#include "screens/progression/heroes/RoleUITalent.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "tests/support/SmallGameTest.h"
#include "ui/DialogManager.h"

namespace {

using Texts = std::vector<std::string>;

class HeroPage : public HomeScreenTest {
 protected:
  HeroPage() { GoHomeAt(3); }

  void OpenPage() { Run("press RoleBtn\nwait 1"); }
  // Searches below the page's root and dereferences both lookups, so the page must be open and the
  // part must exist.
  static Node& Part(const char* name) { return *Node::Find("mAnimRoot1")->FindDescendant(name); }
  /// The page's power toast: the power of the hero now shown, then the change from the one shown before.
  static std::string Toast(int64_t from, int64_t to) {
    // Going from 900 to 1000 reads "战斗力：1000 +100", and back again "战斗力：900 -100". Only a gain
    // needs its sign added, as a negative number brings its own.
    return fmt::format("expect text \"战斗力：{} {}{}\"", to, to - from > 0 ? "+" : "", to - from);
  }
  static EquipmentSlotInfo& WeaponSlot() { return *User().mEquipmentSlotInfos.at(EquipmentType::Weapon); }
};

TEST_F(HeroPage, CardsReadReadyThenOnDutyThenOwnedThenLocked) {
  // One card short of ready is included on purpose: role104 has 49 pieces where 50 make role102
  // and role105 ready, so it stays among the locked ones.
  Run("give role102 50\ngive role105 50\ngive role104 49\ngive role106 50\ngive role107 50");
  ApiHelper::UnlockRole("role106");
  ApiHelper::UnlockRole("role107");
  ApiHelper::OnWarRole(GameFunction::GetRoleUIDByID("role106"));
  EXPECT_EQ(CharacterDialog::CardOrder(),
            (Texts{"role105", "role102", "role106", "role101", "role107", "role103", "role104", "role108"}));
}

TEST_F(HeroPage, ChoosingACardToastsOnlyAChangeOfPowerAndAnUnlockedCardStaysInPlace) {
  Run("give role103 50\ngive Gold 100000");
  OpenPage();
  const Node& cards = *Node::Find("role103")->Parent();
  const auto order = [&] {
    Texts ids;
    for (const Node* card : cards.Children()) ids.push_back(card->name);
    return ids;
  };
  const auto lit = [&] {
    Texts ids;
    for (const Node* card : cards.Children()) {
      if (card->FindDescendant("mLightObj")->IsActive()) ids.push_back(card->name);
    }
    return ids;
  };
  const Texts before = order();
  // role103 can be unlocked and so leads the list. Sorting again after the unlock would move it,
  // which is what the comparison with this order would reveal.
  ASSERT_EQ(before.front(), "role103");

  const int64_t onDuty = HeroViews::FightPowerOf("role101");
  const int64_t weaker = HeroViews::FightPowerOf("role107");
  // The first change has to be a loss and the way back a gain, so that both forms of the toast are
  // seen.
  ASSERT_LT(weaker, onDuty);
  Run("press role107\nwait 0.2\n" + Toast(onDuty, weaker));
  // The wait lets the earlier toast disappear; otherwise its text would still be found. Choosing
  // the hero already shown changes nothing and must stay silent.
  Run("wait 3\npress role107\nwait 0.2\nexpect no text 战斗力：");
  Run("press role101\nwait 0.2\n" + Toast(weaker, onDuty));
  EXPECT_EQ(lit(), Texts{"role101"});

  Run("wait 3\npress UnLockBtn\nwait 0.2\nexpect text 解锁新角色");
  EXPECT_TRUE(GameFunction::RoleIsUnlocked("role103"));
  // The toast must compare with role101, the hero shown before. The check that the two powers
  // differ is needed because equal powers would give no toast.
  const int64_t unlocked = HeroViews::FightPowerOf("role103");
  ASSERT_NE(unlocked, onDuty);
  Run(Toast(onDuty, unlocked));
  EXPECT_EQ(order(), before);
  EXPECT_EQ(lit(), Texts{"role103"});
  EXPECT_EQ(Part("mRoleName").GetComponent<Text>()->text, StaticRole::GetRole("role103")->Name);
  EXPECT_TRUE(Node::Find("mSwitchObj")->IsActive());
}

TEST_F(HeroPage, LevellingAHeroOffDutyToastsItsNewPowerWithTheGain) {
  Run("give role103 200\ngive Gold 100000");
  // Unlocked through the API and not put on duty, so the page has to take the power of the chosen
  // hero and not of the one on duty.
  ApiHelper::UnlockRole("role103");
  OpenPage();
  // Choosing the card raises a toast of its own, which must be gone before the one for the level
  // is looked for.
  Run("press role103\nwait 3");
  const int64_t before = HeroViews::FightPowerOf("role103");
  Run("press UpLvBtn\nwait 0.5\npress UpLvBtnClick\nwait 0.2");
  ASSERT_EQ(User().mRoleInfos.at(GameFunction::GetRoleUIDByID("role103"))->level, 2);
  const int64_t after = HeroViews::FightPowerOf("role103");
  ASSERT_GT(after, before);
  Run(Toast(before, after));
}

TEST_F(HeroPage, ThePanelKeepsOneModelHoweverOftenItIsFilled) {
  OpenPage();
  BackGround& panel = *Part("mBackGround").GetComponent<BackGround>();
  // Two fills follow each other with no frame between them. The model of the first must go when
  // the second arrives, and the step gives it the frame to do so before the children are counted.
  panel.UpdateShow("role103");
  panel.UpdateShow("role105");
  Step();
  ASSERT_EQ(Part("mRoleParent").ChildCount(), 1);
  EXPECT_EQ(Part("mRoleParent").Child(0)->name, "role105");
}

TEST_F(HeroPage, AHeroWithoutAWeaponLosesTheRecastMark) {
  const EquipmentInfoPtr sword = User().mEquipmentInfos.at(WeaponSlot().equipmentUID);
  sword->castingsAttributes = {{"RecastAttack", 0.2f}};
  // Leaves the sword as the only piece owned. role107 cannot use it and so has no weapon at all,
  // which must hide both the recast mark and the worn piece that role101 showed.
  User().mEquipmentInfos = {};
  User().mEquipmentInfos[sword->UID] = sword;
  OpenPage();
  EXPECT_TRUE(Part("mRecasting").IsActive());
  Press("role107");
  EXPECT_FALSE(Part("mRecasting").IsActive());
  EXPECT_FALSE(Part("Worn1").IsActive());
}

TEST_F(HeroPage, ASlotAtItsMaximumLosesItsRedDot) {
  Run("give Drawing1 1000\ngive Gold 100000");
  OpenPage();
  const Node& dot = *Part("Slot1").FindDescendant("mRedDots");
  EXPECT_TRUE(dot.IsActive());
  // Writing the level directly tells nobody, so the message is sent by hand to make the open page
  // read the slot again.
  WeaponSlot().level = StaticEquipStrengthen::GetAllDatas().back().Level;
  MessageManager::Instance->EmitMessage(Constant::MSG_ROLE_EQUIOMENT);
  EXPECT_FALSE(dot.IsActive());
}

TEST_F(HeroPage, StrengtheningLeavesTheSelectedHeroOnShow) {
  Run("give Drawing2 1000\ngive Gold 100000");
  OpenPage();
  // role107 is on show while another hero is on duty. The refresh after strengthening must not
  // jump back to the one on duty; the level check below makes sure that strengthening really took
  // place.
  Run("press role107\nwait 0.5\npress Worn2\nwait 0.5\npress Strengthen");
  ASSERT_EQ(User().mEquipmentSlotInfos.at(EquipmentType::Necklace)->level, 1);
  EXPECT_EQ(Part("mRoleName").GetComponent<Text>()->text, StaticRole::GetRole("role107")->Name);
  EXPECT_EQ(Part("mRoleParent").Child(0)->name, "role107");
}

TEST_F(HeroPage, AHugeFightPowerDoesNotWrap) {
  // A talent at level one billion lifts the power above 2147483647, the most that 32 bits with a
  // sign can hold. The label must show the same digits as the 64-bit value.
  User().mNeiGongTalentInfos[101] = std::make_shared<NeiGongTalentInfo>(NeiGongTalentInfo{101, 1'000'000'000});
  const int64_t power = HeroViews::FightPowerOf("role101");
  ASSERT_GT(power, INT32_MAX);
  OpenPage();
  EXPECT_EQ(Part("mCombatEffectiveness").GetComponent<Text>()->text, std::to_string(power));
}

TEST_F(HeroPage, TheLastLevelShowsOneColumnAndIsNotSoldAgain) {
  const int maxLevel = StaticRoleLevel::GetRoleMaxLevel();
  User().OnWarRoleInfo()->level = maxLevel;
  Run("give role101 500\ngive Gold 900000000");
  OpenPage();
  // The pieces must still number 500 after the press: at the last level the request is turned down
  // before anything is paid.
  Run("press UpLvBtn\nwait 0.5\npress UpLvBtnClick\nexpect text 角色已达到最大等级\nexpect state mProps.role101 500");
  EXPECT_EQ(User().OnWarRoleInfo()->level, maxLevel);
  EXPECT_EQ(Node::Find("mNextLvTxt"), nullptr);
  // With no next level the second column is absent, and the remaining one stands centred under the
  // title.
  EXPECT_FLOAT_EQ(Node::Find("mCurrentLvTxt")->Position().x, Node::Find("mMartialArtsTxt")->Position().x);
}

TEST_F(HeroPage, ALevelIsGainedThoughThePageBehindTheDialogIsGone) {
  Run("give role101 10\ngive Gold 5000");
  OpenPage();
  Run("press UpLvBtn\nwait 0.5");
  // Removes the page while the level dialog is still open. The button must then work without
  // reaching back into the page that opened it.
  Node::Find("mAnimRoot1")->Parent()->Destroy();
  Run("wait 0.1\npress UpLvBtnClick");
  EXPECT_EQ(User().OnWarRoleInfo()->level, 2);
}

TEST_F(HeroPage, ThePawTracesEveryHerosShape) {
  for (const Static_Role_t& role : StaticRole::GetAllDatas()) {
    DialogManager::Instance->CreateDialog(Constant::StuntDialog, {{"id", role.Stunt}, {"roleID", role.Id}});
    // The paw is sampled 0.6 and 1.9 seconds after opening. It must have moved in between for
    // every hero in the table; the ID in the message tells which one failed.
    Wait(0.6f);
    const Vec3 before = Node::Find("mContentImg")->Parent()->FindChild("Paw")->Position();
    Wait(1.3f);
    EXPECT_NE(Node::Find("mContentImg")->Parent()->FindChild("Paw")->Position(), before) << role.Id;
    Run("press CloseBtnClick\nwait 0.5");
  }
}

TEST_F(HeroPage, ThePawCanGoRoundThreeCorners) {
  DialogManager::Instance->CreateDialog(Constant::StuntDialog, {{"id", "Ace102"}, {"roleID", "role102"}});
  Wait(1);
  // Starts the paw's round at a known moment, so that the times below can be counted from here.
  DialogManager::Instance->FindDialog(Constant::StuntDialog)->Call("Move");
  const Node& board = *Node::Find("mContentImg")->Parent();
  constexpr float kUntilFirstCorner = 1.43f;
  constexpr float kRound = 2.7f;
  // The waits add up: the paw is checked at 1.43 seconds and, one round later, at 4.13. It must be
  // at the right corner both times, which fails if a round takes longer or ends elsewhere.
  for (const float seconds : {kUntilFirstCorner, kRound}) {
    Wait(seconds);
    EXPECT_NEAR(board.FindChild("Paw")->Position().x, board.FindDescendant("Right")->Position().x, 15);
  }
}

TEST_F(HeroPage, TheNewHeroLessonWaitsWhileADialogCoversTheTabBar) {
  DialogManager::Instance->CreateDialog(Constant::InbornTalentTipDialog);
  // The lesson is made due while the dialog is open. It has to be held back rather than dropped,
  // and must show within three seconds of closing.
  Run("unlearn 30\ngive role103 50\nwait 3\nexpect no text 碎片凑齐\npress CloseBtnClick\nuntil text 碎片凑齐 3");
}

TEST(TalentTrack, IsLinearInTheLevelAndSurvivesBrokenLevels) {
  const std::vector<int> levels{5, 10, 20};
  // Level 12 has last passed the mark at 10. Level 4 is below the first mark and gives itself.
  EXPECT_EQ(RoleUITalent::GetMinAchieveTalent(12, levels), 10);
  EXPECT_EQ(RoleUITalent::GetMinAchieveTalent(4, levels), 4);
  // The track runs from the first mark to the last: (12 - 5) / (20 - 5) = 7/15. Levels outside it
  // are held at 0 and 1.
  EXPECT_FLOAT_EQ(RoleUITalent::PlaceOf(12, levels), 7 / 15.f);
  EXPECT_EQ(RoleUITalent::PlaceOf(4, levels), 0);
  EXPECT_EQ(RoleUITalent::PlaceOf(30, levels), 1);
  // No marks at all, or marks that span nothing, must give 0 and not a division by zero.
  EXPECT_EQ(RoleUITalent::PlaceOf(7, {}), 0);
  EXPECT_EQ(RoleUITalent::PlaceOf(7, {5, 5}), 0);
}

TEST_F(SmallGameTest, ATalentReadsAsAPercentageAnAmountOrItsDescriptionAlone) {
  // 0.3 and 0.125 are shares and read as 30% and 12.5%, while 30 is an amount and keeps its
  // number. A value of 0 leaves the description alone, and an ID missing from the table gives an
  // empty text.
  Plant<StaticBasicsAttribute>({"ID,Des,BasicsValue", "a,攻击,0.3", "b,攻击,0.125", "c,攻击,30", "d,攻击,0"});
  const std::pair<const char*, const char*> cases[] = {
      {"a", "攻击+30%"}, {"b", "攻击+12.5%"}, {"c", "攻击+30"}, {"d", "攻击"}, {"unknown", ""}};
  for (const auto& [id, text] : cases) EXPECT_EQ(HeroViews::TalentText(id), text);
}

}  // namespace
