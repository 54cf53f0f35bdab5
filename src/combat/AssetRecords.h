#pragma once

// The plain records that skill, buff and unit assets hold for the entity framework.
// PENDING: the framework's remaining attribute codes, action lists, AI behaviours and conditions.

#include <string>

#include "engine/core/Node.h"

namespace Vy::Combat {

DESCRIBED_ENUM(AttributeType, None = 0, MaxHPBase = 10011, AttackPowerBase = 10021, CritProbabilityBase = 10031,
               MoveSpeedBase = 10041, AttackSpeedBase = 10051, CritMultiplierBase = 10061);
DESCRIBED_ENUM(OperatorType, Increase = 1, Reduce, Multiply, Divide, Equal, Modulo);
/// Flags.
DESCRIBED_ENUM(StatusType, None = 0, MoveForbid = 2, SkillForbid = 4, AttackForbid = 8, TurnAroundForbid = 16,
               ImmuneDamage = 32, BlinkForbid = 64, FroceBody = 128, LockAnimation = 256, Stun = 512);
DESCRIBED_ENUM(ActionExcutionReason, None, Behavior, SkillRelease, Buff);

struct AttributeValue {
  static void Describe(Schema<AttributeValue>& s);

  Vy::Combat::AttributeType AttributeType{};
  int Value = 0;
};

struct AttributeModify {
  static void Describe(Schema<AttributeModify>& s);

  AttributeType NumericType{};
  Vy::Combat::OperatorType OperatorType = OperatorType::Increase;
  int Value = 0;
};

/// An authored list of actions.
struct EventData {
  static void Describe(Schema<EventData>& s);

  ActionExcutionReason mReason = ActionExcutionReason::None;
  bool IsEventTrigger = false;
};

/// How an effect is spawned.
struct EffectConfig {
  static void Describe(Schema<EffectConfig>& s);

  bool Enable = false;
  Ref<Node> EffectRes;
};

struct UnitAIDataConfig {
  static void Describe(Schema<UnitAIDataConfig>& s);

  bool Enable = false;
};

struct AIConditionBase {
  static void Describe(Schema<AIConditionBase>&) {}
  virtual ~AIConditionBase() = default;
};

struct BuffExpandAbilityConfigBase {
  static void Describe(Schema<BuffExpandAbilityConfigBase>& s);
  virtual ~BuffExpandAbilityConfigBase() = default;

  /// The least time between two reactions.
  float mTriggerIntervalTime = 0;
};

}  // namespace Vy::Combat
