// The course of a battle: the intro, one wave after another, and the ways in which it ends.

#include "battle/flow/BattleManager.h"
#include "battle/flow/BattleWaveData.h"
#include "battle/flow/RunningManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/Constant.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "guide/GuideManager.h"
#include "model/api/ChapterApi.h"
#include "model/api/TowerApi.h"
#include "model/rewards/ShowRewardComponent.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/DialogManager.h"
#include "util/Utils.h"

namespace {

constexpr float kIntroCameraSize = 4;
constexpr float kCloseupSeconds = 0.5f;
constexpr float kIntroStepSeconds = 1;
constexpr float kSecondsBetweenWaves = 1.5f;

}  // namespace

// The close-up camera size and the hidden bars set here stay until UpdateBattleStart leaves the
// Greeting step.
void BattleManager::InitBattleStart() {
  mBattleState = BattleState::BATTLE_START;
  mBattleStartState = IntroStep::Closeup;
  mBattleStartTimer = 0;
  mScene->mHud->HideBars();
  mScene->mCamera->ChangeCameraScaleSizeWithoutAnim(kIntroCameraSize);
}

// Each step waits first and acts when its time is up: the hero talks after 0.5 s, the bars and
// camera return 1 s later, and the battle opens 1 s after that, about 2.5 s in all. The timer
// restarts from zero, so one call advances at most one step, however large dt is.
void BattleManager::UpdateBattleStart(float dt) {
  mBattleStartTimer += dt;
  if (mBattleStartTimer < (mBattleStartState == IntroStep::Closeup ? kCloseupSeconds : kIntroStepSeconds)) return;
  mBattleStartTimer = 0;

  switch (mBattleStartState) {
    case IntroStep::Closeup:
      // A role without a table row skips its line, but the intro still moves on.
      if (const Static_Role_t* role = StaticRole::GetRole(mPlayerData->mBattleRoleInfo->roleID)) {
        mScene->mPlayerUnit->Talk(role->BattleDialogue, 0);
      }
      mBattleStartState = IntroStep::Greeting;
      break;
    case IntroStep::Greeting:
      mScene->mHud->ShowBars();
      mScene->ResumeCameraScaleSize();
      mBattleStartState = IntroStep::PullBack;
      break;
    case IntroStep::PullBack:
      // Over is set before finishing because a guided battle leaves mBattleState alone in
      // FinishBattleStart; further updates then land on Over and do nothing.
      mBattleStartState = IntroStep::Over;
      FinishBattleStart();
      break;
    case IntroStep::Over:
      break;
  }
}

void BattleManager::FinishBattleStart() {
  if (mIsGuide) {
    GuideManager::Instance->FinishedCommand(GuideCommand::StartBattle);
  } else {
    mBattleState = BattleState::COMMON;
    if (mIsContinueBattleWave) OfferKeptLevelChoice();
  }
}

// A line attack halts both the countdown and the waves. Otherwise a finished wave starts a 1.5 s
// wait, during which the waves get no updates, and FinishWave then decides between the next wave
// and the result.
void BattleManager::BattleProcessUpdate(float dt) {
  if (mBattleState == BattleState::LINE_ATTACK) return;
  if (mIsWaitNextWave) {
    mWaitNextTimer -= dt;
    if (mWaitNextTimer > 0) return;
    mIsWaitNextWave = false;
    if (IsOpenTreasureSystem()) mScene->mHud->StartTreasureShopAnim();
    // Reported before FinishWave, because StartNextWave raises mCurWave and the finished wave's
    // number would be lost.
    ApiHelper::UpdateFightChapterMonstoerWave(mCurWave);
    FinishWave();
    return;
  }

  if (IsNeedStartNextWave()) {
    // The orb of the tutorial's first wave has to stay where the lesson points.
    if (!IsTutorial() || mCurWave != 1) RecoverAllReward();
    // While this flag is set, the branch above returns early, so the wave's end is not detected
    // again and the countdown is not restarted.
    mIsWaitNextWave = true;
    mWaitNextTimer = kSecondsBetweenWaves;
  }
  for (const auto& wave : mBattleWaveDataList) wave->BattleUpdate(dt);
}

// A continued run, or one with no current wave, asks for a wave at once. A boss wave or a drawing
// in progress holds the battle where it is. Any other wave ends when its time is up, even with
// enemies left, or earlier once it has executed everything and no enemy remains.
bool BattleManager::IsNeedStartNextWave() const {
  const BattleWaveData* wave = GetCurWaveData();
  if (mIsContinueBattleWave || !wave) return true;
  if (wave->IsBoss() || mBattleState == BattleState::DRAW) return false;
  return wave->IsReachMaxDurationTime() || (wave->IsAllExecuteFinish() && GetBattleEnemyNum() == 0);
}

void BattleManager::FinishWave() {
  // The result may already have been opened during the wait between waves.
  if (mIsGameFinish) return;
  if (mCurWave >= mMaxWave) {
    GameFinish();
  } else {
    StartNextWave();
  }
}

