#pragma once

#include <string>

#include "combat/context/Finders.h"
#include "combat/core/Class.h"
#include "util/IdGenerater.h"

namespace Vy::Combat {

/// Only the first three have classes in the framework.
enum class ActionType {
  Tag,
  GotoTag,
  DelayTime,
  UnitDamge,
  UnitCure,
  AddBuff,
  RemoveBuff,
  PlayAnimation,
  PlayEffect,
  KeepDistance,
  MoveByDirection,
  MoveToPosition,
  MoveToPositionNav,
  MoveToTarget,
  UnitSlide,
  Patrol,
  Attack,
  ReleaseSkill,
  UnitOperationStatus,
  CreateCollider,
  LockBehavior,
  MoveRandom,
  KillUnit,
  DeleteUnit,
  CreateUnit,
  KeepDistanceFeiJian,
};

/// An action class's label for authors, its type, and the execution that carries it out.
struct ActionAttribute {
  std::string_view Type;
  ActionType Order;
  Class<ActionExecutionEntity> ExcutionType;
};

/// One authored step of a list, always held in a `std::shared_ptr`. Many executions may run it at once.
struct ActionBase : ExcutionReason, std::enable_shared_from_this<ActionBase> {
  static void Describe(Schema<ActionBase>& s);
  /// Without an executor finder, for an asset to fill in.
  ActionBase() = default;
  explicit ActionBase(ActionExcutionReason reason)
      : ExcutionReason(reason), mExcutorUnit(std::make_shared<UnitFinder>(reason)) {}

  virtual ActionAttribute Attribute() const = 0;
  virtual std::string Label() const { return std::string(Attribute().Type); }
  ActionType GetActionType() const { return Attribute().Order; }
  /// Under the root, so that it can outlast its list; not yet begun.
  ActionExecutionEntity* CreateExecution(ExecDataPtr execData) const;

  /// Tells the action from the others of its list, which find their way back to it by it.
  int64_t UniqueId = IdGenerater::GenerateId();
  /// For the author's orientation: a disabled action runs like any other.
  bool Enable = true;
  /// The list waits for its end.
  bool mWaitEnd = true;
  std::shared_ptr<UnitFinder> mExcutorUnit;
};

/// Marks a place in the list.
struct ActionTag : ActionBase {
  using ActionBase::ActionBase;
  static void Describe(Schema<ActionTag>& s);
  ActionAttribute Attribute() const override;

  std::string Tag;
};

/// Goes on behind the first mark with its `Tag`.
struct ActionGotoTag : ActionTag {
  using ActionTag::ActionTag;
  ActionAttribute Attribute() const override;
};

/// Makes the list itself wait. As the only action of a skill or behaviour it has no list, and does not.
struct ActionDelayTime : ActionBase {
  using ActionBase::ActionBase;
  static void Describe(Schema<ActionDelayTime>& s);
  ActionAttribute Attribute() const override;
  std::string Label() const override;

  float DrawSeconds() const;

  bool IsRandomTime = false;
  float DelayTime = 0;
  float DelayTimeMin = 0;
  float DelayTimeMax = 0;
};

/// Waits in an execution of its own. It shares its type with the jump.
struct Action_WaitTime : ActionBase {
  static void Describe(Schema<Action_WaitTime>& s);
  Action_WaitTime() : ActionBase(ActionExcutionReason::Behavior) {}
  ActionAttribute Attribute() const override;

  float mWaitTime = 0;
};

}  // namespace Vy::Combat
