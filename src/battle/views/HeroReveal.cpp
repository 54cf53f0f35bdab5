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

/// The first and last cells, along one axis of the hero's grid, whose middles lie after `from` and up to `to`, both
/// counted in cells from the hero's edge. An area too narrow to hold a middle takes the cell under its own.
std::pair<uint8_t, uint8_t> CellSpan(float from, float to) {
  from = std::clamp(from, 0.f, static_cast<float>(kGridSide));
  to = std::clamp(to, 0.f, static_cast<float>(kGridSide));
  const int first = static_cast<int>(from + 0.5f);
  const int last = static_cast<int>(to + 0.5f) - 1;
  if (first <= last) return {static_cast<uint8_t>(first), static_cast<uint8_t>(last)};
  const auto under = static_cast<uint8_t>(std::min(static_cast<int>((from + to) / 2), kGridSide - 1));
  return {under, under};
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

void HeroReveal::FindDeepestStacks() {
  // How many cover each cell, from the corners of their blocks.
  std::array<int, kGridSide * kGridSide> counts{};
  for (int row = 0; row < kGridSide; ++row) {
    for (int column = 0; column < kGridSide; ++column) {
      int& count = counts[row * kGridSide + column];
      count = mCoverEdges[row * kEdgeSide + column];
      if (row > 0) count += counts[(row - 1) * kGridSide + column];
      if (column > 0) count += counts[row * kGridSide + column - 1];
      if (row > 0 && column > 0) count -= counts[(row - 1) * kGridSide + column - 1];
    }
  }
  // The deepest in each block of cells: first along each row between two columns, then over the rows between two.
  for (int firstColumn = 0; firstColumn < kGridSide; ++firstColumn) {
    std::array<int, kGridSide> alongRows{};
    for (int lastColumn = firstColumn; lastColumn < kGridSide; ++lastColumn) {
      for (int row = 0; row < kGridSide; ++row) {
        alongRows[row] = std::max(alongRows[row], counts[row * kGridSide + lastColumn]);
      }
      for (int firstRow = 0; firstRow < kGridSide; ++firstRow) {
        int deepest = 0;
        for (int lastRow = firstRow; lastRow < kGridSide; ++lastRow) {
          deepest = std::max(deepest, alongRows[lastRow]);
          mDeepestStacks[DeepestIndex(firstRow, lastRow, firstColumn, lastColumn)] = static_cast<uint16_t>(deepest);
        }
      }
    }
  }
}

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
  mCoverEdges.fill(0);
  bool isCovered = false;
  if (hero.mObj) {
    const float heroDepth = hero.mBaseObjectData->mPos.z;
    const Rect heroBody = DrawnArea(hero);
    // Cells per world unit; a hero with no area is a single cell.
    const Vec2 size = heroBody.Size();
    const Vec2 cellsPerUnit = size.x > 0 && size.y > 0 ? Vec2(kGridSide) / size : Vec2(0);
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
      const Vec2 from = (area.min - heroBody.min) * cellsPerUnit;
      const Vec2 to = (area.max - heroBody.min) * cellsPerUnit;
      const auto [firstColumn, lastColumn] = CellSpan(from.x, to.x);
      const auto [firstRow, lastRow] = CellSpan(from.y, to.y);
      fade->mCells = {firstColumn, lastColumn, firstRow, lastRow};
      // The corners of a block of cells: summed from the first cell on, they count one over each cell of the block.
      ++mCoverEdges[firstRow * kEdgeSide + firstColumn];
      --mCoverEdges[firstRow * kEdgeSide + lastColumn + 1];
      --mCoverEdges[(lastRow + 1) * kEdgeSide + firstColumn];
      ++mCoverEdges[(lastRow + 1) * kEdgeSide + lastColumn + 1];
      isCovered = true;
      if (!std::exchange(fade->mIsRunning, true)) mFades.emplace_back(fade);
    }
  }

  // A view shares the fade with those that cover the same part of the hero, by the deepest stack that it is in.
  if (isCovered) FindDeepestStacks();
  const auto deepestStack = [this](const CoveredCells& cells) {
    return mDeepestStacks[DeepestIndex(cells.firstRow, cells.lastRow, cells.firstColumn, cells.lastColumn)];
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
