/*
 * Runs the daily screens as a player would: sign-in, seven-day gifts, pass, tasks and quests, idle
 * rewards, naming, rating and settings. Most tests first set the player's data or plant a small
 * table of their own, and then open the dialog, which builds its rows from what it finds. Scripts
 * press the buttons by name, and the checks read either the nodes on the screen or the player's
 * data afterwards. Tests that need the home screen at a certain stage call GoHomeAt, and those
 * that depend on stored state or on the date use ComeBackAfter.
 */
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/NicknameUtil.h"
#include "data/rules/TaskRules.h"
#include "data/tables/RewardTables.h"
#include "data/tables/TaskTables.h"
#include "model/api/DailyApi.h"
#include "model/rewards/PropRewardItem.h"
#include "screens/features/quest/ThreadTask.h"
#include "screens/features/signin/SignInCycle.h"
#include "screens/features/tasks/DailyTaskItem.h"
#include "screens/features/tasks/DailyTaskPoint.h"
#include "engine/render/Font.h"
#include "engine/render/Utf8.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextInput.h"
#include "tests/screens/progression/HomeScreenTest.h"
#include "tests/support/SmallGameTest.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"

using testing::ElementsAre;

namespace {

// The planted task rows below give their values in this order. Rewards and their counts may hold
// several entries, split by semicolons.
constexpr const char* kTaskColumns =
    "ID,TaskKind,TaskGroup,TaskType,FinishCondition,CompleteNumber,Des,RewardIDs,RewardCount";

class DailyScreens : public HomeScreenTest {
 protected:
  /// The reward cells that show, each as "ID xCOUNT".
  static std::vector<std::string> Cells(const BaseDialog& dialog) {
    std::vector<std::string> cells;
    for (const PropRewardItem* cell : dialog.GetNode()->GetComponentsInChildren<PropRewardItem>()) {
      // Cells that are hidden remain in the tree, so they are filtered out here.
      if (cell->IsActiveAndEnabled()) cells.push_back(fmt::format("{} x{}", cell->Goods()->ID, cell->Goods()->count));
    }
    return cells;
  }

