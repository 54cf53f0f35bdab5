// The task line on the battle screen, and the model's side of the tutorial battle.

#include <algorithm>

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/objects/PickUps.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/scene/BattleTutorial.h"
#include "battle/scene/GuideTaskPanel.h"
#include "data/tables/GuideTables.h"
#include "guide/GuideManager.h"
#include "model/state/UserModel.h"
#include "ui/overlays/ShowFinishedEffectComponent.h"
#include "util/Utils.h"

namespace {

constexpr int kTreasureLessonGroup = 9;
/// The tutorial's tasks are numbered wave * 1000 + 1.
constexpr int kTaskIdsPerWave = 1000;
constexpr float kSummonWaitSeconds = 1;
constexpr float kOrbLessonTimeScale = 0.1f;
constexpr float kOrbLessonCameraSize = 6;
/// Keeps the hero's MP bar blinking until it is set back.
constexpr float kEndlessMpFlash = 99999;

// The tutorial's waves, by what they teach.
constexpr int kMpWave = 1;
constexpr int kExpWave = 2;
constexpr int kFirstFreeWave = 3;

void Finish(GuideCommand command) { GuideManager::Instance->FinishedCommand(command); }

// Orbs are told apart by the type of their data; a null pointer counts as no orb.
bool IsOrb(const BattleObjectPtr& object) { return dynamic_cast<const BattleEffectExpData*>(object.get()) != nullptr; }

}  // namespace

// Init calls this after choosing the chapter, which IsTutorial reads. Clearing the waits keeps one
// left by an earlier battle from being reported in this one.
void BattleManager::ResetGuide() {
  mIsGuide = false;
  mIsGuideDrawLine = false;
  mIsGuideInfiniteMp = false;
  mIsGuideWaitMoveToTargetPos = false;
  mIsGuideWaitKillAllEnemy = false;
  mIsGuideWaitSummonEnemy = false;
  mIsGuideWaitSummonLineAttackEnemy = false;
  mIsGuideWaitDrawLineAttack = false;
  mIsGuideWaitMoveToGetExp = false;

  // Outside the tutorial the task line follows the player's stored chain. In the tutorial it stays
  // off until FinishBattleGuide turns it on.
  mIsPaintGuideTask = !IsTutorial();
  if (mIsPaintGuideTask) mCurGuideTaskId = std::to_string(UserModel::Instance->mCurGuideTaskId);
}

bool BattleManager::HasGuideTask() const {
  return !mCurGuideTaskId.empty() && mCurGuideTaskId != "0" && mCurGuideTaskId != "9999";
}

// A report of another type than the current task's is dropped, not kept for a later task. For a
// task that needs 5 and stands at 3, a num of 2 completes it when added, but sets it back to 2
// with isSet.
void BattleManager::UpdateGuideTaskProccess(GuideTaskType type, int num, bool isSet) {
  if (!mIsPaintGuideTask || !HasGuideTask()) return;
  const Static_GuideTask_t* task = StaticGuideTask::GetGuideTask(mCurGuideTaskId);
  if (!task || task->TaskType != static_cast<int>(type)) return;
  mCurGuideTaskValue = isSet ? num : mCurGuideTaskValue + num;
  if (mCurGuideTaskValue >= task->CompleteNumber) FinishCurGuideTask(*task);
}

// Any surplus progress is lost, as the next task starts from 0. The tutorial stops before the
// unlock and the save, because its tasks are not part of the player's stored chain.
void BattleManager::FinishCurGuideTask(const Static_GuideTask_t& task) {
  ShowFinishedEffectComponent::Instance->ShowEffect2(GuideTaskPanel::Title(task));
  mCurGuideTaskId = task.NextTaskId;
  mCurGuideTaskValue = 0;
  if (IsTutorial()) return;

  BattleShowInfoManager::Instance->AppearUnlockSkill(task.UnlockSkill);
  // The player's progress is stored as a number, so a next id that does not parse is logged and
  // not saved.
  if (const std::optional<int> next = Utils::TryParse<int>(task.NextTaskId)) {
    UserModel::Instance->UpdateGuideTaskID(*next);
  } else {
    Log::Error("Guide task {} is followed by \"{}\", which is no number", task.ID, task.NextTaskId);
  }
}

void BattleManager::NotifyGuideNext() {
  if (IsTutorial() || !IsOpenTreasureSystem() || BattleTutorial::IsLessonFinished(kTreasureLessonGroup)) return;
  GuideManager::Instance->TriggerCommand(GuideCommand::NotifyClickTreasure);
}

