/*
 * Checks units as they come out of their views: attribute arithmetic, hit points, distances,
 * animation, cool-downs, movement and events. Many tests set values directly on a unit's
 * components and read the outcome at once; passes are run only where time plays a part.
 * Battle-wide events are observed through the context, and listeners that must catch a unit's
 * first event are registered before the unit starts. The numbers are picked so that rounding,
 * clamping or a wrong order of steps would show in the result.
 */
#include "combat/abilities/SkillAbilityEntity.h"
#include "combat/ai/AIComponent.h"
#include "combat/units/MotionComponent.h"
#include "combat/units/UnitViewComponent.h"
#include "combat/views/AnimationConfig.h"
#include "engine/contact/Collider.h"
#include "engine/motion/Animator.h"
#include "tests/combat/CombatFixture.h"

namespace Vy::Combat {

namespace {

using CombatUnitTest = CombatFixture;
using enum AttributeType;
using enum GroupType;

constexpr int kMost = std::numeric_limits<int>::max();

// The first two parts are added, the third is a percentage on that sum, the fourth is added and
// the fifth is a percentage on the whole: (100 + 50) * 1.1 = 165, plus 5 is 170, times 0.9 is 153.
// Fractions are cut toward zero, so 10.5 becomes 10 and -10.5 becomes -10. 30'000'000 * 110
// exceeds an int, so the product needs a wider type.
TEST_F(CombatUnitTest, PartsComposeWithTruncationAndSaturate) {
  const struct {
    std::array<int, 5> parts;
    int expected;
  } cases[] = {{{100, 50, 10, 5, -10}, 153},
               {{7, 0, 50, 0, 0}, 10},
               {{-7, 0, 50, 0, 0}, -10},
               {{30'000'000, 0, 10, 0, 0}, 33'000'000},
               {{kMost, kMost, kMost, kMost, kMost}, kMost}};
  for (const auto& [parts, expected] : cases) {
    UnitEntity* unit = Hero();
    for (int i = 0; i < Count(parts); ++i) {
      // Relies on the five parts of an attribute being consecutive enumerators that begin with its
      // base.
      unit->mAttributeComponent->Set(static_cast<AttributeType>(static_cast<int>(DefenseBase) + i), parts[i]);
    }
    EXPECT_EQ(Value(unit, Defense), expected);
  }
}

TEST_F(CombatUnitTest, HitPointsFollowTheirMaximumAndStayWithinIt) {
  std::vector<std::pair<int, int>> changes;
  // Registered before the unit exists, so the first entry is the 100 of 100 it starts with.
  mContext->OnHpChanged.Listen(mContext, [&](UnitEntity*, int hp, int maxHp) { changes.emplace_back(hp, maxHp); });
  UnitEntity* unit = Hero();
  AttributeComponent& attributes = *unit->mAttributeComponent;
  attributes.AddHP(-70);
  // A higher maximum also raises the hit points by the same amount: 30 becomes 80 of 150.
  attributes.Set(MaxHPAdd, 50);
  // The maximum falls to 90, still above 80, so no change is reported. With a base of 10 it is 60
  // and cuts the hit points to 60.
  attributes.Set(MaxHPBase, 40);
  attributes.Set(MaxHPBase, 10);
  attributes.AddHP(-10);
  unit->CountStatus(StatusType::ImmuneDamage, 1);
  // Reports no change while ImmuneDamage is counted, although the amount is positive.
  attributes.AddHP(5);
  unit->CountStatus(StatusType::ImmuneDamage, -1);
  // Must stop at the maximum of 60 without overflowing the sum.
  attributes.AddHP(kMost);
  attributes.AddHP(-500);
  // At zero hit points a later gain is ignored, so the list ends with 0 of 60.
  attributes.AddHP(50);
  using P = std::pair<int, int>;
  EXPECT_THAT(changes, ElementsAre(P{100, 100}, P{30, 100}, P{80, 150}, P{60, 60}, P{50, 60}, P{60, 60}, P{0, 60}));
  Pass();
  EXPECT_FALSE(unit->mIsDestorying);
}

TEST_F(CombatUnitTest, AttackSpeedSetsTheIntervalAndHurriesTheCoolDown) {
  UnitEntity* unit = Hero();
  // Speeds of 25 and 100 give 100 / speed. A speed of 19 gives 5 and not 100 / 19, which is about
  // 5.26.
  for (const auto& [speed, interval] : {std::pair{19, 5.f}, {25, 4.f}, {100, 1.f}}) {
    unit->mAttributeComponent->Set(AttackSpeedBase, speed);
    EXPECT_EQ(unit->mAttributeComponent->mAttackInterval, interval);
  }
  unit->mAttackComponent->ResetCoolTime();
  Pass(kPassesPerSecond / 2);
  EXPECT_EQ(unit->mAttackComponent->mAttackIntervalTime, 1);
}

TEST_F(CombatUnitTest, UnitDataGivesOnlyBaseValuesAndItsEmptyEntriesAreSkipped) {
  const auto data = std::make_shared<UnitDataObject>();
  data->mUnitAttributeList = {{DefenseAdd, 3}, {NormalAttackDamage, 8}};
  data->SkillList = {nullptr, std::make_shared<SkillDataObject>()};
  data->AIData = {.Enable = true, .FrobidType = StatusType::MoveForbid | StatusType::Stun};
  const UnitEntity* unit = Start(PlaceView(SelfTeam, {}, data));
  // The list holds DefenseAdd, which is not a base value, so it is passed over and Defense stays
  // 0.
  EXPECT_EQ(Value(unit, Defense), 0);
  EXPECT_EQ(Value(unit, NormalAttackDamage), 8);
  // The null entry is logged and leaves no gap in the unit's skill list.
  EXPECT_EQ(unit->mSkillList.size(), 1);
  EXPECT_FALSE(unit->IsEnableMove());
  EXPECT_TRUE(unit->IsEnableAttack());
  // Without unit data the view starts but makes no unit.
  EXPECT_EQ(Start(PlaceView(SelfTeam, {}, nullptr)), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty SkillDataObject"), HasSubstr("needs unit data")));
}

TEST_F(CombatUnitTest, AnExpiredUnitLeavesAtOnceAndGoesFourSecondsLater) {
  UnitEntity* hero = Hero(-5);
  const Ref<GameUnitView> view = PlaceView(EnemyTeam, {0, 12, 3});
  const auto* capsule = view->GetNode()->AddComponent<CapsuleCollider>();
  view->mLeftTime = 3 * kPass;
  AIComponent& ai = *hero->mAIComponent;
  ai.mTargetUnit = Start(view);
  EXPECT_EQ(ai.TargetDistance(), 3);
  // Measured in the x-y plane: 5 across and 12 up give 13, and the z of 3 plays no part.
  EXPECT_EQ(ai.EnemyDistance(), 13);
  mContext->OnUnitDead.Listen(mContext, [&](UnitEntity*) { Note("left"); });
  mContext->OnEnemyClear.Listen(mContext, Noting("clear"));

  // The unit leaves on pass 3 and its view stays for 4 * 64 = 256 passes more, so it is still
  // there after pass 258 and gone after 259.
  Pass(2 + 4 * kPassesPerSecond);
  EXPECT_THAT(mDiary, ElementsAre("left@3", "clear@3"));
  // Clearing the last enemy raises the event but does not stop the battle.
  EXPECT_TRUE(mContext->IsRunning());
  ASSERT_TRUE(view);
  EXPECT_FALSE(capsule->IsEnabled());
  Pass();
  EXPECT_FALSE(view);
  EXPECT_FALSE(ai.mTargetUnit);
  EXPECT_EQ(ai.TargetDistance(), kNoDistance);
  EXPECT_EQ(ai.EnemyDistance(), kNoDistance);
}

TEST_F(CombatUnitTest, TheModelGivesSizeTimesAndStates) {
  Node* model = Node::Create("Model", &World::Shelf());
  model->AddComponent<Animator>()->clips = ValueTraits<MotionPtr>::Parse("clip Idle 1; clip Attack 1; clip Dead 1");
  model->AddComponent<AnimationConfig>()->mAnimationTimes = {{AnimationType::Attack, 1.25f, 0.5f}};
  GameUnitView* view = PlaceView(SelfTeam);
  view->mUnitData->UnitModeScale = 3;
  view->mModelRoot = Node::Create("Root", view->GetNode());
  const Ref<Node> oldModel = Node::Create("Old", view->mModelRoot);
  view->UpdateMode(model, 3);
  const auto* capsule = view->GetNode()->AddComponent<CapsuleCollider>();
  UnitEntity* unit = Start(view);
  UnitViewComponent& bridge = *unit->mUnitViewComponent;
  const Animator& animator = *view->GetComponentInChildren<Animator>();
  Pass();
  EXPECT_FALSE(oldModel);
  // Half of the scale of 3.
  EXPECT_EQ(capsule->radius, 1.5f);
  // DefaultAttack uses the times given for Attack: 1.25 in total less the key point at 0.5.
  EXPECT_EQ(bridge.GetAnimKeyPointLeftTime(AnimationType::DefaultAttack), 0.75f);
  EXPECT_EQ(bridge.GetAnimTotalTime(AnimationType::DefaultRelease), 1);

  mContext->mTimeScale = 0.5f;
  bridge.PlayAnimation(AnimationType::DefaultAttack, 3);
  // The requested speed of 3 is multiplied by the battle's time scale of 0.5.
  EXPECT_EQ(animator.speed, 1.5f);
  // While the lock is counted, both the new animation and the rotation are refused.
  unit->CountStatus(StatusType::LockAnimation, 1);
  bridge.PlayAnimation(AnimationType::Idle);
  unit->SetRotation(90);
  EXPECT_EQ(unit->Rotation(), 0);
  unit->CountStatus(StatusType::LockAnimation, -1);
  unit->mIsDead = true;
  bridge.PlayAnimation(AnimationType::Idle);
  // A dead unit takes no other animation on request. The change to "Dead" comes on the next pass.
  EXPECT_EQ(animator.CurrentState(), "Attack");
  Pass();
  EXPECT_EQ(animator.CurrentState(), "Dead");
}

/// Notes the team of its unit when the battle starts for it.
struct StartingView : GameUnitView {
  void OnGameStart() override { starts->push_back(EnumName(mUnitEntity->mGroupType)); }

  std::vector<std::string>* starts = nullptr;
};

TEST_F(CombatUnitTest, AViewHearsOfTheStartOnceWhenItComesOrWhenTheBattleStarts) {
  std::vector<std::string> starts;
  const auto place = [&](GroupType group) {
    auto* view = Node::Create("Unit")->AddComponent<StartingView>();
    view->mGroupType = group;
    view->mUnitData = std::make_shared<UnitDataObject>();
    // Has to be set before RunStarts, because OnGameStart may come during it and uses the pointer
    // unchecked.
    view->starts = &starts;
    World::RunStarts();
  };
  // The fixture has already started the battle, so that is undone to let views arrive before the
  // start.
  mContext->RevertBattle();
  place(EnemyTeam);
  place(SelfTeam);
  EXPECT_THAT(starts, IsEmpty());
  mContext->StartBattle();
  place(NeutralTeam);
  mContext->StartBattle();
  // The player's team hears first although the enemy was placed first. The neutral view hears on
  // arrival, and the second StartBattle notifies nobody again.
  EXPECT_THAT(starts, ElementsAre("SelfTeam", "EnemyTeam", "NeutralTeam"));
}

TEST_F(CombatUnitTest, SkillsStartOnTheirAwakeCoolDownAndTheEarliestOfAnIdIsFound) {
  const auto data = std::make_shared<UnitDataObject>();
  // Both skills share one id and differ in their awake time, which shows which of them is found.
  for (const float coolDown : {3.f, 1.f}) {
    data->SkillList.push_back(std::make_shared<SkillDataObject>());
    data->SkillList.back()->Id = "slash";
    data->SkillList.back()->AwakeColdTime = coolDown;
    data->SkillList.back()->ColdTime = 10;
  }
  const UnitEntity* unit = Start(PlaceView(SelfTeam, {}, data));
  ASSERT_EQ(unit->GetSkillAbility("slash"), unit->mSkillList.front());
  EXPECT_EQ(unit->GetSkillAbility("slash")->mCooldownTime, 3);
  // Ids are compared with regard to case.
  EXPECT_EQ(unit->GetSkillAbility("Slash"), nullptr);
  Pass(kPassesPerSecond);
  EXPECT_EQ(unit->GetSkillAbility("slash")->mCooldownTime, 2);
}

TEST_F(CombatUnitTest, ANewMovementEndsTheOneUnderWay) {
  MotionComponent& motion = *Hero()->mMotionComponent;
  const Ref<ExecutionEntity> first = Entity::Create<ExecutionEntity>();
  const Ref<ExecutionEntity> second = Entity::Create<ExecutionEntity>();
  first->BeginExecute();
  second->BeginExecute();
  motion.ApplyMove(first);
  // Applying the current movement again must neither end it nor log a conflict.
  motion.ApplyMove(first);
  EXPECT_EQ(CountLogged("正在执行其他移动操作"), 0);
  motion.ApplyMove(second);
  EXPECT_EQ(CountLogged("正在执行其他移动操作"), 1);
  EXPECT_FALSE(first);
  EXPECT_EQ(motion.mCurMoveExecution, second);
  // Ends the current execution as well, so the reference to it becomes empty.
  motion.StopMove();
  EXPECT_FALSE(second);
}

// These calls must also log no error, since the fixture would fail the test for it.
TEST_F(CombatUnitTest, AViewWithoutModelOrAgentIgnoresWhatNeedsThem) {
  UnitEntity* unit = Hero();
  unit->mUnitViewComponent->PlayAnimation(AnimationType::DefaultAttack);
  unit->mUnitViewComponent->SetVisiable(false);
  unit->mMotionComponent->SetObstacleAvoidanceEnable(true);
  EXPECT_TRUE(unit->mMotionComponent->IsNavFinished());
  EXPECT_EQ(unit->mUnitViewComponent->GetAnimTotalTime(AnimationType::Attack), 0);
}

struct Listener final : IEventHandler {
  explicit Listener(Action code) : react(std::move(code)) {}
  void EventHandler(const std::string&, const TriggerDataBase&) override { react(); }

  Action react;
};

TEST_F(CombatUnitTest, ListenersRunLatestFirstAndMayRemoveOthers) {
  UnitEntity* unit = Hero();
  Listener first(Noting("first"));
  Listener second(Noting("second"));
  Listener third([&] {
    Note("third");
    unit->mEventComponent->RemoveAllListener(&second);
  });
  // Adding "first" again neither doubles it nor moves it to the front, or it would run before
  // "third". "second" is removed while the event is being handed round and so is not called.
  for (Listener* listener : {&first, &second, &third, &first}) {
    unit->mEventComponent->AddListener(EventTriggerType::PostGiveCrit, listener);
  }
  // The event is raised by the name of the enumerator under which the listeners were added.
  unit->TriggerEvent("PostGiveCrit");
  EXPECT_THAT(mDiary, ElementsAre("third@0", "first@0"));
}

}  // namespace

}  // namespace Vy::Combat
