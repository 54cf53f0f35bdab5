#pragma once

#include "battle/objects/BattleTypes.h"
#include "engine/core/Ref.h"

/// Something that runs over several battle frames, stepped by whoever holds it until it has finished.
class BattleExecution {
 public:
  virtual ~BattleExecution() = default;

  virtual void Init() {}
  virtual void StartExecution() {}
  /// Ends it and calls `mFinishExecutionCallback`.
  virtual void FinishExecution();
  /// Ends it without the callback.
  virtual void BreakExecution() { mIsFinish = true; }
  virtual void BattleUpdate(float /*dt*/) {}

  bool mIsFinish = false;
  /// The caster, which holds the execution.
  BattleUnitObjectData* mCreater = nullptr;
  /// What the trigger handed over. A skill's execution always has a record, if an empty one.
  TriggerDataPtr parameters;
  Action mFinishExecutionCallback;
};
