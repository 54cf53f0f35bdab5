/*
 * Holds shared layouts of bursts: aimed at the nearest enemies, rolled along a drawn line, spread
 * from enemy to enemy, or scattered as a storm. Targets and line points are gathered in Prepare,
 * which runs before the bullets are counted, and are then read for each shot.
 */
#include "skills/executions/BurstPatterns.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleBulletObjectData.h"
#include "battle/objects/BattleEffectObjectData.h"
#include "battle/objects/BattleMath.h"
#include "util/RandomHelper.h"

namespace {

constexpr char kLineMark[] = "LeiQiuStart";
constexpr float kLineMarkTime = 1.2f;
constexpr float kFirstBallDelay = 1;
constexpr float kBallInterval = 0.2f;

constexpr float kBoltInterval = 0.1f;
/// How far from the middle of a storm a bolt may fall, on each axis.
constexpr float kStormReach = 5;

}  // namespace

void BattleTargetedBurstExecution::Prepare() {
  // With 3 recipes and an attribute of 2.7, cut to 2, it asks for 5 enemies. GetNum then counts
  // those found, which keeps shot.index within mTargets.
  mTargets = BattleManager::Instance->GetSomePlayerNearestEnemy(RecipeCount() + Extra(mExtraTargets));
}

void BattleTargetedBurstExecution::Aim(BurstShot& shot) const {
  shot.recipe.mDelayTime = 0;
  shot.recipe.mStartDir = DirectionTo(mCreater->Pos(), mTargets[shot.index]->Pos());
}

void BattleLineBallExecution::Prepare() {
  mLineStart = TriggerPoint(parameters->StartPos, "StartPos");
  mLineEnd = TriggerPoint(parameters->EndPos, "EndPos");
  const EffectPlacing placing{.position = mLineStart, .layer = BattleObjectHierarchyType::BOTTOM_LAYER};
  ShowEffect(kLineMark, placing).mNeedDisappearTime = kLineMarkTime;
}

void BattleLineBallExecution::RollAlongLine(BurstShot& shot) const {
  // The balls start after 1, 1.2, 1.4 seconds and so on, so the second leaves as the mark's time
  // runs out.
  shot.recipe.mDelayTime = kFirstBallDelay + kBallInterval * shot.index;
  shot.recipe.mStartDir = DirectionTo(mLineStart, mLineEnd);
}

std::vector<CommonBulletConfig> BattleLineBallExecution::Arm(int length, int firstRing, float factor) const {
  std::vector<CommonBulletConfig> arm;
  for (int i = 0; i < length; ++i) {
    CommonBulletConfig& ball = arm.emplace_back(FollowUp(factor));
    // For a length of 4 and a firstRing of 1 the angles are 0, a half turn, 0, a half turn, and
    // the rings 1, 1, 2, 2. An odd length leaves the last ball without a partner.
    ball.mSurroundStartDir = kHalfTurn * (i % 2);
    ball.mSurroundRange *= factor * (firstRing + i / 2);
  }
  return arm;
}

void BattleSpreadingBurstExecution::OnFired(const BurstShot& shot, BattleBulletObjectData& bullet) const {
  // Needs a recipe for each index, which holds as long as GetNum stays at RecipeCount.
  const CommonBulletConfig& own = Template().mBullets[shot.index];
  if (!own.mIsAutoAimTarget) return;
  const auto enemy = BattleManager::Instance->GetOneNearestEnemyByPos(bullet.Pos(), BattleObjectCampType::ENEMY);
  if (!enemy) return;
  // Taken before the bullet may be moved below, so it points from the original position.
  bullet.mMoveDir = DirectionTo(bullet.Pos(), enemy->Pos());
  if (own.mIsStartPosByAimTarget) bullet.SetPosWithOutZ(enemy->Pos() + Template().mDefaultBulletStartPos + own.Offset());
}

void Thunderstorm::Schedule(BurstShot& shot) {
  shot.recipe.mStartDir = 0;
  shot.Stagger(kBoltInterval);
}

void Thunderstorm::Scatter(BulletLaunch& launch) {
  // The axes are drawn independently, so bolts fall in a square 10 wide around the start point.
  launch.position.x += RandomHelper::RandomRange(-kStormReach, kStormReach);
  launch.position.y += RandomHelper::RandomRange(-kStormReach, kStormReach);
}
