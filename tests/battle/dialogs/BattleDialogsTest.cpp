/*
 * Opens the dialogs of a running battle and checks that they hold it while they are open, hand it
 * back as they found it and pay out the right amounts. The fixture enters a fight of chapter 3
 * before each test. A held battle is recognized by `mIsPause` or by `mTotalTime`, which stands
 * still during a pause and can therefore be compared for equality. Most dialogs are opened by
 * their buttons; where one is created directly, its parameters or the pause are supplied by the
 * test. Waits of 0.6 seconds after a press give a dialog time to close before the state is read.
 */
#include "battle/flow/RunningManager.h"
#include "data/StaticConfig.h"
#include "engine/widgets/ScrollBar.h"
#include "tests/support/FightTest.h"
#include "ui/AudioManager.h"

namespace {

class BattleDialogsTest : public FightTest {
 protected:
  BattleDialogsTest() { Fight(3); }

  void Open(const std::string& button, const char* dialog) {
    Press(button);
    Await(dialog);
  }
};

TEST_F(BattleDialogsTest, ThePauseHoldsThroughACancelledExitAndSwitchesAllSound) {
  Open("Pause", Constant::BattlePauseDialog);
  const float seconds = Battle().mTotalTime;
  // The question behind Home is cancelled over the pause dialog, which must not let the battle go
  // on.
  Run("press Sound\npress Home\nwait 0.6\npress 取消\nwait 0.6");
  // One press of Sound has to switch off both music and effects; the `||` fails the check if
  // either is still on.
  EXPECT_FALSE(AudioManager::Instance->GetBgmEnable() || AudioManager::Instance->mSoundEnable);
  EXPECT_EQ(Battle().mTotalTime, seconds);
  Run("press Resume\nwait 0.6");
  EXPECT_GT(Battle().mTotalTime, seconds);
}

TEST_F(BattleDialogsTest, TheQuestionOfQuittingHoldsTheBattleWhateverHappensBeneathAndGivesBackItsPause) {
  const auto none = [] {};
  const auto cancel = [this] { Run("press 取消\nwait 0.6"); };
  // For each case `before` brings the battle into a state, `beneath` acts while the question is
  // open, `answer` takes the question away and `goOn` ends whatever pause remains. The cases share
  // one battle, so each has to leave it running for the next.
  const struct {
    const char* what;
    std::function<void()> before, beneath, answer;
    /// Whether the battle is paused once the question has gone, and what then lets it go on.
    bool isPausedAfter;
    std::function<void()> goOn;
  } cases[] = {
      {"a message that takes the pop-up over", none, none,
       [this] {
         // The 确定 pressed here belongs to the message about saving, not to the question that it
         // replaced, so the battle must go on and not be quit.
         DialogManager::Instance->AddPopDialog("存档失败：磁盘已满", [] {});
         Run("press 确定\nwait 0.6");
       },
       false, none},
      // The question before went without its cancel.
      {"a running battle", none, none, cancel, false, none},
      {"the pause dialog", [this] { Open("Pause", Constant::BattlePauseDialog); }, none, cancel, true,
       [this] { Run("press Resume\nwait 0.6"); }},
      // The card's leaving ends the choice and resumes the battle under the question.
      {"a talent card just taken", [this] { Run("talents 3001 3002 3003\nuntil button Card1\npress Card1"); },
       none, cancel, false, none},
      // A revive waits for its first touch, which a tap beside the question's buttons must not be.
      {"a revive waiting for its touch",
       [this] {
         FellHero();
         Await(Constant::BattleFailDialog);
         WatchAdvert("Rebirth");
       },
       // Between the two buttons.
       [this] { Tap({540, 790}); }, cancel, true, [this] { Tap({540, 900}); }},
  };
  for (const auto& [what, before, beneath, answer, isPausedAfter, goOn] : cases) {
    SCOPED_TRACE(what);
    before();
    Run("back\nuntil text 是否退出游戏 1");
    const float seconds = Battle().mTotalTime;
    // A hit that lands while the clock stands still would not show in the time, so the HP are
    // compared too.
    const int hp = ToInt(Hero().GetCurHp());
    beneath();
    Run("wait 3\nback\nwait 1");
    EXPECT_EQ(Battle().mTotalTime, seconds);
    EXPECT_EQ(ToInt(Hero().GetCurHp()), hp);
    answer();
    // The question has to restore the state it found. A plain resume on closing would be right for
    // the running battle but would start the one under the pause dialog or an untouched revive.
    EXPECT_EQ(Battle().mIsPause, isPausedAfter);
    goOn();
    Wait(0.5f);
    EXPECT_FALSE(Battle().mIsPause);
    EXPECT_GT(Battle().mTotalTime, seconds);
  }
}

TEST_F(BattleDialogsTest, AutoFightKillsUntilItsTimeRunsOutAndAdvertsFillItToTheCap) {
  // A short time, so that it runs out during the test but still leaves room for some kills.
  User().mFightAutoTime = 12;
  Open("AutoFight", Constant::AutoFightDialog);
  Run("press AutoFightBtn\nuntil text 自动战斗时间结束！");
  EXPECT_GT(Battle().mCurWaveAlreadyKillEnemyNum, 0);
  // Nothing is pressed here: the dialog comes back by itself when the time has run out.
  Await(Constant::AutoFightDialog);
  Run("press AutoFightBtn\nuntil text 自动战斗时长不足 1");
  EXPECT_TRUE(Battle().mIsPause);

  const float cap = StaticConfig::GetFloatDataById("FightAutoMaxTime");
  // With one second of room, an advert that gives more has to be cut to fit, so equality shows the
  // cap at work and not a mere sum.
  User().mFightAutoTime = cap - 1;
  WatchAdvert("AddTimeAds");
  EXPECT_EQ(User().mFightAutoTime, cap);
  EXPECT_TRUE(Battle().mIsAutoFight);
  Run("press AddTimeAds\nuntil text 已经是最大时长 1");
}

TEST_F(BattleDialogsTest, CoinAdvertsAreLimitedForEachBattle) {
  const int coins = Battle().mTreasureMoney;
  // One below the limit, so the first advert is still granted and the next attempt is refused.
  Battle().mAlreadyBuyTreasureNum = StaticConfig::GetIntDataById("ADTreasureCoinsCount") - 1;
  // The dialog is created directly and not by its button, so the test pauses the battle itself.
  Battle().Pause();
  DialogManager::Instance->CreateDialog(Constant::AddAncientCoinsDialog);
  Await(Constant::AddAncientCoinsDialog);
  WatchAdvert("NeedBtn");
  EXPECT_EQ(Battle().mTreasureMoney, coins + StaticConfig::GetIntDataById("ADTreasureCoinsAwardNum"));

  DialogManager::Instance->CreateDialog(Constant::AddAncientCoinsDialog);
  Await(Constant::AddAncientCoinsDialog);
  Run("press NeedBtn\nuntil text 已达到购买上限！ 1");
}

TEST_F(BattleDialogsTest, AnEvolutionHoldsTheBattleUntilItIsClosed) {
  DialogManager::Instance->CreateDialog(Constant::EvolutionDialog, {{"EvolutionId", 3}});
  Await(Constant::EvolutionDialog);
  // A resume from elsewhere must not win over the open evolution: one step later the battle has to
  // be paused again.
  Battle().Resume();
  Step();
  EXPECT_TRUE(Battle().mIsPause);
  Run("press Close\nwait 0.6");
  EXPECT_FALSE(Battle().mIsPause);
}

TEST_F(BattleDialogsTest, AnEvolutionOverTheTalentChoiceLeavesThePauseToIt) {
  Run("talents 3001\nuntil button Card1");
  DialogManager::Instance->CreateDialog(Constant::EvolutionDialog, {{"EvolutionId", 3}});
  Await(Constant::EvolutionDialog);
  Run("press Close\nwait 0.6");
  // The talent choice is still open beneath, so the pause now belongs to it and ends with the
  // card.
  EXPECT_TRUE(Battle().mIsPause);
  Run("press Card1\nwait 1");
  EXPECT_FALSE(Battle().mIsPause);
}

TEST_F(BattleDialogsTest, TheTestPanelRaisesATalentNoFurtherThanItsTop) {
  Run("expect no button BattleTest");
  // The button is not offered in play, so its click is sent straight to the scene.
  Battle().mScene->OnClick("BattleTest");
  Await(Constant::NewListDialog);
  // Seven presses on the same entry have to end in a single talent at its top level, not in seven
  // entries or a level beyond the top.
  for (int i = 0; i < 7; ++i) Press("OnClick", 1);
  ASSERT_EQ(Hero().mBattleTalentDataList.size(), 1);
  EXPECT_TRUE(Hero().mBattleTalentDataList.front()->IsMaxLevel());
  Run("expect text 已获拥有满级");
}

// The skills that the battle's waves unlocked stay unlocked whatever its end, so the result tells of them after a
// defeat as after a victory, before the loot; with none, the loot comes at once.
TEST_F(BattleDialogsTest, TheResultShowsTheSkillsUnlockedInTheBattleFirstWonOrLost) {
  const struct {
    bool isWin;
    std::vector<std::string> unlocked;
  } kCases[] = {{true, {"3001"}}, {false, {"3001"}}, {true, {}}, {false, {}}};
  for (const auto& [isWin, unlocked] : kCases) {
    SCOPED_TRACE(fmt::format("{}, {} unlocked", isWin ? "won" : "lost", unlocked.size()));
    User().mFightChapterDropInfos = {MakeGoods(GoodsType::Props, "Gold", 321)};
    RunningManager::Instance->mCurLevelUnlockedSkillIDs = unlocked;
    DialogManager::Instance->CreateDialog(Constant::GameOverDialog, {{"IsWin", isWin}, {"FinishWave", 1}});
    Await(Constant::GameOverDialog);
    if (!unlocked.empty()) {
      // The first press comes too early and must not bring up the loot; the one after 0.6 seconds
      // does. This keeps a hasty tap from skipping the skills. The amount 321 serves as the mark
      // by which the loot is recognized.
      Run("expect text 解锁新武技\nexpect no text 321\npress TalentCloseBtn\nexpect no text 321");
      Run("wait 0.6\npress TalentCloseBtn\nwait 0.4");
    }
    Run("expect no text 解锁新武技\nexpect text 321");
    // The next case creates a result of its own, so this one has to be gone first, or its texts
    // could answer for the new one.
    DialogManager::Instance->DestroyAllDialog();
    Step(2);
  }
}

TEST_F(BattleDialogsTest, TheResultDoublesAllButOneTimeLoot) {
  const int64_t gold = User().PropCount("Gold");
  const int64_t diamonds = User().PropCount("Diamond");
  const GoodsInfoPtr prize = MakeGoods(GoodsType::Props, "Diamond", 7);
  // The mark exempts the prize from doubling, though it is paid out together with the gold.
  prize->isOnlyOneTimes = true;
  User().mFightChapterDropInfos = {MakeGoods(GoodsType::Props, "Gold", 321), prize};
  RunningManager::Instance->mCurLevelUnlockedSkillIDs = {"3001"};

  Battle().BattleFailed();
  Await(Constant::GameOverDialog);
  Run("press TalentCloseBtn\nexpect no text 321\nwait 0.6\npress TalentCloseBtn\nwait 0.4\nexpect text 321");
  WatchAdvert("DoubleCollectionBtn");
  Run("until scene MainScene");
  // The gold is doubled, 2 × 321 = 642, while the 7 diamonds marked as one-time come once.
  EXPECT_EQ(User().PropCount("Gold"), gold + 642);
  EXPECT_EQ(User().PropCount("Diamond"), diamonds + 7);
}

TEST_F(BattleDialogsTest, TheLootListShowsOneGoldApartAndScrollsOnlyALongList) {
  // Looked up anew at each call, because the dialog is destroyed and created again between the two
  // lengths, and a kept node would belong to the old one.
  const auto part = [](const char* name) {
    return DialogManager::Instance->FindDialog(Constant::GameOverDialog)->GetNode()->FindDescendant(name);
  };
  const auto scroll = [&part] { return part("mScrollBar")->GetComponent<ScrollBar>()->Value(); };
  const auto pending = [](int cells) {
    // The one-time gold of a first clear lies apart from the gold that was picked up.
    GoodsList loot = {MakeGoods(GoodsType::Props, "Gold", 40), MakeGoods(GoodsType::Props, "Gold", 60)};
    loot[1]->isOnlyOneTimes = true;
    // The loot has one entry more than the list has cells. For 8 cells there are two golds and 7
    // diamonds, nine entries; the picked-up 40 is shown apart, which leaves the one-time gold and
    // the diamonds.
    for (int i = 1; i < cells; ++i) loot.push_back(MakeGoods(GoodsType::Props, "Diamond", i));
    User().mFightChapterDropInfos = loot;
  };

  // The two lengths lie on either side of the limit: 8 cells fit, 9 have to scroll.
  for (const int cells : {8, 9}) {
    SCOPED_TRACE(cells);
    pending(cells);
    DialogManager::Instance->CreateDialog(Constant::GameOverDialog, {{"IsWin", true}, {"FinishWave", 1}});
    Step(2);
    const float top = scroll();
    EXPECT_EQ(part("mParent")->ChildCount(), cells);
    // This moment lies within the scrolling: the bar of the long list has left its start, and 0.1
    // seconds later it has arrived at 0. The bar of the short list keeps its value throughout.
    Wait(0.15f);
    EXPECT_EQ(scroll() < top, cells > 8);
    Wait(0.1f);
    EXPECT_EQ(scroll(), cells > 8 ? 0 : top);
    Run("wait 0.5\nexpect text 40\nexpect button DoubleCollectionBtn\nexpect no text 两爪空空");
    DialogManager::Instance->DestroyDialog(Constant::GameOverDialog);
    Step();
  }

  // A defeat with nothing but gold asks only for a confirmation, which collects the gold once, and does not call the
  // player empty-handed beside that gold.
  const int64_t gold = User().PropCount("Gold");
  User().mFightChapterDropInfos = {MakeGoods(GoodsType::Props, "Gold", 25)};
  Battle().BattleFailed();
  Await(Constant::GameOverDialog);
  Run("expect text 只捡回些金币\nexpect no text 两爪空空");
  Run("expect no button OrdinaryCollectionBtn\nexpect no button DoubleCollectionBtn");
  Run("press CloseBtn\nuntil scene MainScene");
  // The dialog offers no collection button here, so closing it has to pay the gold, and exactly
  // once.
  EXPECT_EQ(User().PropCount("Gold"), gold + 25);
}

TEST_F(BattleDialogsTest, ADefeatWithNothingAtAllSaysSo) {
  User().mFightChapterDropInfos.clear();
  Battle().BattleFailed();
  Await(Constant::GameOverDialog);
  Run("expect text 两爪空空\nexpect no button OrdinaryCollectionBtn\nexpect button CloseBtn");
}

TEST_F(BattleDialogsTest, TheAdvertBoxHoldsTheBattleUntilItIsDeclinedOrCollected) {
  // With no time left to wait, the hidden box may appear at once.
  User().mAdsBoxDownTime = 0;
  User().mAdsBoxStatus = AdsBoxStatus::Hide;
  Run("until button adsBox");
  Open("adsBox", Constant::AdsRewardDialog);
  // The box holds the battle by the pause alone; the battle's state stays the ordinary one.
  EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
  EXPECT_TRUE(Battle().mIsPause);
  Run("press close\nwait 0.6");
  EXPECT_FALSE(Battle().mIsPause);

  // Declining leaves the box in place, so it can be opened a second time. Collecting it takes it
  // away, as the last script checks.
  Open("adsBox", Constant::AdsRewardDialog);
  WatchAdvert("receive");
  EXPECT_EQ(User().mAdsBoxReceiveTimes, 1);
  // The advert is over, but its reward is still on show, and the battle waits until that is closed
  // too.
  EXPECT_TRUE(Battle().mIsPause);
  Run("until button OnClose\nwait 1\npress OnClose\nwait 0.6\nexpect no button adsBox");
  EXPECT_FALSE(Battle().mIsPause);
}

}  // namespace
