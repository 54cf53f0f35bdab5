// The start of a battle, its frame, and its end.

#include "battle/scene/BattleScene.h"

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/CurrentBattle.h"
#include "battle/flow/RunningManager.h"
#include "battle/objects/Spawning.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleTutorial.h"
#include "battle/scene/Battlefield.h"
#include "battle/scene/BossStage.h"
#include "battle/scene/HeroGauges.h"
#include "battle/scene/LineInput.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/Constant.h"
#include "data/tables/ChapterTables.h"
#include "guide/GuideManager.h"
#include "guide/SpeechPlacement.h"
#include "model/api/ChapterApi.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"
#include "ui/DialogManager.h"
#include "ui/SceneChange.h"
#include "ui/overlays/TransitionScene.h"

namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kChangeRoleFlashScale = 2;
/// How far the hero's figure rises above the point where it stands, in world units.
constexpr float kHeroFigureHeight = 2.8f;

}  // namespace

void BattleScene::Describe(Schema<BattleScene>& s) {
  s.Field("mCamera", &BattleScene::mCamera);
  s.Field("mBattlefield", &BattleScene::mBattlefield);
  s.Field("mHud", &BattleScene::mHud);
  s.Field("mTutorial", &BattleScene::mTutorial);
  s.Field("mLineInput", &BattleScene::mLineInput);
  s.Field("mBossStage", &BattleScene::mBossStage);
  s.Field("mBattleRootObject", &BattleScene::mBattleRootObject);
  s.Field("mStaticTime", &BattleScene::mStaticTime);
  s.Action("OnClick", &BattleScene::OnClick);
  s.Action("Pause", &BattleScene::Pause);
  s.Action("Resume", &BattleScene::Resume);
  s.Action("StartGuideEvent", &BattleScene::StartGuideEvent);
  s.Action("EndGuideEvent", &BattleScene::EndGuideEvent);
}

void BattleScene::OnStart() {
  GuideManager::Instance->TriggerCommand(GuideCommand::EnterBattle);
  mBounds = mBattlefield->Bounds();
  mHeroArea = mBounds;
  Battle().mScene = this;
  Battle().Init();
  InitBattle();

  mBattlefield->ShowMap(Battle().Chapter().MapBackground);
  AudioManager::Instance->PlayBgMusic("Sound/BattleBgm", true, kMusicVolume);
  RefreshAutoFightPaint();
  mIsInitFinish = true;
  RunningManager::Instance->IsActiveGuide = true;
  SpeechSubjects::Set(*this, [this] { return FightersOnScreen(); });
}

void BattleScene::InitBattle() {
  Battle().InitPlayer();
  CreateHeroView();
  mHud->mHeroGauges->Init(*Battle().mPlayerData);
  FillPools();
  DecodeLooksAhead();
  TransitionScene::Instance->DoMaskOut();
}

void BattleScene::OnDestroy() {
  mPlayerUnit = nullptr;
  mBattleUnitList.clear();
  if (BattleManager::Instance.Exists() && Battle().mScene == this) Battle().Leave();
}

// The touch may end unseen while the window is away, and a player who comes back has let go of the line in any case.
void BattleScene::OnFocus(bool hasFocus) {
  if (!hasFocus && mIsInitFinish) AbandonDrawing();
}

void BattleScene::OnUpdate() {
  if (!mIsInitFinish) return;
  UpdateHeroArea();
  UpdateClock(Clock::DeltaTime());
  const float step = Clock::DeltaTime() * Battle().TimeScale();
  BattleStep(step);
  if (Battle().mIsAutoFight) {
    mLineInput->UpdateDrawLineAuto(step);
  } else {
    mLineInput->UpdateDrawLineControll(step);
  }
}

// Each frame, for the bars find their place only once the layout has taken in the safe area.
void BattleScene::UpdateHeroArea() {
  const float top = mCamera->WorldHeightAtLimit(mHud->TopBarEdge(), false) - kHeroFigureHeight;
  const float bottom = mCamera->WorldHeightAtLimit(mHud->BottomBarEdge(), true);
  mHeroArea = mBounds;
  mHeroArea.max.y = std::clamp(top, mBounds.min.y, mBounds.max.y);
  mHeroArea.min.y = std::clamp(bottom, mBounds.min.y, mHeroArea.max.y);
}

