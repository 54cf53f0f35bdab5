// What the hero does with a drawn line: the dash along it, or the ace.

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleMath.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/objects/BattleSkillData.h"
#include "battle/objects/GeometryManager.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleShowInfoManager.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "skills/executions/BattleSkillExecution.h"
#include "ui/AudioManager.h"

namespace {

/// The hero's stance before the dash, and its flourish after it.
constexpr float kDrawPoseTime = 0.5f;
constexpr float kStopPoseTime = 0.2f;
constexpr float kStrikeReach = 1.8f;

constexpr size_t kAceMinPoints = 3;
/// The ends of an ace's line lie closer than this.
constexpr float kAceMaxGap = 2.5f;
constexpr float kAceMinScore = 0.8f;
constexpr float kAceBannerTime = 1.6f;

/// The angle of one of the slashes of a contact: two form a cross, more a fan.
float StrikeOffset(int strike, int strikes) {
  constexpr float kCrossSpread = 90;
  constexpr float kFanSpread = 60;
  if (strikes == 1) return 0;
  const float spread = strikes == 2 ? kCrossSpread : kFanSpread;
  // Two strikes get -45 and 45 degrees, three get -30, 0 and 30. The return for a single strike
  // also keeps the divisor from being 0.
  return spread * strike / (strikes - 1) - spread / 2;
}

}  // namespace

void BattlePlayerObjectData::StartLineAttack() {
  const std::vector<Vec3>& line = BattleManager::Instance->mLineMsg;
  // Holds for the dash and for the ace alike, until ReturnToIdle lifts it.
  mCanBulletHurt = false;
  if (IsAceLine(line)) {
    // The direction of the last stretch, which the ace is later released in. IsAceLine has made
    // sure that there are enough points for this index.
    mAceLastDir = DirectionTo(line[line.size() - 2], line.back());
    StartAce();
    return;
  }
  mIsAce = false;
  mCurBattleUnitState = BattleUnitState::LINE_ATTACK;
  mCurLinePointPos = 0;
  EnterLineState(BattleLineAttackState::PREPARE_BEGIN);
}

// Asks the cheap questions first and compares shapes only for a line that passed them: an ace is
// held, the rage is full, the length lies strictly between the two limits and the ends nearly
// meet.
bool BattlePlayerObjectData::IsAceLine(const std::vector<Vec3>& line) const {
  const BattleConfigData& config = *BattleConfigData::Instance;
  if (!mAceSkill || !isFullRage() || line.size() < kAceMinPoints) return false;
  if (mAlreadyDrawLineDis <= config.mUseAceDisMinDis || mAlreadyDrawLineDis >= config.mUseAceDisMaxDis) return false;
  return PlanarDistance(line.front(), line.back()) < kAceMaxGap &&
         GeometryManager::Instance->GetClassifyResult(line).score >= kAceMinScore;
}

void BattlePlayerObjectData::EnterLineState(BattleLineAttackState state) {
  mBattleLineAttackState = state;
  // Restarted here, so the timer tells the time spent in the current state alone.
  mLineAttackTimer = 0;
}

void BattlePlayerObjectData::UpdateLineAttack(float step) {
  mLineAttackTimer += step;
  switch (mBattleLineAttackState) {
    case BattleLineAttackState::PREPARE_BEGIN:
      // Forgets whom the previous line struck, or its limits would carry over to this one.
      mAlreadyLineAttackUnit.clear();
      PlayAction("Draw");
      EnterLineState(BattleLineAttackState::BEGINING);
      break;
    case BattleLineAttackState::BEGINING:
      if (mLineAttackTimer >= kDrawPoseTime) BeginDash();
      break;
    case BattleLineAttackState::EXCUTE: UpdateDash(step); break;
    case BattleLineAttackState::PREPARE_END:
      PlayAction("Stop");
      EnterLineState(BattleLineAttackState::ENDING);
      break;
    case BattleLineAttackState::ENDING:
      if (mLineAttackTimer >= kStopPoseTime) FinishLineAttack();
      break;
  }
}

void BattlePlayerObjectData::BeginDash() {
  mEventComponent.TriggerEvent(EventTriggerBaseType::LineAttackStart,
                               {.StartPos = LineStart(), .EndPos = BattleManager::Instance->GetLastLinePoint()});
  if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->StartParticleSystem();
  mLineAttackHitNum = 0;
  mLineAttackKillNum = 0;
  // The strike records hold positions along this distance, so it has to start at 0 together with
  // the emptied list.
  mAlreadyMoveLineDis = 0;
  EnterLineState(BattleLineAttackState::EXCUTE);
}

Vec2 BattlePlayerObjectData::LineStart() const {
  const std::vector<Vec3>& line = BattleManager::Instance->mLineMsg;
  // Falls back on the hero's own position when no line is left.
  return line.empty() ? Pos() : Vec2(line.front());
}

