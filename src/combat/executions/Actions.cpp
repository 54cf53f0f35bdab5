/*
 * Describes the framework's own actions and creates the executions that carry them out. Each class
 * names its label, type and execution class in `Attribute`, and `CreateExecution` builds from that
 * without knowing the concrete action. Tags, jumps and delays name the plain
 * `ActionExecutionEntity`, because `EventExecution` deals with them itself.
 */
#include "combat/executions/Actions.h"

#include "combat/executions/ActionExecutions.h"
#include "combat/units/UnitEntity.h"
#include "util/RandomHelper.h"

namespace Vy::Combat {

namespace {

using Execution = Class<ActionExecutionEntity>;

}  // namespace

void ActionBase::Describe(Schema<ActionBase>& s) {
  s.Base<ExcutionReason>();
  s.Field("UniqueId", &ActionBase::UniqueId);
  s.Field("Enable", &ActionBase::Enable);
  s.Field("mWaitEnd", &ActionBase::mWaitEnd);
  s.Field("mExcutorUnit", &ActionBase::mExcutorUnit);
}

ActionExecutionEntity* ActionBase::CreateExecution(ExecDataPtr execData) const {
  // Tag, jump and delay actions come from assets without a finder: they need no unit, so none is looked up.
  UnitEntity* executor = mExcutorUnit ? execData->GetUnit(mExcutorUnit.get()) : nullptr;
  // Moves `execData` away, so the executor has to be looked up before. `shared_from_this` lets the
  // execution share ownership of the action.
  const ExecutionIncomingData incoming{shared_from_this(), std::move(execData)};
  ActionExecutionEntity* execution = Entity::CreateWithParent(Attribute().ExcutionType, nullptr, incoming);
  // Set only after the creation, so code that runs during it cannot rely on the executor.
  execution->mExecutor = executor;
  return execution;
}

void ActionTag::Describe(Schema<ActionTag>& s) {
  s.Base<ActionBase>();
  s.Field("Tag", &ActionTag::Tag);
}

ActionAttribute ActionTag::Attribute() const {
  return {"添加标签", ActionType::Tag, Execution::Of<ActionExecutionEntity>()};
}

// A jump is also an `ActionTag` by class, so only its type tells it from a mark.
ActionAttribute ActionGotoTag::Attribute() const {
  return {"跳转标签", ActionType::GotoTag, Execution::Of<ActionExecutionEntity>()};
}

void ActionDelayTime::Describe(Schema<ActionDelayTime>& s) {
  s.Base<ActionBase>();
  s.Field("IsRandomTime", &ActionDelayTime::IsRandomTime);
  s.Field("DelayTime", &ActionDelayTime::DelayTime);
  s.Field("DelayTimeMin", &ActionDelayTime::DelayTimeMin);
  s.Field("DelayTimeMax", &ActionDelayTime::DelayTimeMax);
}

ActionAttribute ActionDelayTime::Attribute() const {
  return {"延迟时间", ActionType::DelayTime, Execution::Of<ActionExecutionEntity>()};
}

std::string ActionDelayTime::Label() const { return fmt::format("延迟时间：[{0}]秒", DelayTime); }

float ActionDelayTime::DrawSeconds() const {
  // Each call draws anew, so a delay inside a loop of the list can last differently on each round.
  return IsRandomTime ? RandomHelper::RandomRange(DelayTimeMin, DelayTimeMax) : DelayTime;
}

void Action_WaitTime::Describe(Schema<Action_WaitTime>& s) {
  s.Base<ActionBase>();
  s.Field("mWaitTime", &Action_WaitTime::mWaitTime);
}

ActionAttribute Action_WaitTime::Attribute() const {
  // Since the type is that of a jump, `EventExecution` recognises jumps by their class, and this
  // action gets its execution as usual.
  return {"等待时间", ActionType::GotoTag, Execution::Of<ActionExecution_WaitTime>()};
}

}  // namespace Vy::Combat
