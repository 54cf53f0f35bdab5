#pragma once

#include "combat/executions/EventData.h"
#include "combat/executions/ExecData.h"
#include "combat/executions/ExecutionEntity.h"

namespace Vy::Combat {

/// Flags.
DESCRIBED_ENUM(BehaviorType, None = 0, Move = 1, FroceMove = 2, NormalAttack = 4, ReleaseSkill = 8, Blink = 16,
               Lock = 1024);

/// Carries out a behaviour, as a child of the unit that performs it.
class BehaviorExecutionEntity : public ExecutionEntity {
 public:
  void Awake(const std::any& initData) override;

  /// The behaviour, and the run that it is.
  ExecutionIncomingData mExecutionIncomingData;
  const BehaviorBase* mBehaviorBase = nullptr;
  ExecDataPtr mExecData;
};

/// A behaviour class's label for authors, and the execution that carries it out.
struct BehaviorAttribute {
  std::string_view Type;
  Class<BehaviorExecutionEntity> ExcutionType;
};

/// What a unit is doing as a whole at one moment, as it is authored; always held in a `std::shared_ptr`.
struct BehaviorBase : ExcutionReason, std::enable_shared_from_this<BehaviorBase> {
  using ExcutionReason::ExcutionReason;
  static void Describe(Schema<BehaviorBase>& s);

  virtual BehaviorAttribute Attribute() const = 0;
  /// The behaviours that it forbids while it runs; enforcing that is up to the AI.
  virtual Vy::Combat::BehaviorType GetForbidBehaviorType() const { return ForbidBehaviorType; }
  /// Not yet begun. Null, and logged, without an executing unit in `execData`.
  BehaviorExecutionEntity* CreateExecution(ExecDataPtr execData) const;

  Vy::Combat::BehaviorType BehaviorType{};
  Vy::Combat::BehaviorType ForbidBehaviorType{};
};

/// Runs an action list and ends with it.
struct BehaviorNormal : BehaviorBase {
  static void Describe(Schema<BehaviorNormal>& s);
  BehaviorNormal() : BehaviorBase(ActionExcutionReason::Behavior) {}
  BehaviorAttribute Attribute() const override;

  EventData mEventData{ActionExcutionReason::Behavior};
};

class BehaviorNormalExecution : public BehaviorExecutionEntity {
 public:
  void Awake(const std::any& initData) override;

  /// Null when it was given some other behaviour, which ends it at once.
  const BehaviorNormal* mBehaviorData = nullptr;

 protected:
  void Executing() override;
};

}  // namespace Vy::Combat
