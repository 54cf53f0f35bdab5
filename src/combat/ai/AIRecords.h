#pragma once

// What a unit's data says about its AI. Only the forbidden statuses take effect by themselves; the rest is for the
// `AIComponent` subclass that makes the decisions.

#include <vector>

#include "combat/CombatTypes.h"
#include "util/MathHelper.h"

namespace Vy::Combat {

DESCRIBED_ENUM(PatrolType, None, Auto, MarkPath);
DESCRIBED_ENUM(AIBehaviorType, None = 0, Move = 1, NormalAttack = 4, AutoReleaseSkill = 8, ReleaseSkill = 16,
               Custom = 1024);
enum class AIConditionType { None, TargetNull, TargetDist, EnemyDist };

/// A condition class's label for authors, and its kind.
struct AIConditionAttribute {
  std::string_view Type;
  AIConditionType Order;
};

struct AIConditionBase {
  static void Describe(Schema<AIConditionBase>&) {}
  virtual ~AIConditionBase() = default;

  virtual AIConditionAttribute Attribute() const = 0;
  AIConditionType GetAIConditionType() const { return Attribute().Order; }
};

struct AICondition_TargetNull : AIConditionBase {
  static void Describe(Schema<AICondition_TargetNull>& s);
  AIConditionAttribute Attribute() const override { return {"目标是否为空", AIConditionType::TargetNull}; }

  bool IsTrue(const UnitEntity* target) const { return IsNull == (target == nullptr); }

  bool IsNull = true;
};

/// Compares a distance with `Dist`.
struct AIDistanceCondition : AIConditionBase {
  static void Describe(Schema<AIDistanceCondition>& s);

  bool IsTrue(float distance) const { return MathHelper::IsJudgeTrue(distance, Dist, JudgeType); }

  float Dist = 4;
  ::JudgeType JudgeType = ::JudgeType::LTE;
};

struct AICondition_TargetDist : AIDistanceCondition {
  AIConditionAttribute Attribute() const override { return {"目标距离", AIConditionType::TargetDist}; }
};

struct AICondition_EnnemyDist : AIDistanceCondition {
  AIConditionAttribute Attribute() const override { return {"敌人距离", AIConditionType::EnemyDist}; }
};

/// One thing that a unit may decide to do.
struct AIBehaviorConfig {
  static void Describe(Schema<AIBehaviorConfig>& s);

  /// Whether all conditions must hold, or any one.
  bool CheckAll = true;
  std::vector<std::shared_ptr<AIConditionBase>> AIConditionList;
  int Priority = 10;
  int RandomWeights = 10;
  Vy::Combat::AIBehaviorType AIBehaviorType{};
  std::shared_ptr<SkillDataObject> SkillData;
  std::shared_ptr<Vy::Combat::BehaviorBase> BehaviorBase;
};

struct UnitAIDataConfig {
  static void Describe(Schema<UnitAIDataConfig>& s);

  bool Enable = false;
  /// Statuses that hold for the unit's whole life.
  StatusType FrobidType{};
  Vy::Combat::PatrolType PatrolType = Vy::Combat::PatrolType::Auto;
  bool IsActiveAttack = true;
  float WarningRange = -1;
  float OutOfRange = -1;
  bool CustomAIBehavior = false;
  std::vector<AIBehaviorConfig> AIBehaviorConfigList;
};

}  // namespace Vy::Combat
