
/*
 * Brings battles to their end by victory, defeat or a break in the middle, and checks what is
 * settled, saved and offered again. Tests enter with `Fight`, clear waves with the `Sweep` helpers
 * and bring the hero down with `FellHero`; the outcome is read from `Result()` once the result
 * dialog is open. `User().mBattleData` is the snapshot that a resumed run is built from, and its
 * `mIsFighting` tells whether there is a fight to continue. A restart replaces the battle and its
 * hero, so tests carry plain values across it and fetch the objects again. A revive is complete
 * only with the tap after the advert, as the battle stays paused until then.
 */
#include "battle/flow/BattleConfigData.h"
#include "battle/flow/BattleWaveData.h"
#include "battle/flow/RunningManager.h"
#include "battle/scene/BattleCamera.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "battle/views/BattleUnitConfig.h"
#include "engine/motion/Skeleton.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Text.h"
#include "model/state/AttributeComponent.h"
#include "skills/build/RunBuild.h"
#include "tests/support/FightTest.h"
#include "ui/overlays/ShowFinishedEffectComponent.h"
#include "ui/overlays/TransitionScene.h"

namespace {

class BattleEndTest : public FightTest {
 protected:
  void Fall(const char* dialog) {
    FellHero();
    Await(dialog);
  }

  /// The game is hidden and killed, started again, and the open fight continued from the home screen.
  void CrashAndResume() {
    // Hiding the game is its last chance to save. No orderly quit follows, so the resumed fight
    // has nothing but what was stored by then.
    SetFocus(false);
    Step();
    StartAndResume();
  }
  void StartAndResume() {
    StartUp();
    Run("press enterGame\nuntil text 是否继续上次战斗\nwait 1.5\npress 确定\nuntil scene BattleScene");
    Step();
  }

  /// Plays the battle's intro through: a resumed run offers its kept choice the moment that the intro is over.
  void AwaitIntro() {
    // Both waits are needed: just after loading the intro may not have begun, and a wait for its
    // end alone would then succeed at once.
    ASSERT_TRUE(WaitUntil([] { return Battle().mBattleState == BattleState::BATTLE_START; }));
    ASSERT_TRUE(WaitUntil([] { return Battle().mBattleState != BattleState::BATTLE_START; }));
  }

