// The manager's life, its frame, its time scale and the states of a line.

#include "battle/flow/BattleManager.h"

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/RunningManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/tables/ChapterTables.h"
#include "skills/executions/BattleExecution.h"
#include "ui/AudioManager.h"

namespace {

constexpr float kDrawingTimeScale = 0.1f;
constexpr float kAutoFightRate = 1.2f;
constexpr int kRewardBoxKinds = 3;

}  // namespace

void BattleManager::Init() {
  mIsInitFinish = false;
  mCurSelectChapter = RunningManager::Instance->CurFightChapterID;
  CurBattleMode = RunningManager::Instance->CurChapterLevelType;
  if (!StaticChapter::GetChapter(mCurSelectChapter)) Log::Error("There is no chapter {}", mCurSelectChapter);

  ClearObjects();
  const float lastUpgradeOffer = mShowStartTime;
  ResetRun();
  ResetGuide();
  InitBattleProcessData();
  TakeOverSavedRun();
  // A continued run goes on with its clock, and so with the offer's cooling time. A time beyond its clock is another
  // battle's.
  if (mIsContinueBattleWave && lastUpgradeOffer <= mTotalTime) mShowStartTime = lastUpgradeOffer;
  if (!mIsContinueBattleWave) DropLevelChoice();
  InitBattleStart();
  mIsInitFinish = true;
}

void BattleManager::ResetRun() {
  mTimeScale = 1;
  mIsPause = false;
  mIsNeedResume = false;
  mIsHeld = false;
  mIsGameOver = false;
  mIsGameFinish = false;
  mWaitAutoDrawTime = 0;
  CloseAutoFight();

  mTotalTime = 0;
  mShowStartTime = 0;
  mAlreadyRebirthNum = 0;
  mIsContinueBattleWave = false;
  mIsWaitNextWave = false;
  mWaitNextTimer = 0;
  mCurWaveAlreadyKillEnemyNum = 0;
  mRewardMsg.assign(kRewardBoxKinds, 0);
  mDpsParameters.clear();
  mLineMsg.clear();

  mTreasureMoney = 0;
  mAlreadyBuyTreasureNum = 0;
  mFreeRefreshTalentNum = BattleConfigData::Instance->mFreeRefreshTalentNum;
  mAlreadyAppearMysticalTreasure.clear();
}

void BattleManager::Leave() {
  mIsInitFinish = false;
  mScene = nullptr;
  ClearObjects();
}

const Static_Chapter_t& BattleManager::Chapter() const {
  static const Static_Chapter_t kMissing{};
  const Static_Chapter_t* row = StaticChapter::GetChapter(mCurSelectChapter);
  return row ? *row : kMissing;
}

void BattleManager::BattleUpdate(float dt) {
  if (!mIsInitFinish) return;
  if (mBattleState == BattleState::BATTLE_START) {
    UpdateBattleStart(dt);
    return;
  }
  // After the intro: a hero that is resumed without HP falls in it, and a revive there would cut it short.
  const BattleBaseObjectUnit* heroView = mPlayerData->mBattleBaseObjectUnit;
  if (heroView && heroView->mNeedDestroy && !mIsGameOver && !mIsGameFinish) GameOver();

  if (mIsGuide) {
    UpdateGuideWaits(dt);
  } else if (!mIsGameFinish && !mIsGameOver) {
    // The frame that notices the fall still has its step: the waves wait for the hero's revive or defeat.
    BattleProcessUpdate(dt);
  }
  UpdateBattlefieldExecutionList(dt);
  UpdateObjects(dt);
}

void BattleManager::UpdateBattlefieldExecutionList(float dt) {
  for (size_t i = 0; i < mBattlefieldExecutionList.size(); ++i) mBattlefieldExecutionList[i]->BattleUpdate(dt);
}

void BattleManager::Pause() {
  if (mIsHeld) {
    if (mIsPausedBeneath) mIsNeedResume = false;
    mIsPausedBeneath = true;
    return;
  }
  if (mIsPause) {
    mIsNeedResume = false;
    return;
  }
  // What pauses the battle takes the finger: a drawing ends here, or its slow motion would outlast the pause.
  if (mBattleState == BattleState::DRAW && mScene) mScene->AbandonDrawing();
  mPauseTimeScale = mTimeScale;
  mTimeScale = 0;
  mIsPause = true;
}

void BattleManager::Resume() {
  if (mIsHeld) {
    mIsPausedBeneath = false;
    return;
  }
  if (!mIsPause) return;
  mIsPause = false;
  mTimeScale = mPauseTimeScale;
}

void BattleManager::ResumeIfWaiting() {
  if (!mIsHeld && std::exchange(mIsNeedResume, false)) Resume();
}

void BattleManager::Hold() {
  if (mIsHeld) return;
  mIsPausedBeneath = mIsPause;
  // A second pause would cancel a resume that waits for the next touch.
  if (!mIsPause) Pause();
  mIsHeld = true;
}

void BattleManager::Release() {
  if (!std::exchange(mIsHeld, false)) return;
  if (!mIsPausedBeneath) Resume();
}

void BattleManager::SetBaseTimeScale(float scale) { (mIsPause ? mPauseTimeScale : mTimeScale) = scale; }

void BattleManager::OpenAutoFight() {
  mIsAutoFight = true;
  mWaitAutoDrawTime = 0;
  mBattleTimeRate = kAutoFightRate;
}

void BattleManager::CloseAutoFight() {
  mIsAutoFight = false;
  mBattleTimeRate = 1;
}

bool BattleManager::CanDrawLineExceptMp() const {
  if (mIsPause || mIsGameFinish) return false;
  if (!mIsGuide) return mBattleState == BattleState::COMMON;
  return mIsGuideDrawLine && (mBattleState == BattleState::COMMON || mBattleState == BattleState::BATTLE_START);
}

bool BattleManager::CanDrawLine() const {
  return CanDrawLineExceptMp() && mPlayerData->isHaveMpToStartDrawLine() && mPlayerData->GetCurHp() > 0;
}

void BattleManager::StartDrawLine() {
  if (mBattleState == BattleState::DRAW || mBattleState == BattleState::LINE_ATTACK) return;
  mPlayerData->ConsumeStartDrawLineMp();
  mBattleState = BattleState::DRAW;
  SetBaseTimeScale(kDrawingTimeScale);
}

void BattleManager::FinishDrawLine() {
  if (mBattleState == BattleState::DRAW) StartLineAttack();
}

void BattleManager::StartLineAttack() {
  AudioManager::Instance->PlaySound("Sound/badao");
  mBattleState = BattleState::LINE_ATTACK;
  SetTargetCampUnitEnterStaticStateExceptPlayer(BattleObjectCampType::ENEMY);
  SetBaseTimeScale(1);
  mPlayerData->StartLineAttack();
}

void BattleManager::CancelLineAttack() {
  mBattleState = BattleState::COMMON;
  SetBaseTimeScale(1);
}

void BattleManager::FinishLineAttack() {
  if (!IsBossSequence()) mBattleState = BattleState::COMMON;
  SetAllUnitCancelStaticState();
  ReportLineToGuide();
  mWaitAutoDrawTime = 0;
}

// A line that led out of the hero's area would hold the hero at its edge for good.
void BattleManager::AddLineMsg(Vec2 point) { mLineMsg.emplace_back(mScene ? mScene->ClampToHeroArea(point) : point, 0); }

void BattleManager::AddDpsParameter(const std::string& name, int num) {
  if (name.empty()) return;
  int& total = mDpsParameters[name];
  total = ToInt(static_cast<double>(total) + num);
}