void BattlePlayerObjectData::UpdateDash(float step) {
  // The hero moves before it strikes, and the end is acted on only after both strikes, so whatever
  // lies at the last point is still hit.
  const bool isFinished = MoveAlongLine(BattleConfigData::Instance->mLineAttackMoveSpeed * step);
  StrikeEnemies();
  StrikeBullets();
  if (!isFinished) return;
  if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->EndParticleSystem();
  EnterLineState(BattleLineAttackState::PREPARE_END);
}

// Spends the distance of one step across as many points as it reaches: with 3 to go and gaps of 1
// and 1.5, it passes two points and goes 0.5 toward the third. Returns true once the last point is
// reached.
bool BattlePlayerObjectData::MoveAlongLine(float distance) {
  const std::vector<Vec3>& line = BattleManager::Instance->mLineMsg;
  while (distance > 0 && mCurLinePointPos < Count(line)) {
    const Vec2 point = line[mCurLinePointPos];
    const float gap = PlanarDistance(Pos(), point);
    mLastLineMoveDir = DirectionTo(Pos(), point);
    ChangeDirectionByAngle(mLastLineMoveDir);
    if (distance < gap) {
      ChangePosWithOutZ(UnitVector(mLastLineMoveDir) * distance);
    } else {
      SetPosWithOutZ(point);
      ++mCurLinePointPos;
    }
    CountDashStep(std::min(distance, gap));
    // When the next point is out of reach this falls below 0, which ends the loop.
    distance -= gap;
  }
  return mCurLinePointPos >= Count(line);
}

// Called once for each stretch between points, so one step may raise several move events, and
// their lengths add up to the way covered.
void BattlePlayerObjectData::CountDashStep(float length) {
  mAlreadyMoveLineDis += length;
  const float growthUnits = FractionOf(mAlreadyMoveLineDis, BattleConfigData::Instance->mLineDisAdditionBaseDis);
  // The base shape is 1: 2 growth units at 0.1 each make it 1.2.
  SetShape(growthUnits * Attribute(AttributeType::DrawLineChangeShapeByDis) + 1);
  mEventComponent.TriggerEvent(EventTriggerBaseType::LineAttackMove, {.MoveDir = mLastLineMoveDir, .MoveDis = length});
}

void BattlePlayerObjectData::SetShape(float shape) {
  mAttributeComponent->SetBaseAbilityByType(AttributeType::Shape, shape);
  if (mBattleBaseObjectUnit) mBattleBaseObjectUnit->ChangeShape();
}

void BattlePlayerObjectData::StrikeEnemies() {
  // An addition of 2 gives three strikes a contact; a negative one still leaves a single strike.
  const int strikes = std::max(ToInt(Attribute(AttributeType::DrawLineHitNumAddition) + 1), 1);
  const std::vector<BattleUnitPtr>& enemies = BattleManager::Instance->GetHostileUnitList(mCampType);
  // An index stays valid even if a skill started by a strike lengthens this list.
  for (size_t i = 0; i < enemies.size(); ++i) {
    BattleUnitObjectData& enemy = *enemies[i];
    if (PlanarDistance(Pos(), enemy.BodyPos()) > kStrikeReach) continue;
    // Tested once a contact, not once a strike: all slashes of a fan are dealt even if they exceed
    // the limit on the way. With a limit of 2 and three strikes, the record ends at 3 and the next
    // contact is refused.
    if (!enemy.IsEnableAttacked() || IsAlreadyLineAttack(enemy, mAlreadyMoveLineDis)) continue;
    const float angle = DirectionTo(BodyPos(), enemy.BodyPos());
    for (int strike = 0; strike < strikes; ++strike) Strike(enemy, angle + StrikeOffset(strike, strikes));
    BattleShowInfoManager::Instance->ChangeHitPaintNum(mLineAttackHitNum);
  }
}

void BattlePlayerObjectData::Strike(BattleUnitObjectData& enemy, float angle) {
  BattleScene& scene = *BattleManager::Instance->mScene;
  for (const char* effect : {"HitLine", "HitCircular"})
    ShowEffect(effect, {.position = enemy.BodyPos(), .angle = angle});
  scene.StartStatic();
  scene.StartShake();

  // Grows with the hits already made on this line: at 0.1 a hit, the first strike has a rate of 1
  // and the sixth 1.5. The count must therefore rise only after the damage is worked out.
  const float rate = Attribute(AttributeType::DrawLineHitDamageAddition) * mLineAttackHitNum + 1;
  enemy.Onhurt(*GetBattleHurtData(rate, {.target = &enemy, .attackType = AttackType::LINE_ATTACK}));
  AudioManager::Instance->PlaySound("Sound/zhan", true);
  ++mLineAttackHitNum;
  AddLineAttackUnit(enemy, mAlreadyMoveLineDis);
  if (enemy.mIsDead) ++mLineAttackKillNum;
  // Besides starting skills, this brings in the rage for a line hit, by way of CheckTrigger.
  mEventComponent.TriggerEvent(EventTriggerBaseType::LineAttackHurt, {.TargetEnemy = enemy.SharedFighter()});
}

