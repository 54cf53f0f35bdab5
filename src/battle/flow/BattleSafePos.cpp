// Where a line of auto fight comes to rest.

#include "battle/flow/BattleConfigData.h"
#include "battle/flow/BattleManager.h"
#include "battle/objects/BattleMath.h"
#include "util/RandomHelper.h"

namespace {

constexpr int kDirections = 36;
constexpr int kRings = 10;
constexpr int kPercent = 100;

/// A point of the search: the first direction points left, and rings count outwards from 0.
struct Candidate {
  // Ring 0 already lies a tenth of the range out and ring 9 at the full range: for a range of 5,
  // from 0.5 to 5.
  Vec2 Around(Vec2 centre, float range) const {
    const float angle = kHalfTurn + direction * kFullTurn / kDirections;
    return centre + UnitVector(angle) * ((ring + 1) * range / kRings);
  }

  int direction = 0;
  int ring = 0;
};

}  // namespace

// Tries 360 points and keeps the one inside the bounds whose nearest enemy is farthest away. Ties
// keep the earlier point, so without enemies the first point inside wins.
Vec2 BattleManager::GetSafePos(Vec2 pos, float range) const {
  Candidate best;
  Vec2 bestPoint;
  float bestDistance = -1;
  for (int direction = 0; direction < kDirections; ++direction) {
    for (int ring = 0; ring < kRings; ++ring) {
      const Candidate candidate{direction, ring};
      const Vec2 point = candidate.Around(pos, range);
      if (!IsInBoundary(point)) continue;
      const float distance = GetNearestEnemyDis(point, BattleObjectCampType::ENEMY);
      if (distance <= bestDistance) continue;
      best = candidate;
      bestPoint = point;
      bestDistance = distance;
    }
  }

  const float chance = BattleConfigData::Instance->mAutoFightSafePosProbability;
  if (chance * kPercent > RandomHelper::RandomRange(1, kPercent)) return bestPoint;
  // When the chance fails, the best direction is kept but the ring is drawn anew, no farther out
  // than the best one.
  return Candidate{best.direction, RandomHelper::RandomRange(0, best.ring)}.Around(pos, range);
}