void BattleManager::StartTutorialWave() {
  if (mCurWave == kMpWave) {
    mIsGuideInfiniteMp = false;
    mScene->mTutorial->ShowMp(true);
    // The blinking begun in wave 1 lasts through wave 2 and is ended by wave 3 below.
    mPlayerData->mNoMpPaintTimer = kEndlessMpFlash;
    GuideManager::Instance->TriggerCommand(GuideCommand::NotifyTriggerMpExplain);
  } else if (mCurWave == kExpWave) {
    GuideManager::Instance->TriggerCommand(GuideCommand::NotifyTriggerExpExplain);
    // From here BattleUpdate skips the wave processing and steps the guide's waits instead, until
    // the flag is cleared.
    mIsGuide = true;
  } else if (mCurWave == kFirstFreeWave) {
    mPlayerData->mNoMpPaintTimer = 0;
  }

  // The report has to come before the id changes, or it would count for the new wave's task. On
  // entering wave 2 it goes to task 1001, and then the id becomes 2 * 1000 + 1 = 2001.
  UpdateGuideTaskProccess(GuideTaskType::FINISH_WAVE, 1, true);
  if (!mIsPaintGuideTask) return;
  mCurGuideTaskId = std::to_string(mCurWave * kTaskIdsPerWave + 1);
  mCurGuideTaskValue = 0;
}

// Clearing mIsGuide lets the waves run again, and the clock restarts so that the lessons do not
// count towards the battle's time.
void BattleManager::FinishBattleGuide() {
  mIsGuide = false;
  mTotalTime = 0;
  mCurGuideTaskValue = 0;
  mIsPaintGuideTask = true;
  mScene->mTutorial->ShowDemo();
}

void BattleManager::SummonDummies(std::initializer_list<Vec2> offsets) {
  mGuideTimer = 0;
  // A line cannot leave the field, so the hero steps in from the edge until every dummy stands on it.
  for (const Vec2& offset : offsets) {
    // With the area's right edge at x = 5, a hero at x = 4 and an offset of 3, the dummy's place 7
    // is clamped to 5 and the hero moves to 2. All offsets are applied before any dummy is
    // created, since each may still move the hero.
    mPlayerData->SetPosWithOutZ(mScene->ClampToHeroArea(Vec2(mPlayerData->Pos()) + offset) - offset);
  }
  for (const Vec2& offset : offsets) CreateEnemyUnitByConfig({kGuideEnemyId, mPlayerData->Pos() + offset});
}

void BattleManager::SummonGuideEnemy() {
  mIsGuideWaitSummonEnemy = true;
  SummonDummies({{-3, 2.36f}, {-3, -4.46f}, {3.85f, -4.46f}});
}

void BattleManager::SummonGuideLineAttackEnemy() {
  mIsGuideWaitSummonLineAttackEnemy = true;
  SummonDummies({{3, 2.36f}, {3, -4.46f}});
}

void BattleManager::ReadyToGetExpGuide() {
  // The drawing is dropped before the hero is moved, since its line belongs to the old position.
  mScene->AbandonDrawing();
  mPlayerData->SetPosWithOutZ({0, 0});
  // The first wave leaves no orb when a straw dummy outlives its last enemy.
  if (std::ranges::none_of(mBattleObjectList, IsOrb)) EnemyDropExpGuide(mPlayerData->Pos());
}

// The enemies must be registered before this is called, because a count of 0 ends the wait on the
// next guide update.
void BattleManager::StartGuideKillEnemy() {
  mIsGuideWaitKillAllEnemy = true;
  mIsGuideDrawLine = true;
}

// Each wait is cleared before it is reported, because the step that follows may begin the next one at once.
void BattleManager::UpdateGuideWaits(float dt) {
  // The step is already scaled, so the wait stands still in a pause and stretches in slow motion.
  if (mIsGuideWaitSummonEnemy || mIsGuideWaitSummonLineAttackEnemy) mGuideTimer += dt;
  if (mGuideTimer >= kSummonWaitSeconds) {
    mGuideTimer = 0;
    // If both waits are set, the line lesson's is reported first and the other needs a further
    // second, as the timer has just been reset.
    if (std::exchange(mIsGuideWaitSummonLineAttackEnemy, false)) {
      Finish(GuideCommand::SummonEnemyToDrawLine);
    } else if (std::exchange(mIsGuideWaitSummonEnemy, false)) {
      Finish(GuideCommand::SummonEnemy);
    }
  }
  // The count includes dead enemies that are still registered, so the wait ends only once the last
  // one has left the registry.
  if (mIsGuideWaitKillAllEnemy && GetBattleEnemyNum() == 0) {
    mIsGuideWaitKillAllEnemy = false;
    Finish(GuideCommand::KillAllEnemy);
  }
}

// FinishLineAttack calls this at the end of a dash or an ace, so drawing alone does not complete a
// step.
void BattleManager::ReportLineToGuide() {
  if (std::exchange(mIsGuideWaitMoveToTargetPos, false)) Finish(GuideCommand::MoveToTargetPos);
  if (std::exchange(mIsGuideWaitDrawLineAttack, false)) Finish(GuideCommand::DrawLineToKillEnemy);
  // This wait reports no command here. It slows the battle to a tenth, sets the camera and calls
  // in the orbs, and drawing is switched off meanwhile. The slow motion lasts until the time scale
  // is set again, as EndBulletTime does.
  if (std::exchange(mIsGuideWaitMoveToGetExp, false)) {
    SetBaseTimeScale(kOrbLessonTimeScale);
    mScene->ChangeCameraScaleSize(kOrbLessonCameraSize);
    RecoverAllReward();
    mIsGuideDrawLine = false;
  }
}
