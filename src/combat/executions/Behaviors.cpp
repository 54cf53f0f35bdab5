/*
 * Turns an authored behaviour into an execution under its unit, and runs the normal kind by
 * handing over to its action list. `CreateExecution` takes the class from `Attribute`; the `Awake`
 * methods then unpack the incoming data by casts, base class first, because the derived one starts
 * from `mBehaviorBase`.
 */
#include "combat/executions/Behaviors.h"

#include "combat/executions/Actions.h"
#include "combat/executions/EventExecution.h"
#include "combat/units/UnitEntity.h"

namespace Vy::Combat {

void BehaviorBase::Describe(Schema<BehaviorBase>& s) {
  s.Base<ExcutionReason>();
  s.Field("BehaviorType", &BehaviorBase::BehaviorType);
  s.Field("ForbidBehaviorType", &BehaviorBase::ForbidBehaviorType);
}

BehaviorExecutionEntity* BehaviorBase::CreateExecution(ExecDataPtr execData) const {
  // Read here because `execData` is moved into the incoming data below.
  UnitEntity* executor = execData->mBehaviorExcutorUnit;
  if (!executor) {
    Log::Error("a behaviour has no unit to perform it");
    return nullptr;
  }
  const ExecutionIncomingData incoming{shared_from_this(), std::move(execData)};
  // The unit is the parent as well as the executor, unlike with an action, whose execution gets no
  // parent.
  BehaviorExecutionEntity* execution = Entity::CreateWithParent(Attribute().ExcutionType, executor, incoming);
  execution->mExecutor = executor;
  return execution;
}

void BehaviorNormal::Describe(Schema<BehaviorNormal>& s) {
  s.Base<BehaviorBase>();
  s.Field("mEventData", &BehaviorNormal::mEventData);
}

BehaviorAttribute BehaviorNormal::Attribute() const {
  return {"普通行为", Class<BehaviorExecutionEntity>::Of<BehaviorNormalExecution>()};
}

void BehaviorExecutionEntity::Awake(const std::any& initData) {
  ExecutionEntity::Awake(initData);
  mExecutionIncomingData = InitDataAs<ExecutionIncomingData>(initData);
  // A cast that fails leaves null without a word; `BehaviorNormalExecution::Executing` is where
  // that is logged.
  mBehaviorBase = dynamic_cast<const BehaviorBase*>(mExecutionIncomingData.mIncomingData.get());
  mExecData = mExecutionIncomingData.mExecData;
}

void BehaviorNormalExecution::Awake(const std::any& initData) {
  BehaviorExecutionEntity::Awake(initData);
  mBehaviorData = dynamic_cast<const BehaviorNormal*>(mBehaviorBase);
}

void BehaviorNormalExecution::Executing() {
  if (!mBehaviorData) {
    Log::Error("a behaviour was not given its action list");
    return EndExecute();
  }
  // Hands over null for an empty list, the action's own execution for a single action, and
  // otherwise an `EventExecution` under the unit.
  HandOverTo(EventExecution::CreateShortest(mBehaviorData->mEventData, mExecData, mExecutor));
}

}  // namespace Vy::Combat
