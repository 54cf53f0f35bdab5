#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "battle/objects/BattleTypes.h"
#include "engine/core/Ref.h"
#include "engine/widgets/Group.h"

class BattleBaseObjectUnit;

/// The cells of the grid over the hero that a view covers, from the first to the last column and row.
struct CoveredCells {
  uint8_t firstColumn = 0, lastColumn = 0, firstRow = 0, lastRow = 0;
};

/// The fade that keeps the hero in sight, told apart from a fade that a view has of its own.
class HeroFade : public Group {
 public:
  static void Describe(Schema<HeroFade>& s) { s.Base<Group>(); }

 private:
  friend class HeroReveal;
  /// Whether it covered the hero this step, and whether it is among the fades that run.
  bool mIsCovering = false;
  bool mIsRunning = false;
  /// Where over the hero it covered, if it did.
  CoveredCells mCells;
};

/// Keeps the hero in sight: whatever is drawn in front of the hero and over its body, a crowd of enemies or a large
/// effect, fades while it covers the hero and comes back once it no longer does.
class HeroReveal {
 public:
  /// How much of a covering view still shows when no other covers the same part of the hero, and how long it takes
  /// to fade to that or back. Views stacked over one part fade further, so that the hero shows through them much as
  /// through one, but none below the least strength: they are what the player strikes.
  static constexpr float kCoveringAlpha = 0.35f;
  static constexpr float kLeastCoveringAlpha = 0.15f;
  static constexpr float kFadeSeconds = 0.2f;
  /// The hero's area is cut into this many columns and as many rows, and views are taken to cover the same part
  /// of it where they cover the middle of the same cell.
  static constexpr int kGridSide = 6;

  /// Eases each view toward its strength for where it stands now.
  void Update(const BattleBaseObjectUnit& hero, const std::vector<BattleViewPtr>& views, float seconds);
  /// Switched off, every view shows at full strength and none is looked at.
  void SetEnabled(bool enabled);
  /// How many views are fading now, or held faded.
  size_t FadesRunning() const { return mFades.size(); }

 private:
  /// Only the fades that are on their way or held down: a view at full strength that covers nothing has none here.
  std::vector<Ref<HeroFade>> mFades;
  static constexpr int kEdgeSide = kGridSide + 1;
  static constexpr int DeepestIndex(int firstRow, int lastRow, int firstColumn, int lastColumn) {
    return ((firstRow * kGridSide + lastRow) * kGridSide + firstColumn) * kGridSide + lastColumn;
  }
  /// Fills the deepest stacks from the corners of this step's covers.
  void FindDeepestStacks();

  /// The corners of each view's block of cells, this step: +1 at its first cell and past its last, -1 at the other
  /// two, on a grid one cell wider and taller than the hero's.
  std::array<int, kEdgeSide * kEdgeSide> mCoverEdges{};
  /// How many views cover the deepest cell of each block of cells, by its first and last row and column.
  std::array<uint16_t, kGridSide * kGridSide * kGridSide * kGridSide> mDeepestStacks{};
  bool mIsEnabled = true;
};

/// Where the view draws, roughly, in the world: a fighter from its feet to twice the height of its body's middle,
/// anything else around its place.
Rect DrawnArea(const BattleBaseObjectUnit& view);
