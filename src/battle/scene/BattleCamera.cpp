/*
 * Each battle step moves the camera towards a point chosen by the battle's state, then brings its
 * size nearer to a target. Size changes from outside normally set just that target, and later
 * steps close the gap. The shake plays on a node of its own, while following moves the camera's
 * node. The margins that limit following also serve `WorldHeightAtLimit`, so the two must stay in
 * agreement.
 */
#include "battle/scene/BattleCamera.h"

#include "battle/flow/BattleManager.h"
#include "battle/objects/BattlePlayerObjectData.h"
#include "battle/scene/BattleScene.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

/// How far the camera's centre keeps from the edges of the battlefield. It rises further than it sinks: the top bar is
/// the deeper one, and a fighter's figure rises above where it stands, so that one on the top edge still shows below it.
const Vec2 kLowMargin{2, 8};
const Vec2 kHighMargin{2, 5.5f};
// The paces multiply `mBattleCameraSpeed`. At its default of 5, the camera moves 2 units a second
// while drawing and 10 for a boss.
constexpr float kDrawingPace = 1 / 2.5f;
constexpr float kBossPace = 2;
constexpr float kZoomSpeed = 12;
constexpr float kClosestSize = 5;
constexpr float kWidestSize = 12;

struct Focus {
  Vec2 point;
  float pace;
};

Vec2 KeepInside(Vec2 point, const Rect& field) {
  // On a field from -20 to 20 in height, the centre stays between -12 and 14.5. If the field is
  // smaller than the margins together, the upper limit wins, as it is applied last.
  return glm::min(glm::max(point, field.min + kLowMargin), field.max - kHighMargin);
}

Focus FocusOf(const BattleManager& battle) {
  const Rect& field = battle.mScene->Bounds();
  switch (battle.mBattleState) {
    case BattleState::DRAW:
      return {KeepInside(battle.GetLastLinePoint(), field), kDrawingPace};
    case BattleState::BOSS_APPEAR:
      return {KeepInside({0, 0}, field), kBossPace};
    case BattleState::BOSS_DEAD:
      // Not kept inside the margins, so a boss that dies at the edge still ends up in the centre.
      // This state needs `mBossData` to be set.
      return {battle.mBossData->Pos(), kBossPace};
    default:
      return {KeepInside(battle.mPlayerData->Pos(), field), 1};
  }
}

}  // namespace

void BattleCamera::Describe(Schema<BattleCamera>& s) {
  s.Field("mBattleCamera", &BattleCamera::mBattleCamera);
  s.Field("mBattleShakeRootObject", &BattleCamera::mBattleShakeRootObject);
  s.Field("mBattleCameraSpeed", &BattleCamera::mBattleCameraSpeed);
  s.Field("mDefaultCameraOrthographicSize", &BattleCamera::mDefaultCameraOrthographicSize);
}

void BattleCamera::BattleUpdate(float step) {
  Follow(step);
  Zoom(step);
}

Vec2 BattleCamera::Position() const { return mBattleCamera->GetNode()->LocalPosition(); }

float BattleCamera::WorldHeightAtLimit(float screenY, bool isLowest) const {
  const Rect& field = BattleManager::Instance->mScene->Bounds();
  // A corner of the field, pushed in by the margins, gives the camera's extreme centre. With a
  // lowest centre of -12 and a size of 12, the middle of the screen shows height -12 and its top
  // shows 0.
  const float centre = KeepInside(isLowest ? field.min : field.max, field).y;
  const float unitsPerPixel = 2 * mDefaultCameraOrthographicSize / Screen::kHeight;
  return centre + (screenY - Screen::kHeight / 2.f) * unitsPerPixel;
}

void BattleCamera::Follow(float step) {
  const Focus focus = FocusOf(*BattleManager::Instance);
  const Vec3 next = MoveTowards(Vec3(Position(), 0), Vec3(focus.point, 0), mBattleCameraSpeed * focus.pace * step);
  mBattleCamera->GetNode()->SetLocalPosition(Vec2(next));
}

void BattleCamera::Zoom(float step) {
  const BattleManager& battle = *BattleManager::Instance;
  // The tutorial zooms in during its slow motion.
  const float seconds = battle.mIsGuide ? battle.Unscaled(step) : step;
  float& size = mBattleCamera->orthographicSize;
  // At 12 units a second, going from size 12 to 6 takes half a second.
  size = MoveTowards(size, mTargetCameraOrthographicSize, kZoomSpeed * seconds);
}

void BattleCamera::ChangeCameraScaleSizeWithoutAnim(float targetSize) {
  // The target must change too, or the next `Zoom` would drift back to the old one.
  ChangeCameraScaleSize(targetSize);
  mBattleCamera->orthographicSize = targetSize;
}

// The exact comparison relies on `MoveTowards` ending on the target itself. It is false while a
// zoom is still under way.
bool BattleCamera::IsAtDefaultSize() const { return mBattleCamera->orthographicSize == mDefaultCameraOrthographicSize; }

void BattleCamera::CycleDefaultSize() {
  // Starting at 12, the sizes run down to 5, and the next step would give 4 and so returns to 12.
  // `WorldHeightAtLimit` reads the same default, so the hero's area changes along with the view.
  mDefaultCameraOrthographicSize -= 1;
  if (mDefaultCameraOrthographicSize < kClosestSize) mDefaultCameraOrthographicSize = kWidestSize;
  ResumeCameraScaleSize();
}

void BattleCamera::StartShake(float shakeTime, float shakeStrength) {
  Tweens::Shake(mBattleShakeRootObject, shakeStrength, shakeTime);
}
