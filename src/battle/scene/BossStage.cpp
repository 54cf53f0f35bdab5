/*
 * Runs a boss's entrance and its death as two chains of phases. StartBossAppear and StartBossDead
 * put their chain at its first phase, but the battle's own state decides which chain BattleUpdate
 * advances. Enter clears the timer they share, so each wait counts from the start of its phase,
 * and one update leaves at most one phase. Both chains finish through ResumeFight, which lifts the
 * hiding and the freeze and sets the state back to COMMON.
 */
#include "battle/scene/BossStage.h"

#include "battle/flow/CurrentBattle.h"
#include "battle/flow/BattleWaveData.h"
#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleHud.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/scene/Battlefield.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "engine/widgets/Group.h"
#include "engine/widgets/Text.h"
#include "ui/AudioManager.h"

namespace {

/// Any time at all: a sequence does not begin during a pause.
constexpr float kMoment = 0.00001f;
constexpr float kBeatSeconds = 1;
constexpr float kLongBeatSeconds = 2;
constexpr float kBarsAway = 1000;
constexpr float kBarsSeconds = 0.5f;
constexpr float kNameDelay = 0.2f;
constexpr float kCloseupSize = 6;
const Vec2 kHeroPlace{0, -5};

// Needs mBossData to be set. The entrance calls this only once SummonBoss has stored the new boss
// there.
BattleUnitObjectData& Boss() { return *Battle().mBossData; }

}  // namespace

void BossStage::Describe(Schema<BossStage>& s) {
  s.Field("mBossShowDownObject", &BossStage::mBossShowDownObject);
  s.Field("mBossShowUpObject", &BossStage::mBossShowUpObject);
  s.Field("mHudGroup", &BossStage::mHudGroup);
  s.Field("mBossNameGroup", &BossStage::mBossNameGroup);
  s.Field("mTextBossTitle", &BossStage::mTextBossTitle);
  s.Field("mTextBossName", &BossStage::mTextBossName);
}

void BossStage::StartBossAppear() {
  Scene().AbandonDrawing();
  Enter(Entrance::Wait);
}

void BossStage::StartBossDead() {
  Scene().AbandonDrawing();
  Scene().mPlayerUnit->Hide();
  Enter(Death::Wait);
}

void BossStage::Enter(Entrance phase) {
  mBossAppearState = phase;
  mTimer = 0;
}

void BossStage::Enter(Death phase) {
  mBossDeadState = phase;
  mTimer = 0;
}

void BossStage::BattleUpdate(float step) {
  if (!Battle().IsBossSequence()) return;
  mTimer += step;
  if (Battle().mBattleState == BattleState::BOSS_APPEAR) {
    UpdateEntrance();
  } else {
    UpdateDeath();
  }
}

void BossStage::UpdateEntrance() {
  switch (mBossAppearState) {
    case Entrance::Wait:
      if (mTimer >= kMoment) Enter(Entrance::CameraMove);
      return;
    case Entrance::CameraMove:
      // There is no time limit here, unlike in the death: the boss is not summoned until the
      // camera has reached the origin.
      if (Scene().mCamera->Position() != Vec2(0, 0)) return;
      Battle().HideAllUnit(nullptr);
      return Enter(Entrance::Summon);
    case Entrance::Summon:
      return SummonBoss();
    case Entrance::BarsClose:
      // The bars need half of this second, so they are shut before the boss sets out. The name
      // then fades in from 0.2 to 1.2 seconds into its walk.
      if (mTimer < kBeatSeconds) return;
      Tweens::Fade(mBossNameGroup, 1, kBeatSeconds).SetDelay(kNameDelay);
      Boss().mBattleBaseObjectUnit->StartComing();
      return Enter(Entrance::Coming);
    case Entrance::Coming:
      // The boss's own flag ends this phase, not the timer, so the walk may take as long as it
      // needs.
      if (!Boss().mIsComing) Enter(Entrance::BarsOpen);
      return;
    case Entrance::BarsOpen:
      OpenBars();
      Scene().mHud->ShowBossData();
      return Enter(Entrance::Fight);
    case Entrance::Fight:
      // Reached one update after OpenBars, so the boss becomes vulnerable and the fight goes on
      // while the bars are still sliding away.
      Boss().mIsInvincible = false;
      return ResumeFight();
  }
}

void BossStage::SummonBoss() {
  const BattleViewPtr view = Battle().GetCurWaveData()->CreateBoss();
  // No bars have closed and the HUD has not faded yet, so ResumeFight is all it takes to undo the
  // entrance. It precedes FinishWave for the same reason as at the end of UpdateDeath.
  if (!view) {
    Log::Error("Boss wave {} has no boss and is passed over", Battle().mCurWave);
    ResumeFight();
    Battle().FinishWave();
    return;
  }
  Battle().mPlayerData->SetPosWithOutZ(kHeroPlace);
  view->Hide();
  view->WaitComing();
  // Must come before the first use of Boss() below, which would otherwise reach whatever mBossData
  // held before.
  Battle().mBossData = view->mBaseObjectData->AsFighter()->SharedFighter();
  Boss().mIsBoss = true;
  Boss().mIsInvincible = true;
  Battle().SetAllUnitEnterStaticExceptTarget(&Boss());

  CloseBars();
  mTextBossTitle->text = Boss().mUnitTitle;
  mTextBossName->text = Boss().mUnitName;
  Enter(Entrance::BarsClose);
}

