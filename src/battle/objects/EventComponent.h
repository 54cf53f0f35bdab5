#pragma once

#include <optional>
#include <string>

#include "battle/objects/BattleTypes.h"
#include "engine/core/Math.h"

/// The parameters that an event hands to the skills it starts. Each event fills only some of them, and all its skills
/// share the one record.
struct TriggerData {
  /// Degrees. From a dash step, the end of a line, the ace and an enemy's decision.
  std::optional<float> MoveDir;
  /// The length of a dash step.
  std::optional<float> MoveDis;
  /// The length of the whole dash, at its end.
  std::optional<float> AlreadyMoveLineDis;
  /// The ends of the drawn line.
  std::optional<Vec2> StartPos;
  std::optional<Vec2> EndPos;
  /// The fighter hit, killed or aimed at. It may have left the battle since.
  BattleUnitPtr TargetEnemy;
  BattleUnitPtr NearestEnemy;
  /// The element item that the hero touched.
  std::string ItemId;
  std::optional<Vec2> ItemPos;
  /// Where a bullet is to land.
  std::optional<Vec2> MoveTargetPos;
};

/// Turns an event of one fighter into executions of its skills.
class EventComponent {
 public:
  explicit EventComponent(BattleUnitObjectData& owner) : mOwner(owner) {}

  /// Starts every ready skill that waits for `type`, then lets the owner react.
  void TriggerEvent(EventTriggerBaseType type, TriggerData data);

 private:
  void CheckTriggerSkillList(EventTriggerBaseType type, const TriggerDataPtr& data);

  BattleUnitObjectData& mOwner;
};
