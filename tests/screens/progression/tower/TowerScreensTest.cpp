/*
 * Plays through the endless tower's screens in a running game and checks what the player sees: the
 * ranking, the countdown, the notice about a place and the ends of the stage and chest lists. The
 * tests change the player's model or climb by script first and open the dialog afterwards. Ranking
 * rows are read from their scene nodes, while other checks go through the texts and buttons on the
 * screen.
 */
#include "data/Constant.h"
#include "engine/widgets/Text.h"
#include "screens/progression/tower/EndlessSortMsgDialog.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "tools/drive/ScreenReader.h"
#include "ui/DialogManager.h"
#include "ui/MessageManager.h"

namespace {

class TowerScreens : public HomeScreenTest {
 protected:
  TowerScreens() { GoHomeAt(7); }

  /// The names in the ranking's rows that are marked as the player's.
  static std::vector<std::string> MarkedNames() {
    // A row counts as marked while its mNameHideObj node is active. The dialog found here is used
    // without a null check, so the ranking must be open before the call.
    std::vector<std::string> names;
    const BaseDialog* ranking = DialogManager::Instance->FindDialog(Constant::EndlessSortMsgDialog);
    for (const SortItem* row : ranking->GetNode()->GetComponentsInChildren<SortItem>()) {
      if (!row->GetNode()->FindDescendant("mNameHideObj")->IsActive()) continue;
      names.push_back(row->GetNode()->FindDescendant("mNameTxt")->GetComponent<Text>()->PlainText());
    }
    return names;
  }

  static void PutRivalsOnFloor(int floor) {
    // Changes the model alone and leaves the player's own entry as it is, so a test can let the
    // rivals pass while the ranking is open.
    for (const auto& [uid, person] : User().mClimbTowerRankInfos) {
      if (uid != Constant::ClimbTower_Rank_MyUID) person->levelID = floor;
    }
  }
};

TEST_F(TowerScreens, TheRankingKeepsMarkingThePlayerWhileRivalsClimbPast) {
  User().mClimbTowerRankInfos.at(Constant::ClimbTower_Rank_MyUID)->nickName = "橘子";
  PutRivalsOnFloor(0);
  Run("climb 3");
  Open(Constant::EndlessSortMsgDialog);
  PutRivalsOnFloor(77);

  // Scrolling away and back fills the first rows anew.
  Run("draw 540 500 540 1400\ndraw 540 500 540 1400\nwait 2");
  EXPECT_TRUE(MarkedNames().empty());
  Run("draw 540 1400 540 500\ndraw 540 1400 540 500\ndraw 540 1400 540 500\ndraw 540 1400 540 500\nwait 3");
  EXPECT_EQ(MarkedNames(), std::vector<std::string>{"橘子"});
  // The rivals stand at 77 in the model by now, yet the refilled rows must still show the floors
  // from the time of opening.
  EXPECT_EQ(std::ranges::count(ScreenReader::Texts(), "77"), 0);
}

TEST_F(TowerScreens, NicknamesAreNeverReadAsMarkup) {
  // The whole name is one colour tag around 喵. If it were parsed as markup, the texts compared
  // below would be 喵 alone.
  const std::string name = "<color=#f00>喵</color>";
  User().mNickName = name;
  User().mClimbTowerRankInfos.at(Constant::ClimbTower_Rank_MyUID)->nickName = name;
  Run("climb 200");
  Open(Constant::EndlessDialog);
  EXPECT_EQ(std::ranges::count(ScreenReader::Texts(), name), 1);
  Open(Constant::EndlessSortMsgDialog);
  EXPECT_EQ(MarkedNames(), std::vector{name});
}

TEST_F(TowerScreens, TheCountdownShowsDashesWhileTheTimeIsUnknown) {
  MessageManager::Instance->EmitMessage(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW);
  DialogManager::Instance->CreateDialog(Constant::EndlessDialog);
  // A single step leaves the dashes on the screen for the script to find before the real countdown
  // replaces them.
  Step();
  Run("expect text --:--:--\nuntil text 6天 4");
}

TEST_F(TowerScreens, APlaceWithoutARewardIsShownOnlyOnce) {
  // Place 999 earns nothing. Closing the notice must bring the index back to 0, and the wait gives
  // a second notice time to show up.
  User().mClimbTowerRankIndex = 999;
  Run("until text 这个名次没有奖励\nwait 2\npress CloseBtnClick\nwait 3");
  EXPECT_FALSE(DialogManager::Instance->IsDialogExist());
  EXPECT_EQ(User().mClimbTowerRankIndex, 0);
}

TEST_F(TowerScreens, TheLastStageAndTheLastChestEndTheirLists) {
  // The first visit to the chests must lead to the notice that the top is reached. The second
  // visit then finds floor 230 still listed, with nothing left to collect.
  Run(R"(climb 230
         press EndlessTowerBtn
         until button LeftBtn
         expect no button RightBtn
         press ChestBoxBtn
         until button OnClose
         press OnClose
         until text 已经达到最高层
         until button ChestBoxBtn
         press ChestBoxBtn
         wait 1
         expect text 230层
         expect no text 未领取)");
}

}  // namespace
