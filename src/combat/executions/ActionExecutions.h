#pragma once

#include "combat/executions/ExecData.h"
#include "combat/executions/ExecutionEntity.h"

namespace Vy::Combat {

struct Action_WaitTime;

/// Carries out one action. As it stands, it does nothing and ends on its first pass.
class ActionExecutionEntity : public ExecutionEntity {
 public:
  void Awake(const std::any& initData) override {
    ExecutionEntity::Awake(initData);
    mData = InitDataAs<ExecutionIncomingData>(initData);
  }

  /// For the player's input while the action runs.
  virtual void InputAttack() {}
  virtual void InputSkill(const SkillDataObject& /*skill*/) {}

  /// The action, and the run that it is part of.
  ExecutionIncomingData mData;

 protected:
  void Executing() override { EndExecute(); }
};

class ActionExecution_WaitTime : public ActionExecutionEntity {
 public:
  void Awake(const std::any& initData) override;

  /// Null when it was given some other action, which ends it at once.
  const Action_WaitTime* mActionData = nullptr;

 protected:
  void Executing() override;
};

/// The base of actions that move their unit; each stops the one before. A subclass overrides `Executing`, so as not to
/// end at once, and `FixedUpdate`. Without a unit it logs an error and ends.
class ActionMotionExecutionEntity : public ActionExecutionEntity {
 public:
  Task BeginExecute() override;
  void OnDestroy() override;

 protected:
  /// On each fixed step of the battle, from `BeginExecute` on.
  virtual void FixedUpdate(float /*dt*/) {}

 private:
  /// Tells whether it has ended.
  bool EndIfUnitIsGone();
};

}  // namespace Vy::Combat
