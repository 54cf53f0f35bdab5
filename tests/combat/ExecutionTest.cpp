/*
 * Checks on which pass behaviours, skill releases and their actions run and end, and what is left
 * when their unit dies or the battle is reset. Perform and Teach wrap the same kind of action
 * list, one as a behaviour and one as a skill, so both routes can be driven alike. An execution is
 * created first and begun separately, and its awaited result goes into the diary. Executions of
 * actions hang under the root and not under the unit, so tests count them there to find leftovers.
 * Expected errors have to be taken from the log, or the fixture fails the test.
 */
#include "combat/abilities/SkillAbilityEntity.h"
#include "combat/context/GameFunction.h"
#include "combat/effects/EffectEntity.h"
#include "combat/executions/Behaviors.h"
#include "combat/executions/EventExecution.h"
#include "combat/executions/SkillExecution.h"
#include "combat/units/BehaviorComponent.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitViewComponent.h"
#include "skills/templates/SkillTemplates.h"
#include "tests/combat/CombatFixture.h"

namespace Vy::Combat {

namespace {

/// Moves its unit by 1 on each fixed step, for ever.
struct Drift : ActionBase {
  class Execution : public ActionMotionExecutionEntity {
    // Does not call EndExecute, so a drift ends only when something outside ends it.
    void Executing() override {}
    void FixedUpdate(float) override { mExecutor->mMotionComponent->Move({1, 0, 0}); }
  };

  Drift() : ActionBase(ActionExcutionReason::Behavior) {}
  ActionAttribute Attribute() const override {
    return {"drift", ActionType::MoveByDirection, Class<ActionExecutionEntity>::Of<Execution>()};
  }
};

/// Notes the name of the unit that carries it out.
struct Who : ActionBase {
  class Execution : public ActionExecutionEntity {
    void Executing() override {
      // There is no executor when the run holds no unit of the kind asked for, so the name can't
      // be read unchecked.
      mData.As<Who>().note(mExecutor ? mExecutor->Name : "nobody");
      EndExecute();
    }
  };

  Who(BehaviorSelectUnitType which, std::function<void(std::string)> noting)
      : ActionBase(ActionExcutionReason::Behavior), note(std::move(noting)) {
    // The finder exists here because the base was constructed with a reason. Default-constructed
    // control actions have none.
    mExcutorUnit->mBehaviorSelectUnitType = which;
  }
  ActionAttribute Attribute() const override {
    return {"who", ActionType::Attack, Class<ActionExecutionEntity>::Of<Execution>()};
  }

  std::function<void(std::string)> note;
};

/// A release that asks twice to end after its after-release wait, which lasts two passes of 1/64 s.
class Lingering : public SkillExecution {
  void SkillExecuting() override {
    EndExecuteWithSkillAfter();
    EndExecuteWithSkillAfter();
  }
  Task WaitSkillAfter() override {
    // Counts how often the wait is really entered, as opposed to how often an end was asked for.
    ++mAfterWaits;
    return WaitAsync(2.f / 64);
  }

 public:
  int mAfterWaits = 0;
};

class CombatExecutionTest : public CombatFixture {
 protected:
  template <class Kind>
  static std::shared_ptr<ActionBase> Tagged(const std::string& tag) {
    auto action = std::make_shared<Kind>(ActionExcutionReason::Behavior);
    action->Tag = tag;
    return action;
  }
  static std::shared_ptr<ActionBase> Mark(const std::string& tag) { return Tagged<ActionTag>(tag); }
  static std::shared_ptr<ActionBase> Goto(const std::string& tag) { return Tagged<ActionGotoTag>(tag); }

  static std::shared_ptr<ActionBase> WaitFor(int passes, bool isAwaited = true) {
    auto wait = std::make_shared<Action_WaitTime>();
    wait->mWaitTime = static_cast<float>(passes) * kPass;
    // With false the list moves on at once and does not wait for the time to pass.
    wait->mWaitEnd = isAwaited;
    return wait;
  }

  // Sets the executing unit only, so an action that asks for the target finds nobody.
  static ExecDataPtr RunOf(UnitEntity* unit) {
    return std::make_shared<ExecData>(ExecData{.mBehaviorExcutorUnit = unit});
  }

