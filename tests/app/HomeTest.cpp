/*
 * Plays the home screen through scripts and direct calls, and checks which tab, dialogs, scene and
 * texts the player ends up with. The `HomeTest` cases first alter the player's state through
 * `User()` and then go home, because that state has to be there when the screen is built. The
 * `Courtyard` cases find themselves at home already, since the fixture's constructor goes there.
 * Most steps let time pass with `Wait` or a script before anything is read, so that a jump or a
 * change has taken effect.
 */
#include "app/home/DownWidget.h"
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/rules/HeroRules.h"
#include "data/rules/TextRules.h"
#include "data/rules/UnlockRules.h"
#include "engine/widgets/PointerEvents.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "ui/DialogManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using HomeTest = HomeScreenTest;

// An ID that belongs to no chapter must count as no open fight: the question whether to continue
// stays away and the guide runs instead.
TEST_F(HomeTest, AnOpenFightInAChapterThatIsGoneDoesNotHoldTheGameUp) {
  constexpr int kNoSuchChapter = -3;
  User().mFightChapterID = kNoSuchChapter;
  GoHomeAt(2);
  Wait(1);
  Run("expect no text 是否继续");
  EXPECT_TRUE(RunningManager::Instance->IsActiveGuide);
}

TEST_F(HomeTest, AHeroWhoHasNeverWornAWeaponStandsInTheCourtyard) {
  User().mEquipmentSlotInfos.clear();
  GoHomeAt(2);
  Wait(1);
  EXPECT_TRUE(RunningManager::Instance->IsActiveGuide);
  // Showing the hero must not fill the list on the quiet, so it has to be as empty as before.
  EXPECT_TRUE(User().mEquipmentSlotInfos.empty());
}

class Courtyard : public HomeScreenTest {
 protected:
  Courtyard() { GoHomeAt(7); }

  /// Follows a task's "go" from under the battle pass, whose list has such buttons.
  void Go(TaskType task) {
    // With the pass open first, a jump has something to close; otherwise an empty dialog list
    // would prove nothing.
    DialogManager::Instance->CreateDialog(Constant::WarOrderDialog);
    Wait(0.5f);
    GameFunction::JumpScene(task);
    Wait(2);
  }

  // Without a page under the canvas this gives `UIName::Scene`, which none of the tests expects,
  // so a missing page fails a comparison. The canvas itself has to exist.
  static UIName OpenTab() {
    const auto* page = Node::Find("HomeCanvas")->GetComponentInChildren<UIAnimCtrl>();
    return page ? page->UIIndex : UIName::Scene;
  }

  static std::vector<std::string> OpenDialogs() { return DialogManager::Instance->OpenDialogs(); }
};

TEST_F(Courtyard, GoOpensTheTabWhereTheTaskIsDone) {
  // The jumps follow one another in one session, and neighbouring rows name different tabs, so
  // from the second on each has to leave the tab of the one before.
  for (const auto& [task, tab] : {std::pair{TaskType::KillBossOnce, UIName::Battle},
                                  {TaskType::EquipmentStrengthLevel, UIName::Equip},
                                  {TaskType::RoleUpLevelOnce, UIName::Role},
                                  {TaskType::OpenShopGoodsBoxOnce, UIName::Shop}}) {
    Go(task);
    EXPECT_EQ(OpenTab(), tab);
    EXPECT_THAT(OpenDialogs(), IsEmpty());
  }
}

TEST_F(Courtyard, GoToTheTreeClosesTheDialogsButGoToTheIdleRewardsDoesNot) {
  Go(TaskType::TreasureTreeUplevel);
  EXPECT_THAT(OpenDialogs(), ElementsAre(Constant::DivineTreesDialog));
  Go(TaskType::ReceiveOnHookRewardOnce);
  // The tree is still open from the first jump, `Go` puts the pass over it, and the jump adds its
  // own dialog. `ElementsAre` checks that order as well.
  EXPECT_THAT(OpenDialogs(),
              ElementsAre(Constant::DivineTreesDialog, Constant::WarOrderDialog, Constant::HangUpDialog));
}

TEST_F(Courtyard, GoFishingEndsOnAUsableLake) {
  Go(TaskType::FishOnce);
  Run("expect scene FishScene\nuntil button GoFishBtn");
  EXPECT_THAT(OpenDialogs(), IsEmpty());
}

TEST_F(Courtyard, GoToTheCatsChangesTheScene) {
  GameFunction::JumpScene(TaskType::ReceiveTravelCatRewardOnce);
  Run("until scene CatScene\nwait 2");
}

TEST_F(Courtyard, TheTopBarFollowsAPowerThatChangesWithoutAPayment) {
  const auto shownPower = [] {
    const RoleInfoPtr hero = GameFunction::GetOnWarRole();
    return GameFunction::GetScienceNumber(GameFunction::GetRoleFightPower(hero->ID, hero->level));
  };
  const std::string before = shownPower();
  User().UpgradeEquipmentSlot(EquipmentType::Weapon);
  // If both powers read the same once shortened to text, the wait below would be met by the old
  // text.
  ASSERT_NE(shownPower(), before);
  Run("until text " + shownPower() + " 2");
}

TEST_F(Courtyard, TheButtonsInTheCornerStayPutWhileTheFlyingChestComesAndGoes) {
  const auto places = [] {
    std::vector<Rect> rects;
    for (const char* name : {"HangUpBtn", "task", "mSevenDayButton"}) {
      const Node* button = Node::Find(name);
      // A button that is not found gives an empty rectangle, which the check of `without` rejects;
      // two missing buttons would otherwise count as unmoved.
      rects.push_back(button ? PointerEvents::ScreenRect(*button) : Rect{});
    }
    return rects;
  };
  User().mAdsBoxIsOpen = true;  // no dialog of its own in the way
  User().mAdsBoxDownTime = 100;
  User().mAdsBoxStatus = AdsBoxStatus::Hide;
  Wait(1.2f);
  Run("expect no button adsBox\nexpect button HangUpBtn\nexpect button task\nexpect button SevenDaySignln");
  const std::vector<Rect> without = places();
  ASSERT_THAT(without, testing::Each(testing::Ne(Rect{})));

  User().mAdsBoxStatus = AdsBoxStatus::Appear;
  Run("until button adsBox 2");
  EXPECT_EQ(places(), without);
}

TEST_F(Courtyard, TheSettingsShowThePrivacyPolicyAndTheAgreement) {
  Run("press OpenSettings\nwait 0.5\npress yinsi\nwait 0.5\nexpect text 存档只保存在本机\npress ok");
  Run("press yhxy\nwait 0.5\nexpect text 本游戏免费游玩\npress ok\nwait 0.5");
  // Both texts have to close on their own ok and leave the settings beneath them open.
  EXPECT_THAT(OpenDialogs(), ElementsAre(Constant::SetUpDialog));
}

TEST_F(Courtyard, TheBackKeyLeavesNoQuestionBehindAnAdvert) {
  Run("advert tree_vurn Gold 5\nwait 0.5\nback\nwait 3.5\nexpect no text 是否退出游戏");
  // The second press shows that the key works again after the advert. Without it, a key that had
  // gone dead would pass the check above.
  Run("back\nuntil text 是否退出游戏 1");
}

}  // namespace
