#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "battle/objects/BattleTypes.h"
#include "engine/core/Math.h"

/// Finds the few fighters of a list that a bullet can touch, without building a list and without changing their order.
///
/// The battlefield is cut into columns and rows. For each there is a bit set of all fighters up to it, so those in a
/// box fall out of a few word operations. Fighters are filed anew only once one has strayed from where it was filed.
class FighterGrid {
 public:
  /// A fighter has joined the list.
  void Invalidate() { mIsStale = true; }
  void NoteMove(const BattleUnitObjectData& fighter);

  /// Visits, in list order, all whose bodies lie within `range` of `centre`, and some that lie a little beyond.
  template <class Visit>
  void ForEachNear(const std::vector<BattleUnitPtr>& fighters, Vec2 centre, float range, Visit visit) {
    if (mIsStale || fighters.size() != mFiledCount) File(fighters);
    const Span columns = SpanAround(centre.x, range);
    const Span rows = SpanAround(centre.y, range);
    for (size_t block = 0; block < mBlocks.size(); ++block) {
      uint64_t near = columns.In(mBlocks[block].columns) & rows.In(mBlocks[block].rows);
      for (; near != 0; near &= near - 1) visit(*fighters[block * kBlockSize + std::countr_zero(near)]);
    }
  }

 private:
  static constexpr size_t kBlockSize = 64;
  /// Bands are one unit wide; the outermost two reach on for ever.
  static constexpr int kBandCount = 64;

  /// Entry n holds the fighters in the bands before n.
  using Bands = std::array<uint64_t, kBandCount + 1>;

  /// `kBlockSize` fighters of the list, a bit each.
  struct Block {
    Bands columns{};
    Bands rows{};
  };

  struct Span {
    uint64_t In(const Bands& bands) const { return bands[last + 1] ^ bands[first]; }

    int first;
    int last;
  };

  static int BandOf(float coordinate);
  static Span SpanAround(float centre, float range);
  void File(const std::vector<BattleUnitPtr>& fighters);

  std::vector<Block> mBlocks;
  size_t mFiledCount = 0;
  bool mIsStale = true;
};
