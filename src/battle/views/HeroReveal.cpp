#include "battle/views/HeroReveal.h"

#include <algorithm>
#include <cmath>
#include <utility>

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
constexpr int kGridSide = HeroReveal::kGridSide;

/// The first and last of the hero's cells, along one axis, whose middles lie from `from` up to, but short of, `to`.
/// An area too narrow to hold a middle takes the cell under its own.
std::pair<uint8_t, uint8_t> CellSpan(float from, float to, float heroFrom, float heroTo) {
  const float cell = (heroTo - heroFrom) / kGridSide;
  if (!(cell > 0)) return {0, 0};
  from = (std::max(from, heroFrom) - heroFrom) / cell;
  to = (std::min(to, heroTo) - heroFrom) / cell;
  int first = static_cast<int>(std::ceil(from - 0.5f));
  int last = static_cast<int>(std::ceil(to - 0.5f)) - 1;
  if (first > last) first = last = static_cast<int>((from + to) / 2);
  return {static_cast<uint8_t>(std::clamp(first, 0, kGridSide - 1)),
          static_cast<uint8_t>(std::clamp(last, 0, kGridSide - 1))};
}

template <class Visit>
void ForEachCell(const CoveredCells& cells, Visit visit) {
  for (int row = cells.firstRow; row <= cells.lastRow; ++row) {
    for (int column = cells.firstColumn; column <= cells.lastColumn; ++column) visit(row * kGridSide + column);
  }
}

CoveredCells CellsUnder(const Rect& area, const Rect& hero) {
  const auto [firstColumn, lastColumn] = CellSpan(area.min.x, area.max.x, hero.min.x, hero.max.x);
  const auto [firstRow, lastRow] = CellSpan(area.min.y, area.max.y, hero.min.y, hero.max.y);
  return {firstColumn, lastColumn, firstRow, lastRow};
}

/// How much of each view still shows where `depth` of them cover the same part of the hero. Together they hide no
/// more of it than one view does, as long as that leaves each the least strength; deeper stacks all come to that.
float StackedAlpha(int depth) {
  static const std::vector<float> kAlphas = [] {
    std::vector<float> alphas{1, HeroReveal::kCoveringAlpha};
    while (alphas.back() > HeroReveal::kLeastCoveringAlpha) {
      const float shared = 1 - std::pow(1 - HeroReveal::kCoveringAlpha, 1.f / static_cast<float>(alphas.size()));
      alphas.push_back(std::max(shared, HeroReveal::kLeastCoveringAlpha));
    }
    return alphas;
  }();
  return kAlphas[std::min(static_cast<size_t>(depth), kAlphas.size() - 1)];
}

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
  mCoverCounts.fill(0);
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
      if (!node) continue;
      const Rect area = AreaOf(data, *node, config);
      if (!area.Overlaps(heroBody) || !node->IsActiveInHierarchy()) continue;
      // A node from the pool may bring the fade of a view that it showed before.
      if (!view->mHeroFade || view->mHeroFade->GetNode() != node) view->mHeroFade = node->GetComponent<HeroFade>();
      if (!view->mHeroFade) {
        // A view with a fade of its own is left alone.
        if (node->GetComponent<Group>()) continue;
        view->mHeroFade = node->AddComponent<HeroFade>();
      }
      HeroFade* fade = view->mHeroFade.Get();
      fade->mIsCovering = true;
      fade->mCells = CellsUnder(area, heroBody);
      ForEachCell(fade->mCells, [this](int cell) { ++mCoverCounts[cell]; });
      if (!std::exchange(fade->mIsRunning, true)) mFades.emplace_back(fade);
    }
  }

  // A view shares the fade with those that cover the same part of the hero, by the deepest stack that it is in.
  const auto deepestStack = [this](const CoveredCells& cells) {
    int depth = 0;
    ForEachCell(cells, [this, &depth](int cell) { depth = std::max<int>(depth, mCoverCounts[cell]); });
    return depth;
  };
  const float step = seconds * (1 - kCoveringAlpha) / kFadeSeconds;
  std::erase_if(mFades, [step, &deepestStack](const Ref<HeroFade>& fade) {
    if (!fade) return true;
    // A view that has gone gives its node back to the pool, which must find it whole.
    const bool isCovering = std::exchange(fade->mIsCovering, false);
    if (!fade->GetNode()->IsActiveInHierarchy()) {
      fade->alpha = 1;
    } else {
      fade->alpha = MoveTowards(fade->alpha, isCovering ? StackedAlpha(deepestStack(fade->mCells)) : 1, step);
    }
    const bool isDone = !isCovering && fade->alpha == 1;
    if (isDone) fade->mIsRunning = false;
    return isDone;
  });
}
