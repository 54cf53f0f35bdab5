#pragma once

// The enumerations and class names that all of the entity framework shares (docs/combat.md).

#include <memory>

#include "engine/core/Schema.h"

namespace Vy::Combat {

class ActionExecutionEntity;
class BuffAbilityEntity;
class ExecutionEntity;
class SkillAbilityEntity;
class UnitEntity;
class UnitViewBase;
struct ActionBase;
struct AIConditionBase;
struct BehaviorBase;
struct BuffDataObject;
struct BuffExpandAbilityConfigBase;
struct ExecData;
struct SkillDataObject;
struct UnitDataObject;

using ExecDataPtr = std::shared_ptr<ExecData>;

/// Flags.
DESCRIBED_ENUM(GroupType, SelfTeam = 1, EnemyTeam = 4, NeutralTeam = 8);
/// Flags.
DESCRIBED_ENUM(StatusType, None = 0, MoveForbid = 2, SkillForbid = 4, AttackForbid = 8, TurnAroundForbid = 16,
               ImmuneDamage = 32, BlinkForbid = 64, FroceBody = 128, LockAnimation = 256, Stun = 512);
/// What a run is for, and so which units of its `ExecData` a finder picks from.
DESCRIBED_ENUM(ActionExcutionReason, None, Behavior, SkillRelease, Buff);
DESCRIBED_ENUM(ViewPointType, Root, HardTop, Body, Foot, BulletLaunch, WeaponBind);
/// A model has a state of the same name for each that it plays.
DESCRIBED_ENUM(AnimationType, None, DefaultAttack, DefaultRelease, Idle, Attack, Move, Dead, Release, Release2,
               Release3, Release4, Release5, Release6, Release7);
/// The events of a unit; each goes by the name of its member.
DESCRIBED_ENUM(EventTriggerType, PreCauseDamage = 2, PreReceiveDamage = 4, PostCauseDamage = 8, PostReceiveDamage = 16,
               PreGiveAttack = 32, PostGiveAttack = 64, PreReceiveAttack = 128, PostReceiveAttack = 256,
               PostGiveFall = 512, PostReceiveFall = 1024, PreGiveSkillRelease = 2048, PostGiveSkillRelease = 4096,
               PreReceiveSkillRelease = 8192, PostReceiveSkillRelease = 16384, PostGiveCrit = 32768,
               PostReceiveCrit = 65536, PostSelfStand = 131072, PostEnemyStand = 262144, PreCauseSkillDamage = 524288,
               PreReceiveSkillDamage = 1048576, PostCauseSkillDamage = 2097152, PostReceiveSkillDamage = 4194304,
               Max = 4194305);

template <class T>
concept Flags = std::same_as<T, GroupType> || std::same_as<T, StatusType>;

template <Flags T>
constexpr T operator|(T a, T b) {
  return static_cast<T>(static_cast<int>(a) | static_cast<int>(b));
}

template <Flags T>
constexpr bool ShareFlag(T a, T b) {
  return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}

/// The base of settings that can be switched off.
struct ToggleClass {
  static void Describe(Schema<ToggleClass>& s) { s.Field("Enable", &ToggleClass::Enable); }

  bool Enable = false;
};

/// The base of all that is authored to run in an execution.
struct ExcutionReason {
  static void Describe(Schema<ExcutionReason>& s) { s.Field("mReason", &ExcutionReason::mReason); }
  explicit ExcutionReason(ActionExcutionReason reason = ActionExcutionReason::None) : mReason(reason) {}
  virtual ~ExcutionReason() = default;

  ActionExcutionReason mReason;
};

}  // namespace Vy::Combat
