#include "battle/views/HeroReveal.h"

#include <algorithm>

#include "battle/objects/BattleBaseObjectData.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "battle/views/BattleUnitConfig.h"
#include "engine/widgets/Group.h"

namespace {

/// A fighter is about this much as wide as it is tall.
constexpr float kBodyWidthShare = 0.8f;
/// Half the side of the square that an effect or a bullet is taken to cover at scale 1, in world units.
constexpr float kEffectHalfSize = 0.8f;
/// Layers lie 5 apart in depth, and a place's height moves its depth by far less than 1.
constexpr float kLayerDepth = 1;

/// Where the view draws, roughly: a fighter from its feet to twice the height of its body's middle, anything else
/// around its place.
Rect BodyOf(const BattleBaseObjectUnit& view) {
  const Vec2 at = view.mBaseObjectData->Pos();
  const float scale = std::abs(view.mObj->WorldScale().x);
  if (view.mBattleUnitConfig) {
    const float height = 2 * view.mBattleUnitConfig->mBodyCenterPos.y * scale;
    const float halfWidth = height * kBodyWidthShare / 2;
    return {at - Vec2(halfWidth, 0), at + Vec2(halfWidth, height)};
  }
  const Vec2 half(kEffectHalfSize * scale);
  return {at - half, at + half};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

}  // namespace

void HeroReveal::Update(const BattleBaseObjectUnit& hero, const std::vector<BattleViewPtr>& views, float seconds) {
  std::erase_if(mFades, [](const Ref<Group>& fade) { return !fade; });
  if (!hero.mObj) return;
  const float heroDepth = hero.mBaseObjectData->mPos.z;
  const Rect heroBody = BodyOf(hero);
  const float step = seconds * (1 - kCoveringAlpha) / kFadeSeconds;

  std::vector<const Group*> seen;
  for (const BattleViewPtr& view : views) {
    if (view.get() == &hero || !view->mObj || !view->mObj->IsActiveInHierarchy()) continue;
    // A smaller depth is drawn in front. Among fighters the lower stands in front; the parts of an effect reach in
    // front of the hero from anywhere in its layer, and only the ground's layer lies wholly behind.
    const float depth = view->mBaseObjectData->mPos.z;
    const bool isInFront = view->mBattleUnitConfig ? depth < heroDepth : depth < heroDepth + kLayerDepth;
    const bool isCovering = isInFront && Overlap(BodyOf(*view), heroBody);
    Group* fade = view->mObj->GetComponent<Group>();
    if (fade && std::ranges::find(mFades, fade, &Ref<Group>::Get) == mFades.end()) continue;
    if (!fade) {
      if (!isCovering) continue;
      fade = view->mObj->AddComponent<Group>();
      mFades.emplace_back(fade);
    }
    fade->alpha = MoveTowards(fade->alpha, isCovering ? kCoveringAlpha : 1, step);
    seen.push_back(fade);
  }
  // A view that has gone may give its node back to the pool, which must find it whole.
  for (const Ref<Group>& fade : mFades) {
    if (std::ranges::find(seen, fade.Get()) == seen.end()) fade->alpha = 1;
  }
}
