// How the fighter of a boss wave makes its entrance.

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleUnitObjectData.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleBaseObjectUnit.h"

namespace {

enum class Entrance {
  /// An enemy of lower rank drops from the sky.
  Underling,
  /// It breaks out of the ground.
  Rising,
  /// It stands there at once and then shows off.
  Showing,
  Landing,
};

constexpr char kSnakeKing[] = "EnemyShakeKing";
const Vec2 kSky{0, 20};
constexpr float kFallSpeed = 100;
/// Where a boss stands, so that its body is in the middle of the picture.
constexpr float kBossY = -1;

constexpr float kRisingDelay = 0.1f;
constexpr float kShowingDelay = 0.5f;
constexpr float kUnderlingTalkDelay = 0.5f;
constexpr float kBossTalkDelay = 1;

Entrance EntranceOf(const BattleUnitObjectData& fighter) {
  if (fighter.mEnemyType != EnemyBaseType::Boss) return Entrance::Underling;
  if (fighter.mUnitMod == kSnakeKing || fighter.mUnitMod == "EnemyCrocodileKing") return Entrance::Rising;
  return fighter.mUnitMod == "EnemyMonkeyKing" ? Entrance::Showing : Entrance::Landing;
}

/// The seconds for which it holds its pose before the fight begins.
float PoseTime(Entrance entrance) {
  switch (entrance) {
    case Entrance::Underling: return 3;
    case Entrance::Rising: return 2.5f;
    case Entrance::Showing: return 2;
    default: return 3.5f;
  }
}

void Land(BattleUnitObjectData& fighter, float y) {
  fighter.SetPosWithOutZ({0, y});
  BattleManager::Instance->mScene->StartShake();
}

/// Tells whether it has come down to `y`.
bool Fall(BattleUnitObjectData& fighter, float y, float dt) {
  fighter.ChangePosWithOutZ({0, -kFallSpeed * dt});
  if (fighter.mPos.y > y) return false;
  Land(fighter, y);
  return true;
}

}  // namespace

void BattleBaseObjectUnit::WaitComing() { mFighter->mIsWaitComing = true; }

void BattleBaseObjectUnit::StartComing() {
  mFighter->mIsComing = true;
  mFighter->mIsWaitComing = false;
  mComingState = ComingStep::Begin;
  mComingTimer = 0;
  if (EntranceOf(*mFighter) == Entrance::Underling || mFighter->mUnitMod == kSnakeKing) mFighter->SetPosWithOutZ(kSky);
  Display();
}

void BattleBaseObjectUnit::UpdateComing(float dt) {
  const Entrance entrance = EntranceOf(*mFighter);
  switch (mComingState) {
    case ComingStep::Begin:
      if (entrance == Entrance::Showing) Land(*mFighter, kBossY);
      if (entrance == Entrance::Rising || entrance == Entrance::Landing) SetCommonTrigger("Coming");
      mComingState = ComingStep::Arrive;
      break;
    case ComingStep::Arrive:
      if (UpdateArrival(dt)) mComingState = ComingStep::Pose;
      break;
    case ComingStep::Pose:
      mComingTimer += dt;
      if (mComingTimer >= PoseTime(entrance)) mComingState = ComingStep::Finish;
      break;
    case ComingStep::Finish: mFighter->mIsComing = false; break;
  }
}

bool BattleBaseObjectUnit::UpdateArrival(float dt) {
  switch (EntranceOf(*mFighter)) {
    case Entrance::Underling:
      if (!Fall(*mFighter, 0, dt)) return false;
      Talk("给我死吧！", kUnderlingTalkDelay);
      break;
    case Entrance::Landing:
      if (!Fall(*mFighter, kBossY, dt)) return false;
      Talk("感受痛苦吧！", kBossTalkDelay);
      break;
    case Entrance::Rising:
      mComingTimer += dt;
      if (mComingTimer < kRisingDelay) return false;
      Land(*mFighter, kBossY);
      break;
    case Entrance::Showing:
      mComingTimer += dt;
      if (mComingTimer < kShowingDelay) return false;
      SetCommonTrigger("Coming");
      mComingTimer = 0;
      break;
  }
  return true;
}
