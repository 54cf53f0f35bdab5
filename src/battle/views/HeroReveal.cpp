#include "battle/views/HeroReveal.h"

#include <algorithm>
#include <cmath>

#include "battle/objects/BattleBaseObjectData.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "battle/views/BattleUnitConfig.h"

namespace {

/// A fighter is about this much as wide as it is tall.
constexpr float kBodyWidthShare = 0.8f;
/// Half the side of the square that an effect or a bullet is taken to cover at scale 1, in world units.
constexpr float kEffectHalfSize = 0.8f;
/// Layers lie 5 apart in depth, and a place's height moves its depth by far less than 1.
constexpr float kLayerDepth = 1;

Rect AreaOf(const BattleBaseObjectData& data, const Node& node, const BattleUnitConfig* config) {
  const Vec2 at = data.Pos();
  const float scale = std::abs(node.WorldScale().x);
  if (config) {
    const float height = 2 * config->mBodyCenterPos.y * scale;
    const float halfWidth = height * kBodyWidthShare / 2;
    return {at - Vec2(halfWidth, 0), at + Vec2(halfWidth, height)};
  }
  const Vec2 half(kEffectHalfSize * scale);
  return {at - half, at + half};
}

}  // namespace

Rect DrawnArea(const BattleBaseObjectUnit& view) {
  return AreaOf(*view.mBaseObjectData, *view.mObj, view.mBattleUnitConfig.Get());
}

void HeroReveal::SetEnabled(bool enabled) {
  mIsEnabled = enabled;
  if (enabled) return;
  for (const Ref<HeroFade>& fade : mFades) {
    if (!fade) continue;
    fade->alpha = 1;
    fade->mIsRunning = false;
  }
  mFades.clear();
}

void HeroReveal::Update(const BattleBaseObjectUnit& hero, const std::vector<BattleViewPtr>& views, float seconds) {
  if (!mIsEnabled) return;
  int covering = 0;
  if (hero.mObj) {
    const float heroDepth = hero.mBaseObjectData->mPos.z;
    const Rect heroBody = DrawnArea(hero);
    for (const BattleViewPtr& view : views) {
      if (view.get() == &hero) continue;
      // A smaller depth is drawn in front. Among fighters the lower stands in front; the parts of an effect reach in
      // front of the hero from anywhere in its layer, and only the ground's layer lies wholly behind. Almost every
      // view is passed over by that and by where it stands, before anything that looks at its node's components.
      const BattleBaseObjectData& data = *view->mBaseObjectData;
      const BattleUnitConfig* config = view->mBattleUnitConfig.Get();
      const bool isInFront = config ? data.mPos.z < heroDepth : data.mPos.z < heroDepth + kLayerDepth;
      Node* node = isInFront ? view->mObj.Get() : nullptr;
      if (!node || !AreaOf(data, *node, config).Overlaps(heroBody) || !node->IsActiveInHierarchy()) continue;
      // A node from the pool may bring the fade of a view that it showed before.
      if (!view->mHeroFade || view->mHeroFade->GetNode() != node) view->mHeroFade = node->GetComponent<HeroFade>();
      if (!view->mHeroFade) {
        // A view with a fade of its own is left alone.
        if (node->GetComponent<Group>()) continue;
        view->mHeroFade = node->AddComponent<HeroFade>();
      }
      HeroFade* fade = view->mHeroFade.Get();
      fade->mIsCovering = true;
      ++covering;
      if (!std::exchange(fade->mIsRunning, true)) mFades.emplace_back(fade);
    }
  }

  // However many stack over the hero, together they hide no more of it than one view does.
  const float coveringAlpha = 1 - std::pow(1 - kCoveringAlpha, 1.f / static_cast<float>(std::max(covering, 1)));
  const float step = seconds * (1 - kCoveringAlpha) / kFadeSeconds;
  std::erase_if(mFades, [step, coveringAlpha](const Ref<HeroFade>& fade) {
    if (!fade) return true;
    // A view that has gone gives its node back to the pool, which must find it whole.
    const bool isCovering = std::exchange(fade->mIsCovering, false);
    if (!fade->GetNode()->IsActiveInHierarchy()) {
      fade->alpha = 1;
    } else {
      fade->alpha = MoveTowards(fade->alpha, isCovering ? coveringAlpha : 1, step);
    }
    const bool isDone = !isCovering && fade->alpha == 1;
    if (isDone) fade->mIsRunning = false;
    return isDone;
  });
}
