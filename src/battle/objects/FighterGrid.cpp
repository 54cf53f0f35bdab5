/*
 * Files each fighter as one bit under its column and its row, then merges the bands into running
 * unions, so that a query reads two entries on each axis. A fighter that drifts too far marks the
 * filing stale, and the next query renews it.
 */
#include "battle/objects/FighterGrid.h"

#include <functional>
#include <numeric>

#include "battle/objects/BattleUnitObjectData.h"

namespace {

/// How far a fighter may stray, on each axis, from where it was filed.
constexpr float kSlack = 0.25f;

}  // namespace

void FighterGrid::NoteMove(const BattleUnitObjectData& fighter) {
  const Vec2 drift = fighter.BodyPos() - fighter.mFiledPos;
  if (std::abs(drift.x) > kSlack || std::abs(drift.y) > kSlack) mIsStale = true;
}

// Coordinate 0 lands in band 32, and -40 would give -8, which is clamped to 0.
int FighterGrid::BandOf(float coordinate) { return std::clamp(ToInt(coordinate + kBandCount / 2), 0, kBandCount - 1); }

FighterGrid::Span FighterGrid::SpanAround(float centre, float range) {
  // Widened because a body may have drifted that far unfiled: a range of 2 searches 2.25 to each
  // side.
  const float reach = std::max(range, 0.f) + kSlack;
  return {BandOf(centre - reach), BandOf(centre + reach)};
}

void FighterGrid::File(const std::vector<BattleUnitPtr>& fighters) {
  mBlocks.assign((fighters.size() + kBlockSize - 1) / kBlockSize, {});
  for (size_t i = 0; i < fighters.size(); ++i) {
    const Vec2 position = fighters[i]->BodyPos();
    const uint64_t bit = uint64_t{1} << i % kBlockSize;
    Block& block = mBlocks[i / kBlockSize];
    // Band n goes to entry n + 1, which keeps entry 0 empty for spans that begin at the first
    // band.
    block.columns[BandOf(position.x) + 1] |= bit;
    block.rows[BandOf(position.y) + 1] |= bit;
    fighters[i]->mFiledPos = position;
  }
  for (Block& block : mBlocks) {
    for (Bands* bands : {&block.columns, &block.rows}) {
      std::partial_sum(bands->begin(), bands->end(), bands->begin(), std::bit_or());
    }
  }
  mFiledCount = fighters.size();
  mIsStale = false;
}
