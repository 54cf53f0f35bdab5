/*
 * Starts a battle in a bare world and lets tests advance it pass by pass, so that what happened,
 * and when, can be compared as text. A unit comes from a view: the view is placed, its start is
 * run, and only then is there a unit to read from it. Actions, callbacks and awaited results write
 * into one diary, stamped with a pass counter that goes up before each step. Log lines are
 * gathered apart from the diary for as long as the fixture lives.
 */
#pragma once

#include "combat/abilities/BuffAbilityEntity.h"
#include "combat/attributes/AttributeComponent.h"
#include "combat/context/BattleContext.h"
#include "combat/core/MasterEntity.h"
#include "combat/executions/ActionExecutions.h"
#include "combat/executions/Actions.h"
#include "combat/views/GameUnitView.h"
#include "skills/templates/CombatAssets.h"
#include "tests/engine/BareWorld.h"

namespace Vy::Combat {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Actions = std::vector<std::shared_ptr<ActionBase>>;

/// An action that runs a test's code on its first pass.
struct CallAction : ActionBase {
  class Execution : public ActionExecutionEntity {
    void Executing() override {
      // The call may destroy the unit or reset the whole battle, and EndExecute still runs after
      // it.
      mData.As<CallAction>().call();
      EndExecute();
    }
  };

  explicit CallAction(Action code) : ActionBase(ActionExcutionReason::Behavior), call(std::move(code)) {}
  ActionAttribute Attribute() const override {
    return {"call", ActionType::Attack, Class<ActionExecutionEntity>::Of<Execution>()};
  }

  Action call;
};

/// A running battle in a bare world. A frame is one pass of exactly 1/64 s, and an error in the log fails the test
/// unless it is taken.
class CombatFixture : public BareWorld {
 protected:
  static constexpr float kPass = 1.f / 64;
  static constexpr int kPassesPerSecond = 64;

  CombatFixture() { mContext->StartBattle(); }
  ~CombatFixture() override {
    EXPECT_THAT(mErrors, IsEmpty());
    // While the members that the entities' callbacks write to are still there.
    World::Shutdown();
    Log::RemoveListener(mLogListener);
  }

  void Pass(int passes = 1) {
    for (int i = 0; i < passes; ++i) {
      // Counted before the step, so a note made during the first step reads @1 and one made before
      // it reads @0.
      ++mPass;
      Step(1, kPass);
    }
  }

  /// A view that has not started yet; its unit will have radius 1.
  static GameUnitView* PlaceView(GroupType group, const Vec3& position = {},
                                 std::shared_ptr<UnitDataObject> data = std::make_shared<UnitDataObject>()) {
    auto* view = Node::Create("Unit")->AddComponent<GameUnitView>();
    view->GetNode()->SetPosition(position);
    view->mGroupType = group;
    view->mUnitData = std::move(data);
    return view;
  }

  // Gives null when the start made no unit, as for a view without unit data.
  static UnitEntity* Start(const UnitViewBase* view) {
    World::RunStarts();
    return view->mUnitEntity;
  }
  static UnitEntity* Hero(float x = 0) { return Start(PlaceView(GroupType::SelfTeam, {x, 0, 0})); }
  static UnitEntity* Enemy(float x = 0, float y = 0) { return Start(PlaceView(GroupType::EnemyTeam, {x, y, 0})); }

  static int Value(const UnitEntity* unit, AttributeType code) { return unit->mAttributeComponent->GetByKey(code); }

  static BuffAbilityEntity* Apply(UnitEntity* unit, const std::shared_ptr<BuffDataObject>& asset) {
    BuffAbilityEntity* buff = unit->AttachBuffAbility(asset);
    buff->ActivateAbility();
    return buff;
  }

  /// Writes "what@pass" into the diary.
  void Note(const std::string& what) { mDiary.push_back(fmt::format("{}@{}", what, mPass)); }
  Action Noting(const std::string& what) {
    return [this, what] { Note(what); };
  }
  std::shared_ptr<ActionBase> Say(const std::string& what) { return std::make_shared<CallAction>(Noting(what)); }
  Task NoteResult(Task task) {
    // Callers drop the returned Task. The coroutine goes on by itself and notes the result on the
    // pass on which the awaited task ends.
    const bool result = co_await task;
    Note(result ? "true" : "false");
  }

  static std::shared_ptr<ActionBase> Delay(int passes) {
    auto delay = std::make_shared<ActionDelayTime>(ActionExcutionReason::Behavior);
    // Multiples of 1/64 this small are exact in a float, 3 passes being 0.046875 s, so rounding
    // does not shift an expiry by a pass.
    delay->DelayTime = static_cast<float>(passes) * kPass;
    return delay;
  }

  // Empties the list as well, so the destructor's check sees only errors logged afterwards.
  std::vector<std::string> TakeErrors() { return std::exchange(mErrors, {}); }
  int64_t CountLogged(const std::string& line) const { return std::ranges::count(mLog, line); }

  const Ref<BattleContext> mContext = Node::Create("Battle")->AddComponent<BattleContext>();
  std::vector<std::string> mDiary;
  int mPass = 0;

 private:
  std::vector<std::string> mLog;
  // Declared after mLog, which must exist before the listener can append to it.
  int mLogListener = Log::AddListener([this](Log::Level, std::string_view line) { mLog.emplace_back(line); });
};

}  // namespace Vy::Combat