void BattleManager::RecordTowerFloor() const {
  const BattleWaveData* wave = GetCurWaveData();
  if (CurBattleMode == ChapterLevelType::ClimbTower && wave) {
    ApiHelper::UpdateClimbTowerWaveIndex(wave->mChapterId, wave->mSecondWaveId);
  }
}

// Without data for the next wave it returns before changing anything. The tower floor is recorded
// while mCurWave still names the wave just completed, so this call must stay ahead of the
// increment.
void BattleManager::StartNextWave() {
  BattleWaveData* wave = GetWaveDataById(mCurWave + 1);
  if (!wave) return;
  RecordTowerFloor();
  mPlayerData->RecoveryHpAtWaveStart();
  ++mCurWave;
  if (IsTutorial()) StartTutorialWave();

  wave->WaveStart();
  if (wave->IsBoss()) {
    mScene->StartBossAppear();
    mBattleState = BattleState::BOSS_APPEAR;
  }
  const RunningManager& run = *RunningManager::Instance;
  DataAnalyticsManager::Instance->BattleWave(run.CurFightChapterID, mCurWave, ToInt(mTotalTime),
                                             mPlayerData->mBattleRoleInfo->roleID, run.CurFightPower);
  // A continued run already holds this wave's coins and snapshot.
  if (!std::exchange(mIsContinueBattleWave, false)) AnnounceWave(*wave);
}

// Saving comes last so that the snapshot is taken after the wave's coins have been added.
void BattleManager::AnnounceWave(const BattleWaveData& wave) {
  mCurWaveAlreadyKillEnemyNum = 0;
  if (IsOpenTreasureSystem()) {
    const int coins = GetWaveStartTreasureMoney();
    ChangeTreasureMoney(coins);
    // The display is optional; the money has been credited either way.
    if (ShowRewardComponent::Instance) {
      ShowRewardComponent::Instance->ShowGetTreasureNumber(coins);
      ShowRewardComponent::Instance->ShowTreasureGet(coins);
    }
  }
  NotifyGuideNext();
  if (!wave.IsBoss()) BattleShowInfoManager::Instance->ShowWaveMsg(std::to_string(mCurWave));
  SaveBattleInfo();
}

bool BattleManager::IsOpenTreasureSystem() const { return GameFunction::IsUIOpen(UIName::Treasure, false); }

// Waves count from 1 and the list from 0: with coins 10, 15, 20 and a bonus of 5, wave 2 reads
// index 1 and yields 20. A wave beyond the list is logged and earns the bonus alone.
int BattleManager::GetWaveStartTreasureMoney() const {
  const int bonus = ToInt(mPlayerData->Attribute(AttributeType::TreasureWaveStartAddMoney));
  const auto coins = Utils::ParseList<int>(Chapter().WaveTreasureCoinsNum);
  const int number = WaveInChapter();
  if (number <= Count(coins)) return coins[number - 1] + bonus;
  Log::Error("Chapter {} lists no coins for wave {}", mCurSelectChapter, number);
  return bonus;
}

// A wave in progress does not count: during wave 5 the answer is 4. Before a continued run starts
// its wave, mCurWave is still the last completed one and is returned as it is.
int BattleManager::CompletedWaves() const {
  const bool hasWaveStarted = mCurWave > 0 && !mIsContinueBattleWave;
  return hasWaveStarted ? mCurWave - 1 : mCurWave;
}

// The fail dialog appears only while no rebirth has been used; after one, the next defeat goes
// straight to the result.
void BattleManager::GameOver() {
  mIsGameOver = true;
  Pause();
  if (mAlreadyRebirthNum != 0) {
    BattleFailed();
  } else {
    DialogManager::Instance->CreateDialog(Constant::BattleFailDialog);
  }
}

void BattleManager::BattleRebirth() {
  ++mAlreadyRebirthNum;
  mPlayerData->ReBirth();
  mIsGameOver = false;
  // A boss that fell or began to enter while the hero faded has to finish its sequence.
  if (!IsBossSequence()) {
    mBattleState = BattleState::COMMON;
    SetAllUnitCancelStaticState();
  }
  SaveBattleInfo();
}

void BattleManager::GameFinish() {
  // StartNextWave records each floor as it is left, so the last one has to be recorded here. The
  // flag is tested first because OpenResult sets it.
  if (!mIsGameFinish) RecordTowerFloor();
  OpenResult(true, mCurWave);
}

void BattleManager::BattleFailed() { OpenResult(false, CompletedWaves()); }

void BattleManager::OpenResult(bool isWin, int finishedWaves) {
  // The first result stands: a later win or defeat finds the flag set and opens no second dialog.
  if (std::exchange(mIsGameFinish, true)) return;
  if (mBattleState == BattleState::DRAW) mScene->AbandonDrawing();
  // The local copy lets the callback capture the scene pointer instead of this manager.
  BattleScene* scene = mScene;
  DialogManager::Instance->CreateDialog(Constant::GameOverDialog,
                                        {{"IsWin", isWin},
                                         {"CallBack", Action(scene->Guard([scene] { scene->FinishSettlement(); }))},
                                         {"FinishWave", finishedWaves},
                                         {"BattleTime", mTotalTime}});
}