void BattleScene::UpdateClock(float dt) {
  if (Battle().TimeScale() == 0 || Battle().mIsGameFinish) return;
  Battle().mTotalTime += dt;
  if (!Battle().mIsAutoFight) return;
  if (UserModel::Instance->mFightAutoTime > 0) {
    ApiHelper::UpdateFightAutoTime(-dt);
    mHud->RefreshAutoFightTimePaint();
  } else {
    EndAutoFight();
  }
}

void BattleScene::EndAutoFight() {
  Battle().CloseAutoFight();
  DialogManager::Instance->ShowTip("自动战斗时间结束！");
  UserModel::Instance->mFightAutoTime = 0;
  ApiHelper::UpdateIsOpenAutoFight(false);
  RefreshAutoFightPaint();
  OpenAutoFightDialog();
}

void BattleScene::BattleStep(float step) {
  mBossStage->BattleUpdate(step);
  if (mStaticTime > 0) {
    mStaticTime = std::max(mStaticTime - step, 0.f);
    return;
  }
  // Before the model, which may pause: the step still belongs to the scale that it was made with.
  mBattlefield->UpdateDrawLineBackgroundAnim(Battle().Unscaled(step));
  mHud->BattleUpdate(step);
  Battle().BattleUpdate(step);
  UpdateViews(step);
  mCamera->BattleUpdate(step);
  mTutorial->BattleUpdate(step);
}

void BattleScene::StartShake(float shakeTime, float shakeStrength) { mCamera->StartShake(shakeTime, shakeStrength); }

void BattleScene::StartStatic() {
  Battle().mPlayerData->mStaticTime = BattleConfigData::Instance->mLineAttackStaticTime;
}

void BattleScene::ChangeCameraScaleSize(float targetSize) { mCamera->ChangeCameraScaleSize(targetSize); }

void BattleScene::ResumeCameraScaleSize() { mCamera->ResumeCameraScaleSize(); }

void BattleScene::Pause() { Battle().Pause(); }

void BattleScene::Resume() { Battle().Resume(); }

void BattleScene::StartBossAppear() { mBossStage->StartBossAppear(); }

void BattleScene::StartBossDead() { mBossStage->StartBossDead(); }

void BattleScene::CancelLineAttack() {
  mLineInput->Wipe();
  Battle().ClearLineMsg();
}

void BattleScene::AbandonDrawing() {
  if (Battle().mBattleState != BattleState::DRAW) return;
  Battle().CancelLineAttack();
  CancelLineAttack();
}

void BattleScene::ChangeRole() {
  BattlePlayerObjectData& hero = *Battle().mPlayerData;
  ChangeHeroModel("role102");
  hero.AddChangeRoleEffect();
  ShowEffect("Flash",
             {.position = hero.Pos(), .scale = kChangeRoleFlashScale, .layer = BattleObjectHierarchyType::TOP_LAYER});
}

void BattleScene::FinishSettlement() {
  // The tutorial's retreat comes here without a result, and nothing may happen on the way out. Whatever the battle
  // still had open under the result, such as the auto fight, has no battle to act on at home.
  Battle().mIsGameFinish = true;
  Resume();
  LeaveForScene(Constant::MainScene);
}

void BattleScene::RefreshAutoFightPaint() { mHud->RefreshAutoFightPaint(); }

void BattleScene::StartGetExpAnim() { mHud->mHeroGauges->StartGetExpAnim(); }

void BattleScene::EndTreasureShopAnim() { mHud->EndTreasureShopAnim(); }

void BattleScene::StartGuideEvent(const std::string& guideID) { mTutorial->StartGuideEvent(guideID); }

void BattleScene::EndGuideEvent(const std::string& guideID) { mTutorial->EndGuideEvent(guideID); }
