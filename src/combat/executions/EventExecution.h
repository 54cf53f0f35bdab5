#pragma once

#include <deque>

#include "combat/executions/EventData.h"
#include "combat/executions/ExecData.h"
#include "combat/executions/ExecutionEntity.h"

namespace Vy::Combat {

/// Runs an action list step by step. It sees to tags, jumps and delays itself; every other action gets an execution of
/// its own.
class EventExecution : public ExecutionEntity {
 public:
  /// A run of the list that ends with `parent` at the latest; not yet begun.
  static EventExecution* CreateFor(const EventData& eventData, ExecDataPtr execData, Entity* parent);
  /// The same for a skill or behaviour, where a single action runs on its own. Null, and logged, for an empty list.
  static ExecutionEntity* CreateShortest(const EventData& eventData, ExecDataPtr execData, Entity* parent);

  /// For diagnosis: the runs that have started, less those that have been destroyed, started or not.
  static int& CurExecEventCount();

  void OnDestroy() override;

 protected:
  void Executing() override;

 private:
  using ActionPtr = std::shared_ptr<ActionBase>;

  Task ExecNextAction();
  Task ExecAction(const ActionPtr& action);
  void Jump(const ActionPtr& jump, const std::string& tag);

  ExecDataPtr mExecData;
  /// Still to run; the first is the one that is running.
  std::deque<ActionPtr> mActionList;
  /// The whole list, for jumps.
  std::vector<ActionPtr> mActionListBak;
  Ref<ExecutionEntity> mCurActionExecution;
};

}  // namespace Vy::Combat
