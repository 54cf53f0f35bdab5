#pragma once

#include "combat/CombatTypes.h"
#include "combat/core/Entity.h"

namespace Vy::Combat {

/// Carries out one thing over time. It is created, begun, does its work from its next pass on, and ends by destroying
/// itself.
class ExecutionEntity : public Entity {
 public:
  void OnDestroy() override;

  /// The task completes with false when the execution goes, however that comes about, and with true only when it
  /// lets its caller go on early.
  virtual Task BeginExecute();
  /// Does nothing unless it has been begun.
  void EndExecute();

  /// Who carries it out; set by its creator.
  Ref<UnitEntity> mExecutor;

 protected:
  /// Its work: called once, on the pass after `BeginExecute`.
  virtual void Executing() {}

  /// Leaves the work to another execution: whichever of the two goes first ends the other. Null ends it at once.
  Task HandOverTo(ExecutionEntity* execution);
  /// Resumes whoever awaits `BeginExecute`, the first time only.
  void Complete(bool result);

  /// False from the start of its work to its end.
  bool mIsEnded = true;
  /// From `BeginExecute` to `EndExecute`.
  bool mIsInited = false;

 private:
  std::unique_ptr<TaskSource> mCompletionTask;
  Ref<ExecutionEntity> mCurExecutionEntity;
};

}  // namespace Vy::Combat
