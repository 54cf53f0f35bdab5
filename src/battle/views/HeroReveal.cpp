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

}  // namespace

void HeroReveal::SetEnabled(bool enabled) {
  mIsEnabled = enabled;
  if (enabled) return;
  for (auto& [node, fade] : mFades) {
    if (fade.group) fade.group->alpha = 1;
  }
  mFades.clear();
}

void HeroReveal::Update(const BattleBaseObjectUnit& hero, const std::vector<BattleViewPtr>& views, float seconds) {
  if (!mIsEnabled) return;
  // Gone first, so that a new node at the address of a destroyed one is not taken for it.
  std::erase_if(mFades, [](const auto& entry) { return !entry.second.group; });
  for (auto& [node, fade] : mFades) fade.isSeen = false;
  if (!hero.mObj) return;
  const float heroDepth = hero.mBaseObjectData->mPos.z;
  const Rect heroBody = BodyOf(hero);
  const float step = seconds * (1 - kCoveringAlpha) / kFadeSeconds;

  for (const BattleViewPtr& view : views) {
    Node* node = view->mObj.Get();
    if (view.get() == &hero || !node) continue;
    // A smaller depth is drawn in front. Among fighters the lower stands in front; the parts of an effect reach in
    // front of the hero from anywhere in its layer, and only the ground's layer lies wholly behind. Most views are
    // told apart by that and by where they stand, before anything that walks further up the tree.
    const float depth = view->mBaseObjectData->mPos.z;
    const bool isInFront = view->mBattleUnitConfig ? depth < heroDepth : depth < heroDepth + kLayerDepth;
    const bool isCovering = isInFront && BodyOf(*view).Overlaps(heroBody);
    const auto ours = isCovering || !mFades.empty() ? mFades.find(node) : mFades.end();
    if (ours == mFades.end() && !isCovering) continue;
    if (!node->IsActiveInHierarchy()) continue;
    Fade* fade = nullptr;
    if (ours != mFades.end()) {
      fade = &ours->second;
    } else {
      // A view with a fade of its own is left alone.
      if (node->GetComponent<Group>()) continue;
      fade = &mFades.emplace(node, Fade{.group = node->AddComponent<Group>()}).first->second;
    }
    fade->group->alpha = MoveTowards(fade->group->alpha, isCovering ? kCoveringAlpha : 1, step);
    fade->isSeen = true;
  }
  // A view that has gone may give its node back to the pool, which must find it whole.
  for (auto& [node, fade] : mFades) {
    if (!fade.isSeen) fade.group->alpha = 1;
  }
}