  /// The cards of the talent choice, as id and level.
  static std::vector<std::pair<std::string, int>> Offers() {
    // Plain values and not the pointers, because a resumed run makes new talent objects and only
    // their contents can be equal.
    std::vector<std::pair<std::string, int>> offers;
    for (const BattleTalentPtr& offer : Battle().mCanSelectTalentDataList) {
      offers.emplace_back(offer->mTalentId, offer->mCurTalentLevel);
    }
    return offers;
  }
};

TEST_F(BattleEndTest, AVictorySettlesOnceAndNothingChangesBehindIt) {
  Fight(1);
  SweepUntil([] { return Battle().mIsGameFinish; });
  Await(Constant::GameOverDialog);
  EXPECT_TRUE(Result().Get<bool>("IsWin"));
  EXPECT_EQ(Result().Get<int>("FinishWave"), Battle().mMaxWave);
  EXPECT_EQ(User().mChapterId, 2);
  EXPECT_TRUE(RunningManager::Instance->PassLevel);

  // With one point enough for a level, these five would normally bring up a talent choice. After
  // the victory neither that, nor a fall, nor another save may open a second dialog or mark the
  // fight as open again.
  Set(Hero(), AttributeType::MaxExp, 1);
  Hero().ChangeCurExp(5);
  FellHero();
  Battle().SaveBattleInfo();
  Wait(5);
  EXPECT_THAT(DialogManager::Instance->OpenDialogs(), testing::SizeIs(1));
  EXPECT_FALSE(User().mBattleData.mIsFighting);
}

TEST_F(BattleEndTest, DecliningTheReviveLosesWithTheWavesBefore) {
  Fight(1);
  SweepToWave(3);
  Fall(Constant::BattleFailDialog);
  Press("Exit");
  Await(Constant::GameOverDialog);
  EXPECT_FALSE(Result().Get<bool>("IsWin"));
  // The wave in which the hero fell does not count: falling in the third leaves two finished.
  EXPECT_EQ(Result().Get<int>("FinishWave"), 2);
  EXPECT_EQ(User().mChapterId, 1);
  EXPECT_FALSE(User().mBattleData.mIsFighting);
}

TEST_F(BattleEndTest, TheNextWaveWaitsForAHeroWhoFellBetweenWaves) {
  Fight(1);
  // The wave has sent out all its enemies and none is left, which is the gap before the next wave
  // begins.
  SweepUntil([] { return Battle().GetCurWaveData()->IsAllExecuteFinish() && Battle().GetBattleEnemyNum() == 0; });
  Step();
  FellHero();
  const BattleBaseObjectUnit& view = *Hero().mBattleBaseObjectUnit;
  // Waits for the hero's view to be done with its fall, so that the next update is the one in
  // which the battle notices it.
  ASSERT_TRUE(WaitUntil([&view] { return view.mNeedDestroy; }));
  ASSERT_EQ(Battle().mCurWave, 1);

  // The step that notices the fall is longer than the pause between the waves.
  Battle().BattleUpdate(2);
  // One update covers both the end of the gap and the fall. The fall has to come first, or the
  // second wave would begin with a dead hero.
  EXPECT_EQ(Battle().mCurWave, 1);
  Await(Constant::BattleFailDialog);
  EXPECT_EQ(Battle().mCurWave, 1);
  WatchAdvert("Rebirth");
  Tap({540, 900});
  AwaitWave(2);
  // The snapshot counts waves from 0, so the second wave is stored as 1.
  EXPECT_EQ(User().mBattleData.waveIndex, 1);
}

TEST_F(BattleEndTest, TheOneReviveWaitsForATouchAndIsSpentEvenAcrossAResume) {
  Fight(1);
  Fall(Constant::BattleFailDialog);
  Run("expect no text 按住屏幕画线");
  WatchAdvert("Rebirth");
  EXPECT_EQ(Hero().GetCurHp(), Hero().GetMaxHp());
  // The battle says what it waits for.
  Run("wait 1\nexpect text 按住屏幕画线");
  // Not every touch counts: a tap at y 150 leaves the battle paused, one at y 900 lets it go on.
  Tap({540, 150});
  EXPECT_TRUE(Battle().mIsPause);
  Tap({540, 900});
  EXPECT_FALSE(Battle().mIsPause);
  Run("wait 0.1\nexpect no text 按住屏幕画线");

  CrashAndResume();
  AwaitWave(1);
  // No new offer may come between the fall and the result, because the snapshot remembers the
  // spent revive. Otherwise a restart would give it back.
  Fall(Constant::GameOverDialog);
  EXPECT_FALSE(IsOpen(Constant::BattleFailDialog));
}

TEST_F(BattleEndTest, ARevivedHeroWithstandsEveryHitForTwoSecondsOfBattleAndShowsIt) {
  Fight(1);
  Fall(Constant::BattleFailDialog);
  // The advert stops the offer's clock: watched in its last seconds, it still revives.
  Wait(7);
  WatchAdvert("Rebirth");
  ASSERT_FALSE(IsOpen(Constant::GameOverDialog));
  const Node& guard = *Hero().mBattleBaseObjectUnit->mBattleUnitConfig->mGuardObject;
  EXPECT_TRUE(guard.IsActive());
  // Until the touch that lets the battle go on, the protection waits with it.
  Wait(3);
  // Three seconds are more than the protection lasts, yet it still holds, because it is counted in
  // battle time and the battle is paused.
  EXPECT_TRUE(Hero().IsGuarded());

  Tap({540, 900});
  const float start = Battle().mTotalTime;
  // Under the protection this has no effect, and the HP stay full.
  FellHero();
  EXPECT_EQ(Hero().GetCurHp(), Hero().GetMaxHp());
  ASSERT_TRUE(WaitUntil([] { return !Hero().IsGuarded(); }));
  EXPECT_NEAR(Battle().mTotalTime - start, 2, 0.1f);
  // The view follows the hero's state in its next update, so the guard is still on show until this
  // step.
  Step();
  EXPECT_FALSE(guard.IsActive());
  FellHero();
  Await(Constant::GameOverDialog);
}

TEST_F(BattleEndTest, TheReviveOfferCountsDownAndRunsOutAsADecline) {
  Fight(1);
  SweepToWave(2);
  FellHero();
  // Stops as soon as the dialog is there, so that the countdown can be read at its full 10
  // seconds.
  Run(fmt::format("until dialog {}", Constant::BattleFailDialog));
  const auto shown = [] {
    const BaseDialog* offer = DialogManager::Instance->FindDialog(Constant::BattleFailDialog);
    // The text "closed" instead of a null access lets a comparison fail with a readable message
    // when the offer is gone too early.
    return offer ? offer->GetNode()->FindDescendant("mTextRemainTime")->GetComponent<Text>()->text : "closed";
  };
  EXPECT_EQ(shown(), "10");
  Wait(1.2f);
  EXPECT_EQ(shown(), "9");
  // The question of quitting holds the offer's clock as it holds the battle.
  Run("back\nuntil text 是否退出游戏 1\nwait 3");
  EXPECT_EQ(shown(), "9");
  Run("press 取消");
  // The seconds are rounded up: after 1.2 the remaining 8.8 read as 9, and after 8.2 more the
  // remaining 0.6 read as 1. Had the clock run on under the question, its three seconds would have
  // used up the offer by now.
  Wait(8.2f);
  EXPECT_EQ(shown(), "1");
  EXPECT_FALSE(IsOpen(Constant::GameOverDialog));
  Await(Constant::GameOverDialog);
  EXPECT_FALSE(IsOpen(Constant::BattleFailDialog));
  EXPECT_FALSE(Result().Get<bool>("IsWin"));
  EXPECT_EQ(Result().Get<int>("FinishWave"), 1);
}

TEST_F(BattleEndTest, EachTurnOfABattleIsReportedWithItsChapterWaveAndTime) {
  Fight(2);
  // From here on the events go to a file, which `expect events` reads back.
  Settings::Set("analytics_file", "events.jsonl");
  Press("Pause");
  Await(Constant::BattlePauseDialog);
  // The expected `battleresult` follows the course of the fight: 1 on the pause, 2 when it goes
  // on, 5 after the revive and 4 on the defeat.
  Run("expect events brisko_game_battlemap:battleresult=1");
  Run("press Resume\nwait 0.6\nexpect events brisko_game_battlemap:battleresult=2");
  Run("expect events brisko_game_battlemap:submapid=1");

  SweepToWave(2);
  Run("expect events custom_event_battle_wave:waveId=2002");
  Fall(Constant::BattleFailDialog);
  Run("expect events brisko_game_button_show:ad_position=battlerevive_show_vurn");
  WatchAdvert("Rebirth");
  Run("expect events brisko_game_battlemap:battleresult=5 brisko_game_show_end:result=成功");
  Tap({540, 900});

  Fall(Constant::GameOverDialog);
  // The events carry whole seconds, so the time of the result is cut in the same way before it is
  // compared.
  const std::string seconds = std::to_string(ToInt(Result().Get<float>("BattleTime")));
  Run("expect events level_fail:wave=1 custom_event_level:levelid=2 brisko_game_battlemap:battleresult=4 "
      "brisko_game_button_show:ad_position=battledouble_show_vurn");
  Run("expect events custom_event_level:time=" + seconds + " brisko_game_battlemap:costtime=" + seconds +
      " brisko_game_button_show");
  Run("expect events brisko_game_battlemap:passed=False brisko_game_button_show");
}

TEST_F(BattleEndTest, AReviveLetsAFallenBossFinishItsSequence) {
  Fight(1);
  SweepUntil([] { return Battle().mBattleState == BattleState::BOSS_APPEAR; });
  // Waits out the boss's entrance, so that the hero falls in the ordinary state.
  ASSERT_TRUE(WaitUntil([] { return Battle().mBattleState == BattleState::COMMON; }));
  FellHero();
  // The boss falls after the hero, while the revive offer is on its way. The revive has to let the
  // boss's end play on to the victory and not strand the battle in `BOSS_DEAD`.
  SweepUntil([] { return Battle().mBattleState == BattleState::BOSS_DEAD; });
  Await(Constant::BattleFailDialog);
  WatchAdvert("Rebirth");
  Tap({540, 900});
  Await(Constant::GameOverDialog);
  EXPECT_TRUE(Result().Get<bool>("IsWin"));
}

TEST_F(BattleEndTest, AResumeReplaysTheRunningWaveWithoutPayingAgain) {
  Fight(3);
  SweepToWave(3);
  const int coins = Battle().mTreasureMoney;
  // At least one kill puts the hero in the middle of the wave, so there is progress for the resume
  // to replay.
  SweepUntil([] { return Battle().mCurWaveAlreadyKillEnemyNum > 0; });
  Set(Hero(), AttributeType::Hp, 123);
  // Taken from the snapshot and not from the running battle, because the resumed clock starts from
  // there.
  const float seconds = User().mBattleData.mTotalTime;

  CrashAndResume();
  EXPECT_NEAR(Battle().mTotalTime, seconds, 0.1f);
  EXPECT_EQ(Hero().GetCurHp(), 123);
  AwaitWave(3);
  // The coins for reaching this wave are in the snapshot already, so the replay must not add them
  // again. The next wave pays as usual, which shows that payments have not stopped altogether.
  EXPECT_EQ(Battle().mTreasureMoney, coins);
  SweepToWave(4);
  EXPECT_GT(Battle().mTreasureMoney, coins);
}

TEST_F(BattleEndTest, ASnapshotThatCannotBeTrustedIsDropped) {
  Allow("NoSuchSkill");
  // The snapshot shares its attribute table with the running hero, so a damage is done to a copy.
  const auto setAttribute = [](BattleData& run, AttributeType kind, float value) {
    auto table = std::make_shared<AttributeComponent>(*run.mBattlePlayerSaveData->mAttributeComponent);
    table->SetBaseAbilityByType(kind, value);
    run.mBattlePlayerSaveData->mAttributeComponent = table;
  };
  constexpr float kEndless = std::numeric_limits<float>::infinity();
  // Each entry spoils one thing in a snapshot that is otherwise sound, so that no check can hide
  // behind another: attributes that are not finite, levels and wave indices beyond either end,
  // skills that cannot be used, and talents, treasures or a hero without content.
  const std::function<void(BattleData&)> damages[] = {
      [&](BattleData& run) { setAttribute(run, AttributeType::Hp, -kEndless); },
      [&](BattleData& run) { setAttribute(run, AttributeType::Attack, std::numeric_limits<float>::quiet_NaN()); },
      [&](BattleData& run) { setAttribute(run, AttributeType::CurLevel, 1e9f); },
      [&](BattleData& run) { setAttribute(run, AttributeType::CurLevel, 0); },
      [](BattleData& run) { run.waveIndex = 10; },
      [](BattleData& run) { run.waveIndex = -1; },
      [](BattleData& run) { run.mBattlePlayerSaveData->AddSkill("../Skill/Skill_NormalAttack", 1); },
      [](BattleData& run) { run.mBattlePlayerSaveData->AddSkill("NoSuchSkill", 1); },
      [](BattleData& run) {
        run.mBattlePlayerSaveData->mBattleTalentDataList.push_back(std::make_shared<BattleTalentData>());
      },
      [](BattleData& run) { run.mBattlePlayerSaveData->mShopTreasureDataList.push_back(nullptr); },
      [](BattleData& run) { run.mBattlePlayerSaveData = nullptr; },
  };
  Fight(1);
  for (const auto& damage : damages) {
    // Every round needs a sound snapshot first; the round before ended in a new battle at its
    // first wave.
    SweepToWave(2);
    damage(User().mBattleData);
    // Loads the battle directly, without the question on the home screen, so the damaged snapshot
    // meets the battle's own check.
    Scenes::Load(Constant::BattleScene);
    Step();
    // No wave has begun, though the snapshot was taken in the second: the battle starts from the
    // beginning, and the snapshot is no longer marked as a fight to continue.
    EXPECT_EQ(Battle().mCurWave, 0);
    EXPECT_FALSE(User().mBattleData.mIsFighting);
    AwaitWave(1);
  }
}

TEST_F(BattleEndTest, ABattleGivenUpInItsIntroLeavesNothingBehindForTheNext) {
  Run("reach 3");
  EnterFight(*this, 3);
  // A weak pointer watches the hero without keeping it alive, so its expiry at home shows that
  // nothing holds on to the old battle.
  const std::weak_ptr<BattlePlayerObjectData> firstHero = Battle().mPlayerData;
  Battle().mScene->StartGuideEvent("FirstBattle");
  // Leaves the battle while the guide event is still under way, when it may hold objects or a
  // changed time scale.
  Wait(2.4f);
  Press("Pause");
  Await(Constant::BattlePauseDialog);
  Run("press Home\nwait 0.6\npress 确定");
  Await(Constant::GameOverDialog);
  EXPECT_EQ(Result().Get<int>("FinishWave"), 0);
  // With no wave finished there is nothing to double, so only the plain closing is offered.
  Run("expect no button DoubleCollectionBtn\npress CloseBtn\nuntil scene MainScene");
  EXPECT_TRUE(firstHero.expired());

  Fight(3);
  // The keys are counted from the start again and the time runs at its normal speed, so neither
  // was carried over from the abandoned battle.
  EXPECT_EQ(Hero().mUniqueKey, 1);
  EXPECT_EQ(Battle().TimeScale(), 1);
  EXPECT_TRUE(User().mBattleData.mIsFighting);
}

TEST_F(BattleEndTest, FinishedTasksStillWaitingForTheBannerWhenTheBattleEndsEachShowAtHome) {
  Fight(1);
  SweepUntil([] { return Battle().mIsGameFinish; });
  Await(Constant::GameOverDialog);
  // The chapter's quest has finished under the result, which holds the banners back, and so do two more.
  ShowFinishedEffectComponent& overlay = *ShowFinishedEffectComponent::Instance;
  overlay.ShowEffect2("击杀首领");
  overlay.ShowEffect2("收集宝物");
  Run("press TalentCloseBtn\nwait 0.6\npress TalentCloseBtn\nwait 0.6");
  Run("press OrdinaryCollectionBtn\nuntil scene MainScene");

  // Each line in turn, with the seconds that it was in view: the mask of the change of scene lies over the banner.
  std::vector<std::pair<std::string, float>> shown;
  const Node& banner = *overlay.GetNode()->FindDescendant("Banner");
  const Text& words = *overlay.GetNode()->GetComponentInChildren<Text>();
  for (int frame = 0; frame < 12 * 60; ++frame) {
    if (banner.IsActive() && !TransitionScene::Instance->IsCovering()) {
      // A line gets a new entry when it differs from the last one. One that came back later would
      // therefore appear twice and fail the comparison.
      if (shown.empty() || shown.back().first != words.text) shown.emplace_back(words.text, 0);
      // One step is a sixtieth of a second, so the 720 steps of the loop watch twelve seconds.
      shown.back().second += 1 / 60.0f;
    }
    Step();
  }
  // Two seconds clear of the mask is the least that a line must be on show to be read.
  const auto read = [](const char* line) { return testing::Pair(line, testing::Ge(2)); };
  EXPECT_THAT(shown,
              testing::ElementsAre(read("完成主线：通关第1章"), read("完成任务：击杀首领"), read("完成任务：收集宝物")));
  EXPECT_THAT(overlay.Waiting(), testing::IsEmpty());
}

TEST_F(BattleEndTest, ALevelsTalentChoiceLeftOpenIsOfferedAgainWhenTheRunResumes) {
  Fight(2);
  SweepToWave(2);
  const struct {
    const char* how;
    std::function<void()> leaveAndResume;
  } leaves[] = {
      {"quitting",
       [this] {
         Run("quit");
         StartAndResume();
       }},
      {"a kill after a save", [this] { CrashAndResume(); }},
  };
  for (const auto& [how, leaveAndResume] : leaves) {
    SCOPED_TRACE(how);
    // A low need for experience brings the next level within easy reach.
    Set(Hero(), AttributeType::MaxExp, 10);
    Run("levelup\nuntil button Card1");
    const int level = ToInt(Hero().Attribute(AttributeType::CurLevel));
    const auto offers = Offers();
    const size_t owned = Hero().mBattleTalentDataList.size();

    leaveAndResume();
    AwaitIntro();
    ASSERT_TRUE(IsOpen(Constant::SelectTalentDialog)) << "no choice is offered once the intro is over";
    // The level was already gained before leaving, so offering the choice again must not raise it
    // once more.
    EXPECT_EQ(ToInt(Hero().Attribute(AttributeType::CurLevel)), level);
    EXPECT_EQ(Offers(), offers);
    // The parameter marks the choice as one that a level brought, and the resumed dialog has to
    // carry it as well.
    EXPECT_TRUE(DialogManager::Instance->FindDialog(Constant::SelectTalentDialog)->parameters.Has("IsLevelUp"));
    Run(fmt::format("until button Card1\npress Card1\nuntil no dialog {}", Constant::SelectTalentDialog));
    // Exactly one talent is added, so the kept choice is neither lost nor granted twice.
    EXPECT_EQ(Hero().mBattleTalentDataList.size(), owned + 1);
  }

  // A choice that was made is not offered again.
  CrashAndResume();
  Run("until wave 2\nwait 3");
  EXPECT_FALSE(IsOpen(Constant::SelectTalentDialog));
}

// The cards that a free refresh drew are kept for the resumed run, and so is the refresh they cost: leaving and
// resuming must not give it back, again and again.
TEST_F(BattleEndTest, AFreeRefreshSpentOnAnOpenChoiceStaysSpentWhenTheRunResumes) {
  Fight(2);
  SweepToWave(2);
  Set(Hero(), AttributeType::MaxExp, 10);
  Run("levelup\nuntil button Card1\nwait 1\npress Refresh\nwait 1.5");
  const int left = Battle().mFreeRefreshTalentNum;
  // Makes sure that the refresh was really paid for, or the comparison after the resume would hold
  // without showing anything.
  ASSERT_EQ(left, BattleConfigData::Instance->mFreeRefreshTalentNum - 1);
  // Read after the refresh, so these are the newly drawn cards and not the first ones.
  const auto offers = Offers();

  Run("quit");
  StartAndResume();
  AwaitIntro();
  ASSERT_TRUE(IsOpen(Constant::SelectTalentDialog)) << "no choice is offered once the intro is over";
  EXPECT_EQ(Offers(), offers);
  EXPECT_EQ(Battle().mFreeRefreshTalentNum, left);
}

TEST_F(BattleEndTest, ADialogLeftOpenUnderTheResultClosesOnTheWayHome) {
  Fight(3);
  Press("AutoFight");
  Await(Constant::AutoFightDialog);
  // Ends the battle directly, because the open dialog holds it and nothing could fell the hero.
  Battle().BattleFailed();
  Await(Constant::GameOverDialog);
  Run("press CloseBtn\nuntil scene MainScene\nwait 0.6");
  EXPECT_FALSE(IsOpen(Constant::AutoFightDialog));
}

TEST_F(BattleEndTest, AHeroResumedWithoutHpFallsOnceTheIntroIsOver) {
  Fight(1);
  Fall(Constant::BattleFailDialog);
  // The revive was offered but not taken, so the snapshot has a hero without HP and the offer
  // still unspent. The resumed battle has to notice the fall by itself and offer it again.
  CrashAndResume();
  Await(Constant::BattleFailDialog);
  WatchAdvert("Rebirth");
  Tap({540, 900});
  AwaitWave(1);
  // After the revive nothing of the interrupted intro or the fall may linger: the hero can be hit,
  // the camera is back at its size and the pause button is there.
  EXPECT_TRUE(Hero().IsEnableAttacked());
  EXPECT_TRUE(Battle().mScene->mCamera->IsAtDefaultSize());
  Run("expect button Pause");
}

TEST_F(BattleEndTest, TheDarkBladesSuitOnlyTwinKnivesAndAreWornAgainAfterAResume) {
  // Goes through the current scene at each call, since the resume builds a new one with another
  // skeleton.
  const auto skin = [] { return Battle().mScene->mPlayerUnit->mObj->GetComponentInChildren<Skeleton>()->initialSkin; };
  Fight(3);
  Hero().GetOneTreasure(MakeTreasure(kDarkBladesId));
  EXPECT_NE(skin(), "zhuangbei_wuqi_shuang_6");

  // Changes the hero in the player's data while the battle runs. The running view is left alone,
  // and the resumed run is built with the new hero and the treasure kept in the snapshot.
  User().OnWarRoleInfo()->ID = "role103";
  Battle().SaveBattleInfo();
  CrashAndResume();
  EXPECT_EQ(skin(), "zhuangbei_wuqi_shuang_6");
}

}  // namespace