  // The widget belongs to the home screen and is looked up at each call, so no reference outlives
  // a change of scene.
  static ThreadTask& Widget() { return *Node::Find("mMainTaskRoot")->GetComponentInChildren<ThreadTask>(); }
};

TEST_F(DailyScreens, TheSignInCycleWrapsAround) {
  struct Case {
    int index;
    bool isSigned;
    int today, tomorrow, firstOfPage;
  };
  // The cases below wrap at 28, so a table of another length must stop the test here.
  ASSERT_EQ(StaticSignIn::GetCount(), 28);
  // The index is the next day to sign, and signing moves it on at once. After signing, today is
  // therefore the day before the index: index 8 means day 7 when signed and day 8 when not. A page
  // holds seven days, so day 7 is still on the page from 1 and day 8 opens the next. Index 29 is
  // one past the end: signed it is day 28, unsigned it is day 1 again.
  for (const Case& c : {Case{1, false, 1, 2, 1},
                        {2, true, 1, 2, 1},
                        {8, true, 7, 8, 1},
                        {8, false, 8, 9, 8},
                        {28, true, 27, 28, 22},
                        {28, false, 28, 1, 22},
                        {29, true, 28, 1, 22},
                        {29, false, 1, 2, 1}}) {
    SCOPED_TRACE(fmt::format("index {}, signed {}", c.index, c.isSigned));
    User().mSignInDayIndex = c.index;
    User().mIsSignIn = c.isSigned;
    EXPECT_EQ(SignInCycle::Today(), c.today);
    EXPECT_EQ(SignInCycle::Tomorrow(), c.tomorrow);
    EXPECT_EQ(SignInCycle::FirstDayOfPage(c.today), c.firstOfPage);
  }
}

TEST_F(DailyScreens, DaysThatTheSignInTableLacksAreLeftOut) {
  Allow("the sign-in table has no day");
  // The table has day 1 alone, so the other cells of the page have no data and must be left out.
  SmallGameTest::Plant<StaticSignIn>({"DayIndex,GoodsType,GoodsID,GoodsCount", "1,1,Gold,5"});
  Open(Constant::SignInDialog);
  Run("expect button Day1\nexpect no button Day2\npress Close\nwait 0.5");
  // A header without rows is an empty table. The dialog must still open, without any day.
  SmallGameTest::Plant<StaticSignIn>({"DayIndex"});
  Open(Constant::SignInDialog);
  Run("expect no button Day1");
}

TEST_F(DailyScreens, TheRoosterAsksForTodaysPageOnlyUntilItIsSigned) {
  ASSERT_FALSE(User().mIsSignIn);
  Open(Constant::SignInDialog);
  Run("expect text 点一下今天的日历\npress Day1\nwait 0.5\npress Collect\nwait 0.5");
  ASSERT_TRUE(User().mIsSignIn);
  Run("expect no text 点一下今天的日历\nexpect text 签好啦，明天再来\npress Close\nwait 0.5");
  // Opened anew, the dialog has to take the rooster's line from the player's data, since nothing
  // is left of the first one.
  Open(Constant::SignInDialog);
  Run("expect text 签好啦，明天再来");
}

TEST_F(DailyScreens, ANewPlayerTakesTheFirstDaysGiftOnTheFirstDay) {
  ASSERT_EQ(User().m7DayGiftBagIndex, 1);
  ASSERT_FALSE(User().mIs7DayGiftBagReveive);
  const auto& dialog = *Open(Constant::SevenDaySignInDialog);
  EXPECT_THAT(Cells(dialog), ElementsAre("Diamond x100", "BoxKey x2", "Gold x2000"));
  const int64_t diamonds = User().PropCount("Diamond");
  Run("press Receive\nwait 0.5\npress Collect\nwait 0.5");
  EXPECT_EQ(User().PropCount("Diamond"), diamonds + 100);
  // The index already points to the second gift, but today's has been taken, so the button only
  // says to come back tomorrow.
  EXPECT_EQ(User().m7DayGiftBagIndex, 2);
  Run("expect no button Receive\nexpect button 明天再来");
}

TEST_F(DailyScreens, TheLastGiftClosesItsDialogAndTakesItsButtonAway) {
  // The last row of the table gives the last day, so the test holds for a table of any length.
  User().m7DayGiftBagIndex = StaticSignInSeven::GetAllDatas().back().DayIndex;
  User().mIs7DayGiftBagReveive = false;
  GoHomeAt(6);
  const int64_t gold = User().PropCount("Gold");
  // The dialog is opened with the button on the home screen, because that button has to disappear
  // once the last gift is taken.
  Run("press SevenDaySignln\nwait 0.5\npress Receive\nwait 0.5\npress Collect\nwait 0.5");
  EXPECT_GT(User().PropCount("Gold"), gold);
  EXPECT_FALSE(IsOpen(Constant::SevenDaySignInDialog));
  Run("expect button LevelBtn\nexpect no button SevenDaySignln");
}

TEST_F(DailyScreens, APassTaskLeadsToWhereItIsDone) {
  GoHomeAt(7);
  Open(Constant::WarOrderDialog);
  // The button of an unfinished task has to close the pass and lead to the screen with the battle
  // entry.
  Run("press TaskTab\nwait 0.2\npress NoButton\nuntil button entryBattle 3");
  EXPECT_FALSE(IsOpen(Constant::WarOrderDialog));
}

TEST_F(DailyScreens, ThePassShowsEachKindOfTaskFromItsTop) {
  std::vector<std::string> rows{kTaskColumns};
  // Twenty rows of kind 5 make the list long enough to scroll; the single row of kind 6 belongs to
  // the other tab.
  for (int i = 0; i < 20; ++i) rows.push_back(fmt::format("day{0},5,0,101,-1,1,日课{0},BattlePassExe,1", i));
  rows.push_back("week,6,0,101,-1,1,周课,SeniorPassLevel,1");
  SmallGameTest::Plant<StaticTask>(rows);
  Open(Constant::WarOrderDialog);
  Press("TaskTab");
  Node& list = *Node::Find("mTaskList")->FindDescendant("mScrollRoot");
  // The list is left far down. If the position survived the change of tab, the single weekly row
  // would be out of sight.
  list.SetAnchoredPosition({0, 2000});
  Press("CompetitionTask");
  EXPECT_EQ(list.AnchoredPosition().y, 0);
  Run("expect text 周课\nexpect no text 日课");
}

TEST_F(DailyScreens, TheLastQuestShowsEachRewardWithItsOwnCountAndEndsTheChain) {
  // The chain has one task, so collecting it leaves no next one. The three counts differ, so a
  // count given to the wrong reward would show.
  SmallGameTest::Plant<StaticTask>({kTaskColumns, "main1,4,0,101,-1,10,击败敌人,Gold;Diamond;BoxKey,100;20;3"});
  GoHomeAt(6);
  // Twelve kills overshoot the goal of ten. The home screen shows 12/10, while the dialog stops at
  // 10/10.
  GameFunction::ExecTaskEvent(TaskType::KillMonsterOnce, 12);
  Run("expect text 12/10");
  EXPECT_THAT(Cells(*Open(Constant::ThreadTaskDialog)), ElementsAre("Gold x100", "Diamond x20", "BoxKey x3"));
  Run("expect text 10/10\npress Receive\nwait 0.5\npress Collect\nwait 0.5\nexpect no button Quest");
  EXPECT_FALSE(DialogManager::Instance->IsDialogExist());
}

TEST_F(DailyScreens, TheQuestScrollStaysFoldedExceptInTheCourtyard) {
  GoHomeAt(6);
  Run("press Fold\nwait 5\npress RoleBtn\nwait 0.5\nexpect no button Quest");
  // Coming back to the courtyard shows the scroll open, although it was folded before; the shop
  // hides it again.
  Run("press SceneBtn\nexpect button Quest\npress ShopBtn\nwait 0.5\nexpect no button Quest");
}

TEST_F(DailyScreens, TheQuestScrollBeckonsToANewPlayerWhoHesitates) {
  GoHomeAt(4);
  // At 1.8 seconds the scroll is still folded. After 0.4 more it has opened by itself and brought
  // the pointer, so the delay lies at about two seconds.
  Run("until button Fold\npress Fold\nwait 1.8");
  EXPECT_FALSE(Widget().IsShow);
  EXPECT_FALSE(Node::Find("mGuideAnimator"));
  Wait(0.4f);
  EXPECT_TRUE(Widget().IsShow);
  EXPECT_TRUE(Node::Find("mGuideAnimator"));
  // A tap is enough to take the pointer away.
  Tap({540, 1700});
  EXPECT_FALSE(Node::Find("mGuideAnimator"));
}

TEST_F(DailyScreens, TheQuestLessonOpensAFoldedScroll) {
  GoHomeAt(3);
  // The scroll is folded before the lesson begins, so the lesson has to open it itself to get as
  // far as the quest's reward.
  Run("until button Fold\npress Fold\nwait 0.6\nunlearn 70\ndeed GameLevelID 1\nuntil step QuestDone\nfollow 5 "
      "QuestReceive");
  Run("expect button Receive");
}

TEST_F(DailyScreens, AChestPreviewsItsFirstEntryAndHasOneLookAtATime) {
  // One chest with two entries, seven diamonds and 900 gold, at 20 points. The preview has to show
  // the first entry only.
  SmallGameTest::Plant<StaticDailyReward>({"ID,Point,GoodsType,GoodsId,Reward", "1,20,1;1,Diamond;Gold,7;900"});
  // One boss kill completes a task whose points can then be collected.
  GameFunction::ExecTaskEvent(TaskType::KillBossOnce);
  const BaseDialog& dialog = *Open(Constant::TaskDialog);
  const Node& chest = *dialog.GetComponentInChildren<DailyTaskPoint>()->GetNode();
  const auto looks = [&] {
    std::string shown;
    // The names of all looks that are active are joined, so two at once would give a longer text
    // and fail the comparison.
    for (const char* look : {"mLockBoxObj", "mTOBoxObj", "mOpenBoxObj"})
      shown += chest.FindChild(look)->IsActive() ? look : "";
    return shown;
  };
  Run("expect no button Chest2\npress Chest1");
  EXPECT_THAT(Cells(dialog), ElementsAre("Diamond x7"));
  EXPECT_EQ(looks(), "mLockBoxObj");
  // The tap beside the preview closes it. Collecting the points then makes the chest ready, and
  // the next press on it opens it.
  Run("tap 540 500\npress RecivePoint");
  EXPECT_EQ(looks(), "mTOBoxObj");
  Run("press Chest1");
  EXPECT_EQ(looks(), "mOpenBoxObj");
}

TEST_F(DailyScreens, ClaimableTasksComeFirstAndTheBarCountsOnlyCollectedPoints) {
  // The last column holds the points: 10, 10, 20, 40 and 0, which makes 80 in all.
  SmallGameTest::Plant<StaticTask>({kTaskColumns, "a,1,0,101,-1,5,甲,,10", "b,1,0,102,-1,1,乙,,10",
                                    "c,1,0,301,-1,2,丙,,20", "d,1,0,302,-1,5,丁,,40", "e,1,0,201,-1,3,戊,,0"});
  SmallGameTest::Plant<StaticDailyReward>(
      {"ID,Point,GoodsType,GoodsId,Reward", "1,20,1,Diamond,5", "2,40,1,Diamond,5"});
  // The records are written directly, so a task can be given as received without collecting it and
  // setting off its rewards. The last task gets none and has to count as 0 of 3.
  const auto progress = [](TaskType type, int times, TaskStatus status) {
    User().mDailyTaskInfos[type] = std::make_shared<DailyTaskInfo>(DailyTaskInfo{type, times, status});
  };
  progress(TaskType::KillMonsterOnce, 5, TaskStatus::Received);
  progress(TaskType::KillBossOnce, 1, TaskStatus::Received);
  progress(TaskType::GameLevelID, 2, TaskStatus::Pending);
  progress(TaskType::GameLevelOnce, 7, TaskStatus::Pending);
  const BaseDialog& dialog = *Open(Constant::TaskDialog);

  std::vector<std::string> rows;
  for (const DailyTaskItem* row : dialog.GetNode()->GetComponentsInChildren<DailyTaskItem>()) {
    const Node& shown = *row->GetNode();
    // A row has one of two marks or neither, and a row with neither is still pending.
    const char* look = shown.FindDescendant("mCanReceivedObj")->IsActive() ? "collect"
                       : shown.FindDescendant("mFinishedObj")->IsActive() ? "done"
                                                                           : "pending";
    rows.push_back(fmt::format("{} {} {}", shown.FindDescendant("mContentTxt")->GetComponent<Text>()->text,
                               shown.FindDescendant("Label")->GetComponent<Text>()->text, look));
  }
  // Tasks to collect come first, then the unfinished one, then those already received, each group
  // in table order. The count is not cut at the goal here: 7/5 stays as it is.
  EXPECT_THAT(rows, ElementsAre("丙 2/2 collect", "丁 7/5 collect", "戊 0/3 pending", "甲 5/5 done", "乙 1/1 done"));
  // Only the two received tasks count, 20 of 80 points, which is 0.25. With the two that wait to
  // be collected the bar would be full.
  EXPECT_FLOAT_EQ(Node::Find("Chest1")->Parent()->FindChild("Fill")->GetComponent<Image>()->fillAmount, 0.25f);
  EXPECT_EQ(Node::Find("View")->FindDescendant("Amount")->GetComponent<Text>()->text, "20");
  const auto chests = dialog.GetNode()->GetComponentsInChildren<DailyTaskPoint>();
  ASSERT_GE(chests.size(), 2u);
  EXPECT_TRUE(chests[0]->GetNode()->FindChild("mTOBoxObj")->IsActive());
  // The second chest needs 40 points and stays locked, although the points not yet collected would
  // be enough for it.
  EXPECT_TRUE(chests[1]->GetNode()->FindChild("mLockBoxObj")->IsActive());
}

TEST_F(DailyScreens, AKindEarnedWhileTheIdleDialogIsOpenGetsItsCellAtTheNextRefresh) {
  // Only the IDs are kept, so the test does not depend on how much is earned during the wait.
  const auto kinds = [](const BaseDialog& dialog) {
    std::vector<std::string> ids;
    for (const std::string& cell : Cells(dialog)) ids.push_back(cell.substr(0, cell.find(' ')));
    return ids;
  };
  // Starting from an empty store leaves Gold as the only kind when the dialog opens.
  User().mOnHookCumulativeRewards.clear();
  User().UpdateOnHookReward("Gold", 50);
  const BaseDialog& dialog = *Open(Constant::HangUpDialog);
  User().UpdateOnHookReward("Drawing1", 3);
  // After 50 seconds the new kind has no cell yet, and after 61 it has one, so the cells are
  // renewed about once a minute.
  Wait(50);
  EXPECT_THAT(kinds(dialog), ElementsAre("Gold"));
  Wait(11);
  EXPECT_THAT(kinds(dialog), ElementsAre("Gold", "Drawing1"));
}

TEST_F(DailyScreens, ARefusedAchievementOpensNoRewardAndAnUnknownGroupGetsNoRow) {
  // Group 99 is planted before the dialog builds its rows, and it has to be passed over there.
  User().mAchievementTaskInfos[99] = std::make_shared<AchievementTaskInfo>();
  GameFunction::ExecTaskEvent(TaskType::KillBossOnce);
  Open(Constant::TaskDialog);
  Press("Achieve");
  // The reward is taken past the dialog, whose button still stands. Pressing it is then a second
  // claim, which must bring the message that the reward was already collected and no reward
  // window.
  ApiHelper::ReceiveAchievementReward("achieve2_1");
  Run("wait 0.1\npress ReciveAchieve\nuntil text 当前任务奖励已领取 1\nexpect no text 恭喜获得\nexpect button "
      "ReciveAchieve");
}

TEST_F(DailyScreens, ANameIsPlainTextAndADoubleTapSetsItOnce) {
  // Tags in a name have to appear as typed and must not be read as markup.
  User().mNickName = "<b>喵</b>";
  BaseDialog& dialog = *Open(Constant::ChangeNameDialog);
  Run("expect text <b>喵</b>");
  // Both calls come without a frame between them, so the second arrives before the screen has had
  // time to react to the first.
  dialog.Call("ButtonClick", "TureBtn");
  dialog.Call("ButtonClick", "TureBtn");
  EXPECT_EQ(User().mChangeNickNameTimes, 1);
}

TEST_F(DailyScreens, ANewPlayerIsOfferedANameAndTheWidestNamesFitTheField) {
  User().mNickName = "";
  Open(Constant::ChangeNameDialog);
  TextInput& field = *Node::Find("Name")->GetComponent<TextInput>();
  // The field proposes a name when the player has none yet.
  EXPECT_FALSE(field.GetText().empty());

  const auto widest = [](std::span<const char* const> names) {
    const auto width = [](std::string_view name) {
      float sum = 0;
      while (!name.empty()) sum += Font::Default().Advance(Utf8::TakeFirst(name));
      return sum;
    };
    // Width is measured with the font and not by the number of characters, since names of equal
    // length can differ in width.
    return std::string(*std::ranges::max_element(names, {}, width));
  };
  const std::string surname = widest(NicknameUtil::FIRST_NiCK_NAME);
  // The width of a name is taken as the sum of its characters, so the widest surname with the
  // widest given name is the worst case of each list.
  for (const auto given : {NicknameUtil::MAN_SECOND_NiCK_NAME, NicknameUtil::WOMAN_SECOND_NiCK_NAME}) {
    const std::string name = surname + widest(given);
    field.SetText(name);
    // Reading the text back shows whether a length limit has shortened it; the label is then
    // checked for width and for missing characters.
    EXPECT_EQ(field.GetText(), name) << "not cut";
    EXPECT_FALSE(field.label->Overflows()) << name;
    EXPECT_EQ(field.label->MissingCharacters(), "") << name;
  }
}

TEST_F(DailyScreens, ANameThatWasChangedOnceCanOnlyBeRead) {
  User().mNickName = "橘子";
  User().mChangeNickNameTimes = 2;
  Open(Constant::ChangeNameDialog);
  Run("expect text 橘子\nexpect no button TureBtn\nexpect no button RandomNameBtn");
  // A tap on a field that can be edited would give it the keyboard. Here it must not, so the
  // typing that follows has no target and has to throw.
  Tap(Node::Find("Name")->Position());
  EXPECT_ANY_THROW(Run("type 猫")) << "the field has taken the keyboard";
  Press("CloseBtn");
  EXPECT_FALSE(IsOpen(Constant::ChangeNameDialog));
}

TEST_F(DailyScreens, ARatingPutOffIsAskedForTheNextDayAndOneGivenNeverAgain) {
  constexpr double kDay = 86400;
  const auto isAsked = [this] {
    GoHomeAt(6);
    Run("settle");
    // The flag is raised anew at each try, so when the dialog stays away it is because of the
    // player's earlier answer and not for want of a request.
    RunningManager::Instance->IsOpenFiveStar = true;
    Wait(2);
    return IsOpen(Constant::FiveStarAppraiseDialog);
  };
  ASSERT_TRUE(isAsked());
  Press("next");
  EXPECT_FALSE(IsOpen(Constant::FiveStarAppraiseDialog));
  // One second later it is still the same day, so a rating that was put off must not come up
  // again.
  ComeBackAfter(1);
  EXPECT_FALSE(isAsked());

  // A full day later the question returns once. This time it is answered, and another day after
  // that it must stay away.
  ComeBackAfter(kDay);
  ASSERT_TRUE(isAsked());
  Press("five");
  EXPECT_FALSE(IsOpen(Constant::FiveStarAppraiseDialog));
  ComeBackAfter(kDay);
  EXPECT_FALSE(isAsked());
}

TEST_F(DailyScreens, TheSwitchesActAtOnceAndAreStoredOnlyByClose) {
  // The order matters: "gift" leaves the stored switches on, so the second pass starts from them
  // again. "close" stores them as off, and a pass after it would switch them on.
  for (const std::string way : {"gift", "close"}) {
    BaseDialog& dialog = *Open(Constant::SetUpDialog);
    Run("press Music\npress Sound");
    // The switch has to work while the dialog is still open, before anything is stored.
    EXPECT_FALSE(AudioManager::Instance->GetBgmEnable());
    dialog.Call("ButtonClick", way);
    // Coming back loads the settings again, so the checks below see what was stored and not what
    // was set last.
    ComeBackAfter(1);
    EXPECT_EQ(AudioManager::Instance->GetBgmEnable(), way == "gift");
    EXPECT_EQ(AudioManager::Instance->mSoundEnable, way == "gift");
  }
}

}  // namespace
