/*
 * Shows one map's ground and decorations, tells where a point lies against the field's edges and
 * obstacles, and recolours the scenery through material parameters. ShowMap collects the drawables
 * and obstacles, and the grey, the negative and the obstacle test all work from those two lists,
 * so it has to run before them. StartDrawLineBackgroundAnim begins a grey fade, which moves on
 * only as UpdateDrawLineBackgroundAnim is given time.
 */
#include "battle/scene/Battlefield.h"

#include <algorithm>

#include "battle/objects/BattleMath.h"
#include "engine/render/SpriteRenderer.h"
#include "ui/EngineHelper.h"

namespace {

constexpr float kDimmedGrey = 0.8f;
constexpr float kDimSeconds = 0.5f;

}  // namespace

void Battlefield::Describe(Schema<Battlefield>& s) {
  s.Field("mBgLeftBoundaryObject", &Battlefield::mBgLeftBoundaryObject);
  s.Field("mBgRightBoundaryObject", &Battlefield::mBgRightBoundaryObject);
  s.Field("mBgDownBoundaryObject", &Battlefield::mBgDownBoundaryObject);
  s.Field("mBgUpBoundaryObject", &Battlefield::mBgUpBoundaryObject);
  s.Field("mBattleBgDrawLine", &Battlefield::mBattleBgDrawLine);
  s.Field("mImageBackground1", &Battlefield::mImageBackground1);
  s.Field("mImageBackground2", &Battlefield::mImageBackground2);
  s.Field("mTingYuanSceneObject", &Battlefield::mTingYuanSceneObject);
  s.Field("mBingYingSceneObject", &Battlefield::mBingYingSceneObject);
}

void Battlefield::ShowMap(const std::string& background) {
  EngineHelper::UpdateSprite("Battle/" + background, mImageBackground1);
  mImageBackground2->SetActive(background == "main_ground_0");
  mTingYuanSceneObject->SetActive(background == "main_ground_tingyuan");
  mBingYingSceneObject->SetActive(background == "main_ground_bingying");

  // Collected after the sets are switched above, so that nothing in a set just turned off gets
  // into the lists.
  for (Drawable* renderer : mBattleBgDrawLine->GetComponentsInChildren<Drawable>()) {
    if (renderer->IsActiveAndEnabled()) mRenderers.emplace_back(renderer);
  }
  for (SceneObjectComponent* obstacle : mBattleBgDrawLine->GetComponentsInChildren<SceneObjectComponent>()) {
    if (obstacle->IsActiveAndEnabled()) mObstacles.emplace_back(obstacle);
  }
}

Rect Battlefield::Bounds() const {
  return {{mBgLeftBoundaryObject->LocalPosition().x, mBgDownBoundaryObject->LocalPosition().y},
          {mBgRightBoundaryObject->LocalPosition().x, mBgUpBoundaryObject->LocalPosition().y}};
}

bool Battlefield::IsInObstacle(Vec2 point) const {
  return std::ranges::any_of(mObstacles, [point](const SceneObjectComponent* obstacle) {
    // The edge itself is free: with a range of 2, a point 1.9 away is inside and one exactly 2
    // away is not.
    return PlanarDistance(obstacle->GetNode()->Position(), point) < obstacle->mRange;
  });
}

void Battlefield::StartDrawLineBackgroundAnim(bool isAppear) {
  mIsStartBgAnim = true;
  mIsBgAppear = isAppear;
  mBgAnimTimer = 0;
  // A step of zero paints the first grey at once: 0 when appearing, 0.8 when disappearing,
  // whatever showed before.
  UpdateDrawLineBackgroundAnim(0);
}

void Battlefield::UpdateDrawLineBackgroundAnim(float realSeconds) {
  if (!mIsStartBgAnim) return;
  mBgAnimTimer += realSeconds;
  const float progress = Clamp01(mBgAnimTimer / kDimSeconds);
  // After 0.25 of the 0.5 seconds progress is 0.5, which gives a grey of 0.4 in either direction.
  // The end value is painted before the flag below drops.
  SetGrey(kDimmedGrey * (mIsBgAppear ? progress : 1 - progress));
  mIsStartBgAnim = progress < 1;
}

void Battlefield::SetGrey(float grey) {
  for (Drawable* renderer : mRenderers) renderer->material.SetFloat("_GreyscaleBlend", grey);
}

void Battlefield::SetNegative(bool negative) {
  for (Drawable* renderer : mRenderers) renderer->material.SetFloat("_NegativeAmount", negative ? 1 : 0);
}