void BossStage::UpdateDeath() {
  switch (mBossDeadState) {
    case Death::Wait:
      if (mTimer < kMoment) return;
      Scene().mBattlefield->SetNegative(true);
      Battle().SetAllUnitEnterStaticExceptTarget(&Boss());
      return Enter(Death::CameraMove);
    case Death::CameraMove:
      // Whichever comes first: the camera arrives at the boss, or one second has passed. A camera
      // that cannot get there therefore does not hold up the sequence.
      if (Scene().mCamera->Position() != Boss().Pos() && mTimer < kBeatSeconds) return;
      Battle().HideAllUnit(&Boss());
      return Enter(Death::BarsClose);
    case Death::BarsClose:
      CloseBars();
      return Enter(Death::Frozen);
    case Death::Frozen:
      // Counted from the start of the closing, so the picture stands still for about half a second
      // behind shut bars before the sound and the banner.
      if (mTimer < kBeatSeconds) return;
      AudioManager::Instance->PlaySound("Sound/bosszhan");
      BattleShowInfoManager::Instance->AppearKillPaintName();
      return Enter(Death::Banner);
    case Death::Banner:
      if (mTimer < kBeatSeconds) return;
      // Without a view there is no animation to play, yet the phases go on, since the next one
      // waits on the timer alone.
      if (Boss().mBattleBaseObjectUnit) Boss().mBattleBaseObjectUnit->StartBossDeadAnim();
      return Enter(Death::Fading);
    case Death::Fading:
      if (mTimer < kLongBeatSeconds) return;
      // Two seconds after the death animation starts, the loot falls where the boss stood, and the
      // hero hidden by StartBossDead comes back.
      Battle().EnemyDrop(EnemyBaseType::Boss, Boss().Pos());
      Scene().mPlayerUnit->Display();
      return Enter(Death::Restore);
    case Death::Restore:
      Scene().mBattlefield->SetNegative(false);
      OpenBars();
      Scene().mHud->HideBossData();
      return Enter(Death::BarsOpen);
    case Death::BarsOpen:
      // Waits for the tween that OpenBars has just stored, so the two seconds of the next phase
      // begin with the bars fully away.
      if (!mBarsMove.IsActive()) Enter(Death::Collect);
      return;
    case Death::Collect:
      // Leaves the drops lying in open view for two seconds before they are gathered.
      if (mTimer < kLongBeatSeconds) return;
      Battle().RecoverAllReward();
      // In this order, so that a boss wave can follow directly.
      ResumeFight();
      return Battle().FinishWave();
  }
}

void BossStage::CloseBars() {
  // An opening that is still running would pull the bars apart again while they close.
  mBarsMove.Kill();
  mBarsMove = Tweens::Sequence(this);
  // The lower bar starts at -1000 and the upper one at 1000. Everything is inserted at time 0, so
  // both bars and the HUD's fade run together.
  for (const auto& [bar, away] : {std::pair(mBossShowDownObject, -kBarsAway), {mBossShowUpObject, kBarsAway}}) {
    bar->SetLocalPosition(Vec2(0, away));
    bar->SetActive(true);
    mBarsMove.Insert(0, Tweens::LocalMoveY(bar, 0, kBarsSeconds));
  }
  mBarsMove.Insert(0, Tweens::Fade(mHudGroup, 0, kBarsSeconds));
  mHudGroup->blocking = false;
  // The name starts out invisible, and the BarsClose phase of the entrance fades it in. The death
  // never does, so it shows no name.
  mBossNameGroup->alpha = 0;
  Scene().ChangeCameraScaleSize(kCloseupSize);
}

void BossStage::OpenBars() {
  // Moves from wherever the bars stand now, with all three parts in parallel. The HUD blocks input
  // again at once, before its fade is over.
  mBarsMove = Tweens::Sequence(this)
                  .Append(Tweens::LocalMoveY(mBossShowDownObject, -kBarsAway, kBarsSeconds))
                  .Join(Tweens::LocalMoveY(mBossShowUpObject, kBarsAway, kBarsSeconds))
.Join(Tweens::Fade(mHudGroup, 1, kBarsSeconds));
  mHudGroup->blocking = true;
  Scene().ResumeCameraScaleSize();
}

void BossStage::ResumeFight() {
  Battle().CancelHideAllUnit();
  Battle().SetAllUnitCancelStaticState();
  Battle().mBattleState = BattleState::COMMON;
}