  /// Makes the list the unit's behaviour and notes its result.
  void Perform(UnitEntity* unit, Actions actions) {
    const auto behavior = std::make_shared<BehaviorNormal>();
    behavior->mEventData.ActionList = std::move(actions);
    BehaviorExecutionEntity* execution = behavior->CreateExecution(RunOf(unit));
    // Set before the execution begins, so the unit already knows its current behaviour on the
    // first pass.
    unit->mBehaviorComponent->mCurBehaviorExection = execution;
    NoteResult(execution->BeginExecute());
  }

  static SkillAbilityEntity* Teach(UnitEntity* unit, Actions actions) {
    const auto config = std::make_shared<SkillConfig_ActionList>();
    config->mEventData.ActionList = std::move(actions);
    const auto skill = std::make_shared<SkillDataObject>();
    skill->SkillTemplateConfig = config;
    // The two times differ so that a test can tell the cool-down a skill wakes with from the one a
    // release starts.
    skill->AwakeColdTime = 3;
    skill->ColdTime = 10;
    skill->mSkillAudioClip = "Sound/Skill_Blade";
    SkillAbilityEntity* ability = unit->AttachSkillAbility(skill);
    ability->ActivateAbility();
    return ability;
  }

  /// Of the executions under the root, which are those of actions.
  static int64_t CountLooseExecutions() {
    return std::ranges::count_if(Entity::Master()->Children(),
                                 [](Entity* child) { return dynamic_cast<ExecutionEntity*>(child) != nullptr; });
  }
};

TEST_F(CombatExecutionTest, ListsRunOnTheirPasses) {
  // The behaviour starts on pass 1, and its list or only action on pass 2.
  const struct {
    // An action in a list runs one pass after the list reaches it. Delay(5) belongs to the list:
    // set on pass 2, it is over on 7, and "a" runs on 8. WaitFor(5) is an action of its own: it
    // begins on 3, ends on 8, and "a" runs on 9. Alone, without a list, it begins on 2 and ends on
    // 7, while a lone Delay ends at once. Goto("x") lands on the first of the two marks, and a
    // goto without its mark falls through to the next entry.
    Actions actions;
    std::vector<std::string> expected;
  } cases[] = {
      {{}, {"false@1"}},
      {{Delay(5)}, {"false@2"}},
      {{WaitFor(5)}, {"false@7"}},
      {{Delay(5), Say("a")}, {"a@8", "false@8"}},
      {{WaitFor(5), Say("a")}, {"a@9", "false@9"}},
      {{WaitFor(5, false), Say("a")}, {"a@3", "false@3"}},
      {{Goto("x"), Say("a"), Mark("x"), Say("b"), Mark("x"), Say("c")}, {"b@3", "c@4", "false@4"}},
      {{Goto("nowhere"), Say("a")}, {"a@3", "false@3"}},
      // The list is older than its action, so the pass on which the action ends already counts toward the delay.
      {{Mark("x"), Say("a"), Delay(7), Goto("x")}, {"a@3", "a@10", "a@17"}},
  };
  // Units of earlier cases live on, so the endless list has to come last, or its notes would land
  // in the diaries of the cases after it.
  for (const auto& [actions, expected] : cases) {
    mPass = 0;
    mDiary.clear();
    Perform(Hero(), actions);
    Pass(20);
    EXPECT_EQ(mDiary, expected);
  }
  EXPECT_EQ(CountLogged("执行行为：未设置动作"), 1);
  EXPECT_EQ(CountLogged("跳转标签失败:nowhere"), 1);
}

// A loop without any wait is broken off with an error on the pass on which the list starts. A null
// entry is logged and skipped: the second list starts on pass 4 and "a" still runs on 5.
TEST_F(CombatExecutionTest, BrokenListsAreLoggedAndCannotHang) {
  Perform(Hero(), {Mark("x"), Goto("x")});
  Pass(2);
  Perform(Hero(), {nullptr, Say("a")});
  Pass(3);
  EXPECT_THAT(mDiary, ElementsAre("false@2", "a@5", "false@5"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("loops without waiting"), HasSubstr("empty entry")));
  // The count of running lists must return to zero even when a list was broken off.
  EXPECT_EQ(EventExecution::CurExecEventCount(), 0);
}

TEST_F(CombatExecutionTest, AUnitMayGoOnAnyPassOfItsActions) {
  // The first ending removes just the unit, the second everything in the battle.
  const std::function<void(UnitEntity*)> endings[] = {
      Entity::Destroy,
      [this](UnitEntity*) { mContext->ResetBattle(); },
  };
  for (const auto& end : endings) {
    for (int passes = 0; passes < 8; ++passes) {
      SCOPED_TRACE(passes);
      // The second ending resets the battle, so each round starts it again.
      mContext->StartBattle();
      mDiary.clear();
      UnitEntity* unit = Hero();
      // The same action objects serve three executions at once, so what changes during a run must
      // not be kept in the action.
      const Actions actions{Mark("x"), WaitFor(1), Delay(2), Goto("x")};
      Perform(unit, actions);
      NoteResult(Teach(unit, actions)->CreateExecution()->BeginExecute());
      NoteResult(Teach(unit, {WaitFor(50)})->CreateExecution()->BeginExecute());
      // Created but not begun, so it adds no result. The diary holds three entries while four
      // executions have to be cleaned up.
      Teach(unit, actions)->CreateExecution();
      Pass(passes);
      end(unit);
      // mPass is not reset between rounds, so the expected stamp is built from it. All three
      // results must come from the ending itself, without a further pass.
      EXPECT_THAT(mDiary, testing::Each(fmt::format("false@{}", mPass)));
      EXPECT_EQ(mDiary.size(), 3);
      EXPECT_EQ(CountLooseExecutions(), 0);
      Pass();
    }
  }
  EXPECT_EQ(CountLogged("重复销毁执行器"), 0);
}

// The behaviour starts on the first pass, its list on the second, and the call runs on the third.
// The second behaviour begins after pass 5, hence 8. "after" must not appear in either case.
TEST_F(CombatExecutionTest, AnActionMayDestroyItsOwnUnitOrTheWholeBattle) {
  UnitEntity* unit = Hero();
  Perform(unit, {std::make_shared<CallAction>([unit] { Entity::Destroy(unit); }), Say("after")});
  Pass(5);
  Perform(Hero(), {std::make_shared<CallAction>([this] { mContext->ResetBattle(); }), Say("after")});
  Pass(5);
  EXPECT_THAT(mDiary, ElementsAre("false@3", "false@8"));
}

TEST_F(CombatExecutionTest, DeathStopsTheBehaviourWithItsList) {
  Hero();
  UnitEntity* unit = Enemy();
  Perform(unit, {Mark("x"), WaitFor(3), Goto("x")});
  Pass(4);
  // The wait began on pass 3 and would last until 6, so the end on pass 5 is due to the death and
  // not to the list.
  unit->mIsDead = true;
  Pass();
  EXPECT_THAT(mDiary, ElementsAre("false@5"));
  EXPECT_THAT(unit->Children(), IsEmpty());
  EXPECT_EQ(CountLooseExecutions(), 0);
}

TEST_F(CombatExecutionTest, AReleaseStartsTheCoolDownAndMayLetItsCallerGoEarly) {
  SkillAbilityEntity* skill = Teach(Hero(), {Delay(5), Say("done")});
  EXPECT_EQ(skill->mCooldownTime, 3);
  const Ref<SkillExecution> release = skill->CreateExecution();
  NoteResult(release->BeginExecute());
  Pass();
  // The tolerance of one pass leaves open whether the new cool-down has already ticked on the pass
  // on which it began.
  EXPECT_NEAR(skill->mCooldownTime, 10, kPass);
  // Gives the waiting caller true at once, while a release that simply ends gives false. The list
  // runs on to "done" on pass 8, and only then does the release go.
  release->FinishedAction();
  Pass(10);
  EXPECT_THAT(mDiary, ElementsAre("true@1", "done@8"));
  EXPECT_FALSE(release);
}

TEST_F(CombatExecutionTest, AControlActionFromAnAssetRunsAloneWithoutAFinder) {
  // As an asset leaves them: no executor finder.
  const Actions loaded = {std::make_shared<ActionTag>(), std::make_shared<ActionGotoTag>(),
                          std::make_shared<ActionDelayTime>()};
  for (const auto& action : loaded) {
    ASSERT_EQ(action->mExcutorUnit, nullptr);
    Perform(Hero(), {action});
    // The behaviour and the skill each run the action, which makes two results for each of the
    // three actions.
    NoteResult(Teach(Hero(), {action})->CreateExecution()->BeginExecute());
  }
  Pass(3);
  EXPECT_THAT(mDiary, ElementsAre("false@2", "false@2", "false@2", "false@2", "false@2", "false@2"));
  EXPECT_EQ(CountLooseExecutions(), 0) << "each has ended";
}

TEST_F(CombatExecutionTest, ASkillThatTheFrameworkCannotRunGivesNoExecution) {
  SkillAbilityEntity* skill = Teach(Hero(), {});
  skill->mSkillData->SkillTemplateConfig = nullptr;
  EXPECT_EQ(skill->CreateExecution(), nullptr);
  skill->mSkillData->SkillTemplateConfig = std::make_shared<SkillConfig_NormalAttack>();
  EXPECT_EQ(skill->CreateExecution(), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no template"), HasSubstr("SkillConfig_NormalAttack")));
}

TEST_F(CombatExecutionTest, OneMovementRunsAtATimeAndNoneWithoutItsUnit) {
  UnitEntity* unit = Hero();
  const auto drift = std::make_shared<Drift>();
  NoteResult(drift->CreateExecution(RunOf(unit))->BeginExecute());
  // Beginning the second drift ends the first on the spot, hence "false@0".
  NoteResult(drift->CreateExecution(RunOf(unit))->BeginExecute());
  Pass(13);
  // The 13 passes last 0.203125 s and hold ten fixed steps of 1 each. With both drifts alive x
  // would be 20.
  EXPECT_EQ(unit->Position().x, 10);
  // The drift is not destroyed along with its unit. It ends with an error on pass 15, whereas the
  // one begun without a unit below ends immediately.
  Entity::Destroy(unit);
  Pass(2);
  NoteResult(drift->CreateExecution(RunOf(nullptr))->BeginExecute());
  EXPECT_THAT(mDiary, ElementsAre("false@0", "false@15", "false@15"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("no unit"), HasSubstr("no unit")));
}

TEST_F(CombatExecutionTest, EachActionOfABehaviourPicksItsUnitFromTheRun) {
  UnitEntity* hero = Hero();
  hero->Name = "hero";
  UnitEntity* enemy = Enemy(3);
  enemy->Name = "enemy";
  const auto note = [this](const std::string& name) { Note(name); };
  const auto both = std::make_shared<BehaviorNormal>();
  both->mEventData.ActionList = {std::make_shared<Who>(BehaviorSelectUnitType::ExcutorUnit, note), Delay(1),
                                 std::make_shared<Who>(BehaviorSelectUnitType::TargetUnit, note)};
  const auto alone = std::make_shared<BehaviorNormal>();
  alone->mEventData.ActionList = {std::make_shared<Who>(BehaviorSelectUnitType::TargetUnit, note)};
  // TargetUnit picks mBehaviorInputUnit. The other run leaves that empty, hence "nobody", which
  // comes on pass 2 because a lone action needs no list.
  const auto run = std::make_shared<ExecData>(ExecData{.mBehaviorExcutorUnit = hero, .mBehaviorInputUnit = enemy});
  NoteResult(both->CreateExecution(run)->BeginExecute());
  NoteResult(alone->CreateExecution(RunOf(enemy))->BeginExecute());
  Pass(6);
  EXPECT_THAT(mDiary, ElementsAre("nobody@2", "false@2", "hero@3", "enemy@4", "false@4"));
}

TEST_F(CombatExecutionTest, AReleaseEndsAfterItsLastWaitOnceOnly) {
  SkillAbilityEntity* skill = Teach(Hero(), {});
  auto* release = SkillExecution::CreateFor(Class<SkillExecution>::Of<Lingering>(), skill->OwnerUnit(), skill);
  const Ref<Lingering> lingering = dynamic_cast<Lingering*>(release);
  // Asked before the release has begun, so it must neither start the wait nor end anything.
  release->EndExecuteWithSkillAfter();
  EXPECT_EQ(lingering->mAfterWaits, 0);
  NoteResult(release->BeginExecute());
  Pass(2);
  // SkillExecuting asked twice on pass 1, yet the wait was entered once. Its two passes put the
  // end on pass 3.
  EXPECT_EQ(lingering->mAfterWaits, 1);
  Pass(2);
  EXPECT_THAT(mDiary, ElementsAre("false@3"));
  EXPECT_FALSE(lingering);
}

TEST_F(CombatExecutionTest, AReleaseEffectGoesWithItsUnitOnlyWhenItHangsOnIt) {
  for (const bool isAttached : {true, false}) {
    SCOPED_TRACE(isAttached);
    UnitEntity* unit = Hero(2);
    SkillAbilityEntity* skill = Teach(unit, {WaitFor(50)});
    EffectConfig& effect = skill->mSkillData->mSkillReleaseEffect;
    effect.Enable = true;
    // A template on the shelf; the effect shown in the battle is looked up separately below.
    effect.EffectRes = Node::Create("Glow", &World::Shelf());
    effect.EffectRes->AddComponent<EffectNormal>();
    effect.IsAttachUnit = isAttached;
    effect.AutoDestoryTime = 1;
    skill->CreateExecution()->BeginExecute();
    Pass();
    // The newest effect registered at the root, since the release hands out no reference to it.
    const Ref<EffectEntity> shown =
        static_cast<EffectEntity*>(Entity::Master()->Entities[typeid(EffectEntity)].back().get());
    const Ref<Node> glow = shown->mEffectObj->GetNode();
    EXPECT_EQ(glow->Parent(),
              isAttached ? unit->mUnitViewComponent->GetPointObject(ViewPointType::Root) : mContext->GetNode());
    // An attached effect stands where the unit's view is, at x 2. A free one is placed by
    // converting the unit's logical position.
    EXPECT_EQ(glow->Position().x, isAttached ? 2 : GameFunction::ConvertLogicToViewPosition(unit->Position()).x);
    Entity::Destroy(unit);
    Pass();
    EXPECT_EQ(!shown, isAttached);
    // The free effect outlives its unit but not its own time of 1 s, which is 64 passes.
    Pass(kPassesPerSecond);
    EXPECT_FALSE(shown);
    EXPECT_FALSE(glow);
  }
}

TEST_F(CombatExecutionTest, ExecutionsGivenAnotherRecordEndAtOnce) {
  const auto wrong = std::make_shared<CallAction>([] {});
  // A CallAction is neither a wait nor a behaviour, so both executions find a record of the wrong
  // type.
  const ExecutionIncomingData incoming{wrong, RunOf(Hero())};
  NoteResult(Entity::Create<ActionExecution_WaitTime>(incoming)->BeginExecute());
  NoteResult(Entity::Create<BehaviorNormalExecution>(incoming)->BeginExecute());
  Pass();
  EXPECT_THAT(mDiary, ElementsAre("false@1", "false@1"));
  // The behaviour complains first although it was created second, because newer entities update
  // first.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("behaviour"), HasSubstr("wait")));
}

TEST(CombatAuthoringTest, AChosenActionIsAddedWithTheListsReason) {
  EventData list(ActionExcutionReason::Buff);
  for (const std::string& label : EventData::ActionTypeSelect()) {
    list.ActionTypeName = label;
    list.AddAction();
    // The second call adds nothing, so each label appears once in the list.
    list.AddAction();
  }
  std::vector<std::string> added;
  for (const auto& action : list.ActionList) added.push_back(action->Label() + EnumName(action->mExcutorUnit->mReason));
  // One of the four entries keeps Behavior and does not take the list's Buff.
  EXPECT_THAT(added, ElementsAre("添加标签Buff", "跳转标签Buff", "等待时间Behavior", "延迟时间：[0]秒Buff"));
}

}  // namespace

}  // namespace Vy::Combat