void BattlePlayerObjectData::StrikeBullets() {
  for (const BattleBulletPtr& bullet : BattleManager::Instance->GetHostileBulletList(mCampType)) {
    if (!bullet->CanLineAttack() || PlanarDistance(Pos(), bullet->BodyPos()) > kStrikeReach) continue;
    // Bullets share the hit count with enemies, so cutting one also raises the damage of the
    // strikes that follow on this line.
    BattleShowInfoManager::Instance->ChangeHitPaintNum(++mLineAttackHitNum);
    ShowEffect("HitBullet", {.position = bullet->Pos(), .angle = DirectionTo(Pos(), bullet->Pos())});
    bullet->Onhurt();
  }
}

// True when the enemy must not be struck now. A limit of 0 rules out everyone. InfiniteMpTime
// lifts the limit on the number of strikes, but not the distance that the hero must cover between
// two contacts.
bool BattlePlayerObjectData::IsAlreadyLineAttack(const BattleUnitObjectData& enemy, float curPos) const {
  const float limit = Attribute(AttributeType::DrawLineCanAttackNum);
  if (limit == 0) return true;
  const auto record = std::ranges::find(mAlreadyLineAttackUnit, enemy.mUniqueKey, &LineAttackRecord::unit);
  if (record == mAlreadyLineAttackUnit.end()) return false;
  if (record->attackNum >= limit && Attribute(AttributeType::InfiniteMpTime) == 0) return true;
  // With a needed distance of 3 and the last strike at 4, a contact at 6 is refused and one at 7
  // is let through.
  return curPos - record->attackPos < BattleConfigData::Instance->mLineAttackSameEnemyNeedDis;
}

void BattlePlayerObjectData::AddLineAttackUnit(const BattleUnitObjectData& enemy, float pos) {
  const auto record = std::ranges::find(mAlreadyLineAttackUnit, enemy.mUniqueKey, &LineAttackRecord::unit);
  if (record == mAlreadyLineAttackUnit.end()) {
    mAlreadyLineAttackUnit.push_back({enemy.mUniqueKey, 1, pos});
  } else {
    ++record->attackNum;
    // The distance to the next contact counts from the latest strike, not from the first.
    record->attackPos = pos;
  }
}

void BattlePlayerObjectData::FinishLineAttack() {
  BattleManager& battle = *BattleManager::Instance;
  ReturnToIdle();
  // Comes after ReturnToIdle, so a skill started here finds the hero idle again, and LineStart
  // gives the hero's position if the line has been emptied by then.
  mEventComponent.TriggerEvent(EventTriggerBaseType::LineAttackEnd,
                               {.MoveDir = mLastLineMoveDir,
                                .AlreadyMoveLineDis = mAlreadyMoveLineDis,
                                .StartPos = LineStart(),
                                .NearestEnemy = battle.GetOnePlayerNearestEnemy()});
  // Put back only after the event, so the skills of the line's end start while the shape is still
  // the grown one.
  SetShape(1);
  battle.UpdateGuideTaskProccess(GuideTaskType::ONE_LINE_ATTACK_KILL_ENEMY, mLineAttackKillNum, true);
  BattleShowInfoManager::Instance->DisappearHitPaintNum();
}

void BattlePlayerObjectData::ReturnToIdle() {
  mCurBattleUnitState = BattleUnitState::IDLE;
  BattleManager::Instance->FinishLineAttack();
  mCurLinePointPos = 0;
  mCanBulletHurt = true;
}

// The ace shares the LINE_ATTACK state with the dash; `mIsAce` tells the two apart.
void BattlePlayerObjectData::StartAce() {
  mIsAce = true;
  mAceState = BattleAceState::Banner;
  mAceTimer = 0;
  mCurBattleUnitState = BattleUnitState::LINE_ATTACK;
  BattleManager::Instance->UpdateGuideTaskProccess(GuideTaskType::USE_ACE, 1, false);
}

// Shows the name in one step, waits out the banner and releases the skill in a step of its own.
// `mAceSkill` must be set throughout, which IsAceLine has checked at the start.
void BattlePlayerObjectData::UpdateAce(float step) {
  switch (mAceState) {
    case BattleAceState::Banner:
      BattleShowInfoManager::Instance->AppearSkillPaintName(mAceSkill->mSkillId);
      mAceState = BattleAceState::Waiting;
      break;
    case BattleAceState::Waiting:
      mAceTimer += step;
      if (mAceTimer >= kAceBannerTime) mAceState = BattleAceState::Release;
      break;
    case BattleAceState::Release:
      AddBattleExecution(
          mAceSkill->CreateExecution(std::make_shared<TriggerData>(TriggerData{.MoveDir = mAceLastDir})));
      // The rage is spent only once the execution has started, so the skill still begins with a
      // full gauge.
      EndAce();
      break;
  }
}

void BattlePlayerObjectData::EndAce() {
  UseAllRage();
  mAceSkill->CoolDown();
  ReturnToIdle();
}

// Uses the slot that PresetSpecialSkill chose last, and does nothing if there is none. No event
// lies behind this cast, so it is given no parameters.
void BattlePlayerObjectData::UseSpecialSkill() {
  if (!mSpecialSkill) return;
  mSpecialSkill->CoolDown();
  AddBattleExecution(mSpecialSkill->CreateExecution());
}
