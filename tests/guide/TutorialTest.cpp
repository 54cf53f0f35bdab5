// Whatever a new player does, the first minutes lead to chapter 1.

#include <set>

#include "battle/flow/CurrentBattle.h"
#include "data/Constant.h"
#include "data/tables/GuideTables.h"
#include "engine/scene/Scenes.h"
#include "tests/support/PlayerTest.h"
#include "tools/drive/GuideFollower.h"
#include "tools/drive/ScreenReader.h"

namespace {

/// The lessons before chapter 1, in the order in which they come.
constexpr int kFirstGroups[] = {2, 3, 4, 1003, 1005, 1006, 25, 26, 5};
/// Several times what the way to chapter 1 takes.
constexpr int kMostActions = 3000;

// Plays the game through its visible buttons. PlayUntil repeats ActSensibly until a goal holds,
// and the goals are read from the current scene, battle and guide step. The meddling action that a
// test passes in runs between those steps, so each test differs only in how it gets in the way.
class TutorialTest : public PlayerTest {
 protected:
  // IsInBattle is asked first, so the battle is looked at only while there is one.
  static bool IsInChapterOne() { return IsInBattle() && Battle().mCurSelectChapter == 1; }

  static std::string CurrentStep() { return GuideFollower::CurrentStep(); }

  /// Enters the game, stays in it, collects a result, and otherwise does as the tutorial shows.
  void ActSensibly() {
    // HasQuit is checked before the scene, so a game that has quit counts as being at the start.
    const bool isAtStart = GetGame().HasQuit() || Scenes::ActiveName() == Constant::StartScene;
    if (isAtStart && (GetGame().HasQuit() || !ScreenReader::Dialogs().empty())) StartUp();
    // The order is a priority: PressAny stops at the first button it can tap, so "cancel" wins
    // over all the others.
    if (PressAny({"cancel", "enterGame", "OrdinaryCollectionBtn", "确定"})) return;
    if (isAtStart) return Wait(0.5f);
    if (IsLeftAloneAtHome() && PressAny({"entryBattle", "LevelBtn", "Close"})) return;
    GuideFollower(*this).Act();
  }

  // True only when four seconds pass in the main scene without a guide step. Anywhere else, or
  // with a step showing, the condition already holds, so the wait costs time only at home.
  bool IsLeftAloneAtHome() {
    constexpr float kPatience = 4;
    return !WaitUntil([] { return Scenes::ActiveName() != Constant::MainScene || !CurrentStep().empty(); }, kPatience);
  }

  /// Taps the first of these buttons that is within reach.
  bool PressAny(std::initializer_list<const char*> names) {
    // any_of stops at the first true, so one call makes one tap at most. A button that is found
    // but has no tap point is passed over, and the next name gets its turn.
    return std::ranges::any_of(names, [this](const char* name) {
      const auto button = ScreenReader::FindButton(name);
      if (!button || !button->tapPoint) return false;
      Tap(*button->tapPoint);
      return true;
    });
  }

  /// `meddle` runs before every action.
  bool PlayUntil(const std::function<bool()>& goal, const Action& meddle = {}) {
    // The goal is tested before each action, so one that already holds costs nothing. It is asked
    // once more below, as the last allowed action may be the one that reaches it.
    for (int action = 0; action < kMostActions && !goal(); ++action) {
      if (meddle) meddle();
      ActSensibly();
    }
    return goal();
  }

