/*
 * Drives a skill through wind-up, act and recovery, and supplies the steps that other executions
 * build on. BattleUpdate advances the state timer and hands the frame to the current phase; the
 * generic act fires each recipe once and waits for mNeedTime. Bullets take their direction, start
 * and damage from the template, the trigger and the caster, gathered by LaunchFrom and passed on
 * by Fire. Flags let the action, the bullets, the warning and the speech happen once per object.
 */
#include "skills/executions/BattleSkillExecution.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleSkillData.h"
#include "battle/views/BattleBaseObjectUnit.h"

namespace {

const RegisterExecution<SkillConfig_Common, BattleSkillExecution> kRegistration;

/// The one skill that throws whomever it hits off the battlefield.
constexpr char kHitFlySkill[] = "QianNianSha";

// Any camp other than ENEMY is given ENEMY as its opponent.
BattleObjectCampType OtherCamp(BattleObjectCampType camp) {
  return camp == BattleObjectCampType::ENEMY ? BattleObjectCampType::PLAYER : BattleObjectCampType::ENEMY;
}

}  // namespace

// Resets the timers and the phase but not the once-only flags, so a new firing needs a new object
// to play its action and shoot again.
void BattleSkillExecution::StartExecution() {
  mSkillTimer = 0;
  EnterState(BattleBaseSkillState::BEHIND_SHAKE);
}

void BattleSkillExecution::EnterState(BattleBaseSkillState state) {
  mBattleBaseSkillState = state;
  // Each phase is timed from zero, and time beyond the end of the last one is not carried over.
  mStateTimer = 0;
}

void BattleSkillExecution::BattleUpdate(float dt) {
  if (mIsFinish) return;
  mStateTimer += dt;
  // One phase runs per call, so a change of state takes effect in the next frame. Even a wind-up
  // of 0 uses up one update before the act begins.
  switch (mBattleBaseSkillState) {
    case BattleBaseSkillState::BEHIND_SHAKE: UpdateWindUp(); break;
    case BattleBaseSkillState::EXECUTE: ExecuteUpdate(dt); break;
    case BattleBaseSkillState::AFTER_SHAKE:
      if (mStateTimer >= mSkillConfig->mAfterShakeTime) FinishExecution();
      break;
  }
}

void BattleSkillExecution::UpdateWindUp() {
  const float windUp = mSkillConfig->mBehindShakeTime;
  BattleBaseObjectUnit* view = mCreater->mBattleBaseObjectUnit;
  // The flag is swapped last, so a frame without a view does not use up the warning.
  if (view && windUp > 0 && WarnsOfAttack() && !std::exchange(isAlreadyAttackWarningAnim, true)) {
    view->StartAttackWarningAnim(windUp);
  }
  if (mStateTimer >= windUp) EnterState(BattleBaseSkillState::EXECUTE);
}

void BattleSkillExecution::ExecuteUpdate(float dt) {
  const SkillConfig_Common& config = Template();
  mSkillTimer += dt;
  if (config.mIsChangeAnim) PlayActionOnce();
  if (!std::exchange(isAlreadyCreateBullet, true)) {
    for (const CommonBulletConfig& recipe : config.mBullets) {
      FireAsAuthored(recipe, BulletStartPos()).mBattleHurtData->mIsHitFly = config.Name == kHitFlySkill;
    }
  }
  UpdateTalk();
  if (mSkillTimer >= config.mNeedTime) Recover();
}

void BattleSkillExecution::PlayActionOnce() {
  // The cast is unchecked, so the template must derive from ActedSkillConfig.
  if (!std::exchange(isAlreadySetAnim, true)) mCreater->PlayAction(Template<ActedSkillConfig>().mActionName);
}

void BattleSkillExecution::UpdateTalk() {
  const auto& config = Template<ActedSkillConfig>();
  // Measured by mSkillTimer, which the calling act must advance itself; while that stays at 0, a
  // bubble with a delay does not show.
  if (!config.mIsTalk || mIsAlreadyTalk || config.mTalkString.empty() || mSkillTimer < config.mTalkDelayTime) return;
  mIsAlreadyTalk = true;
  if (BattleBaseObjectUnit* view = mCreater->mBattleBaseObjectUnit) view->Talk(config.mTalkString, 0);
}

void BattleSkillExecution::ReportMissing(const char* parameter) const {
  Log::Warning("skill \"{}\" needs \"{}\", which its trigger does not give", mSkillConfig->Name, parameter);
}

float BattleSkillExecution::TriggerDirection(float fallback) const {
  if (!parameters->MoveDir) ReportMissing("MoveDir");
  return parameters->MoveDir.value_or(fallback);
}

Vec2 BattleSkillExecution::TriggerPoint(const std::optional<Vec2>& point, const char* name) const {
  if (!point) ReportMissing(name);
  return point.value_or(mCreater->Pos());
}

float BattleSkillExecution::BulletDirection() const {
  const SkillConfig_Common& config = Template();
  return config.mIsBulletMoveDirWithCreater ? TriggerDirection(config.mDefaultBulletMoveDir)
                                            : config.mDefaultBulletMoveDir;
}

Vec2 BattleSkillExecution::BulletStartPos() const {
  const SkillConfig_Common& config = Template();
  // The caster takes precedence when both flags are set. Without either, mDefaultBulletStartPos is
  // a position of its own; otherwise it is an offset.
  if (config.mIsStartWithCreater) return mCreater->Pos() + config.mDefaultBulletStartPos;
  if (!config.mIsBulletPosWithEnemy) return config.mDefaultBulletStartPos;
  if (!parameters->TargetEnemy) ReportMissing("TargetEnemy");
  // Without a target the caster takes its place, so the shot still has a start.
  const BattleUnitObjectData& target = parameters->TargetEnemy ? *parameters->TargetEnemy : *mCreater;
  return target.Pos() + config.mDefaultBulletStartPos;
}

BulletLaunch BattleSkillExecution::LaunchFrom(Vec2 position) {
  return {.position = position,
          .direction = BulletDirection(),
          .camp = mCreater->mCampType,
          .hurt = mCreater->GetBattleHurtData(GetDamageRate(), {.attackType = mBattleSkillData->HitKind()})};
}

BattleBulletObjectData& BattleSkillExecution::Fire(CommonBulletConfig recipe, BulletLaunch launch) const {
  return LaunchBullet(std::move(recipe), std::static_pointer_cast<const SkillConfig_Common>(mSkillConfig),
                      std::move(launch));
}

BattleBulletObjectData& BattleSkillExecution::FireAsAuthored(const CommonBulletConfig& recipe, Vec2 origin) {
  BattleBulletObjectData& bullet = Fire(recipe, LaunchFrom(origin + recipe.Offset()));
  bullet.mCreater = mCreater->shared_from_this();
  if (recipe.mIsAppointTargetEnemy) {
    // Nearest to the caster, not to the bullet's own start.
    bullet.mTargetEnemy =
        BattleManager::Instance->GetOneNearestEnemyByPos(mCreater->Pos(), OtherCamp(mCreater->mCampType));
  }
  if (recipe.mIsAutoAimTarget) bullet.AimAtNearestEnemy(Template().mDefaultBulletStartPos + recipe.Offset());
  ShowOtherRes(Template(), bullet.Pos());
  return bullet;
}