  void ExpectChapterOneIsReachedAndSaved(const Action& meddle = {}) {
    ASSERT_TRUE(PlayUntil(IsInChapterOne, meddle))
        << "stuck in " << Scenes::ActiveName() << " at step " << CurrentStep();
    // The chapter is read only after leaving and coming back, so it has to outlast the session in
    // which it was reached.
    Wait(1);
    ComeBackAfter(0);
    EXPECT_EQ(User().mFightChapterID, 1);
  }
};

class WildTutorialTest : public TutorialTest, public testing::WithParamInterface<int> {};

TEST_P(WildTutorialTest, TappingWildlyAndPressingBackAtEveryStep) {
  options.seed = GetParam();
  StartUp();
  std::set<std::string> disturbed;
  ExpectChapterOneIsReachedAndSaved([&] {
    // The step is noted before it is disturbed, so a step that the taps lead back to is left in
    // peace the second time. Without that, the same step could be disturbed over and over and use
    // up the actions.
    if (!disturbed.insert(CurrentStep()).second || CurrentStep().empty()) return;
    Run("monkey 6");
    // The random taps may themselves have quit the game, and then there is nothing to go back in.
    if (!GetGame().HasQuit()) Back();
  });
}

// The end of Range is excluded, so the seeds are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Seeds, WildTutorialTest, testing::Range(1, 7));

// Coming to each step is the proof that the game has got over the end at the step before.
TEST_F(TutorialTest, QuittingOrBeingKilledAtEveryStep) {
  std::vector<std::string> steps;
  for (const int group : kFirstGroups) {
    for (const Static_Guide_t* row : StaticGuide::GetGuideGroup(group)) {
      if (!row->Tip.empty()) steps.push_back(row->GuideID);
    }
  }
  bool isKilled = false;
  for (const std::string& step : steps) {
    ASSERT_TRUE(PlayUntil([&] { return CurrentStep() == step; })) << step << " never came; at " << CurrentStep();
    // exchange returns the old value: false at the first step, so the game quits, then true at the
    // second, so StartUp comes with no Quit before it. Quitting and being killed take turns from
    // there.
    if (!std::exchange(isKilled, !isKilled)) Quit();
    StartUp();
  }
  ExpectChapterOneIsReachedAndSaved();
}

TEST_F(TutorialTest, APlayerWhoGivesUpIsSavedAtHome) {
  Run("press enterGame\nuntil scene BattleScene\nfollow 90 SeeMp\ntap 540 960\nwait 0.5\npress Pause\nwait 0.5\npress "
      "Home");
  Run("wait 0.5\npress ok");
  ASSERT_TRUE(PlayUntil([] { return CurrentStep() == "HomeWelcome"; }));
  ComeBackAfter(0);
  Run("press enterGame\nuntil scene MainScene");
  ExpectChapterOneIsReachedAndSaved();
}

TEST_F(TutorialTest, TheWayToChapterOneWaitsForADialogOpenedDuringTheIntro) {
  Run("reach 1\nunlearn 5\npress enterGame\nuntil button sign\npress sign\nwait 3\nexpect no guiding");
  Run("press Close\nuntil step HomeWelcome 3");
}

TEST_F(TutorialTest, TheDummiesStandOnTheFieldWhereverTheHeroStopped) {
  Run("press enterGame\nuntil scene BattleScene\nfollow 60 KillEnemy");
  ASSERT_TRUE(PlayUntil([] { return Battle().GetCanAttackBattleEnemyNum() == 0; }));
  ASSERT_TRUE(WaitUntil([] { return CurrentStep() == "SummonDrawLineEnemy"; }));
  // The hero is moved only after the field is empty and the summoning step has come, so the
  // dummies have to cope with this position and not with the one where the fight ended.
  Hero().SetPosWithOutZ({7, -10});
  Run("follow 30 FinishBattleGuide");
}

TEST_F(TutorialTest, TheOrbIsThereEvenIfTheFirstWaveDroppedNone) {
  Run("press enterGame\nuntil scene BattleScene\nfollow 90 SeeMp\ntap 540 960");
  Battle().StartNextWave();
  Run("follow 20 TalkWillLevelUp");
}

TEST_F(TutorialTest, TheFirstLineRefusedForLackOfMpHaltsTheFightForALesson) {
  Run("reach 1\nunlearn 6\nfight 1\nuntil wave 1");
  // Taking the full maximum leaves too little MP for a line whatever the hero had, so the next tap
  // is the refused one. The fight must be paused while the lesson shows and run again after the
  // tap that ends it.
  Hero().ConsumeMp(Hero().GetMaxMp());
  Run("tap 540 960\nuntil step NoMp 2");
  EXPECT_TRUE(Battle().mIsPause);
  Run("tap 540 960\nexpect no guiding");
  EXPECT_FALSE(Battle().mIsPause);
}

}  // namespace
