/*
 * Applies buffs to one unit and checks what they change, when their event lists run and what is
 * left once they end. A buff is described by a BuffDataObject, becomes an ability on the unit when
 * applied, and brings its child buffs along. Its lists start on activation, at intervals or on
 * unit events, and write to the diary as "text@pass". Extensions react to events as well, but the
 * lists they start belong to no buff's lifetime.
 */
#include "combat/abilities/BuffExpandAbility.h"
#include "combat/abilities/SkillAbilityEntity.h"
#include "tests/combat/CombatFixture.h"

namespace Vy::Combat {

namespace {

using enum AttributeType;

class CombatBuffTest : public CombatFixture {
 protected:
  static std::shared_ptr<BuffDataObject> MakeBuff(const std::string& name) {
    auto buff = std::make_shared<BuffDataObject>();
    buff->Id = name;
    buff->Name = name;
    return buff;
  }

  // The interval and the trigger are set whatever the kind of list, and the kind decides which of
  // them matters.
  static EventData List(EventExecType when, Actions actions) {
    EventData list(ActionExcutionReason::Buff);
    list.EventExecType = when;
    list.ExecInterval = 10 * kPass;
    list.EventTriggerType = EventTriggerType::PostGiveAttack;
    list.ActionList = std::move(actions);
    return list;
  }

  const std::shared_ptr<BuffDataObject> mBuff = MakeBuff("buff");
  // Member initializers run before SetUp, so Hero must already work once the base fixture is
  // constructed.
  UnitEntity* const mUnit = Hero();
};

TEST_F(CombatBuffTest, BuffsStackAndEachTakesBackWhatItDid) {
  mBuff->StatusType = StatusType::MoveForbid;
  mBuff->AttributeModifyList = {{AttackPowerPct, OperatorType::Increase, 50},
                                {DefenseAdd, OperatorType::Reduce, 2},
                                {Hp, OperatorType::Equal, 1}};
  const auto skill = std::make_shared<SkillDataObject>();
  skill->ChildBuffs = {nullptr, MakeBuff("parent")};
  // The buff is reached through the skill and a parent buff, with a null entry at both levels.
  // Nulls are skipped, and just one error is expected for the two.
  skill->ChildBuffs.back()->ChildBuffList = {nullptr, mBuff};

  SkillAbilityEntity* ability = mUnit->AttachSkillAbility(skill);
  ability->ActivateAbility();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty BuffDataObject")));
  BuffAbilityEntity* own = Apply(mUnit, mBuff);
  EXPECT_EQ(mUnit->GetBuffAbility("buff")->mCasterUnit, mUnit);
  // Two copies are active. Attack is 10 raised by 2 * 50 percent, which is 20, and defense is 0 -
  // 2 * 2 = -4.
  EXPECT_EQ(Value(mUnit, AttackPower), 20);
  EXPECT_EQ(Value(mUnit, Defense), -4);

  // Ending the skill's ability also ends the buffs that it brought. The one applied on its own
  // remains, and moving stays forbidden until that goes too.
  Entity::Destroy(ability);
  Entity::Destroy(mUnit->AttachBuffAbility(mBuff));  // Never activated, so it has nothing to take back.
  EXPECT_THAT(mUnit->mBuffList, ElementsAre(own));
  EXPECT_THAT(mUnit->mSkillList, ElementsAre(ability));
  EXPECT_FALSE(mUnit->IsEnableMove());
  Entity::Destroy(own);
  EXPECT_TRUE(mUnit->IsEnableMove());
  EXPECT_EQ(Value(mUnit, AttackPower), 10);
  EXPECT_EQ(Value(mUnit, Defense), 0);
  // Equal is not supported for attributes and is logged both on applying and on taking back: two
  // active copies make 4. The copy that was not activated logs nothing.
  EXPECT_EQ(CountLogged("属性修改只支持加减: buff=buff"), 4);
}

TEST_F(CombatBuffTest, ListsFireOnTheirPassesAndEndWithTheBuff) {
  using enum EventExecType;
  mBuff->DefaultContinueTime = 35 * kPass;
  mBuff->EventDataList = {List(Now, {Say("now"), Delay(50), Say("outlived")}), List(Interval, {Say("tick")}),
                          List(Event, {Say("event")}), List(HpP, {Say("never")}), List(DelayTime, {Say("never")})};
  const Ref<BuffAbilityEntity> buff = Apply(mUnit, mBuff);
  Pass(5);
  mUnit->TriggerEvent(EventTriggerType::PostGiveAttack);
  mUnit->TriggerEvent(EventTriggerType::PostGiveCrit);
  // The buff lasts 35 passes, so it is alive after 5 + 29 and gone one later. The delay of 50 in
  // the first list is cut off with it, and "outlived" stays unsaid.
  Pass(29);
  EXPECT_TRUE(buff);
  Pass();
  EXPECT_FALSE(buff);
  mUnit->TriggerEvent(EventTriggerType::PostGiveAttack);
  Pass(50);
  // A list takes one pass to start, and its action another.
  EXPECT_THAT(mDiary, ElementsAre("now@2", "event@7", "tick@12", "tick@22", "tick@32"));
}

TEST_F(CombatBuffTest, BuffsThatContainEachOtherAreAppliedOnce) {
  mBuff->ChildBuffList = {MakeBuff("inner")};
  mBuff->ChildBuffList.front()->ChildBuffList = {mBuff};
  Apply(mUnit, mBuff);
  EXPECT_EQ(mUnit->mBuffList.size(), 2);
  EXPECT_THAT(TakeErrors(), ElementsAre("buff buff contains itself"));
  // The two buffs own each other through shared pointers, so the ring is broken here to let them
  // be freed.
  mBuff->ChildBuffList.clear();
}

TEST_F(CombatBuffTest, ABuffThatIsEndedWhileItIsAppliedLeavesNothingBehind) {
  mBuff->AttributeModifyList = {{MaxHPAdd, OperatorType::Increase, 50}, {DefenseAdd, OperatorType::Increase, 5}};
  mBuff->ChildBuffList = {MakeBuff("child")};
  // Raising the maximum HP raises this event, which destroys the buff while its second modifier
  // and its child are still to come. The HP already given must be taken back and the rest not
  // applied.
  mContext->OnHpChanged.Listen(mContext,
                               [&](UnitEntity*, int, int) { Entity::Destroy(mUnit->GetBuffAbility("buff")); });
  Apply(mUnit, mBuff);
  EXPECT_EQ(Value(mUnit, MaxHP), 100);
  EXPECT_EQ(Value(mUnit, Defense), 0);
  EXPECT_THAT(mUnit->mBuffList, IsEmpty());
}

TEST_F(CombatBuffTest, TheMaxHpFormulaGrowsWithTheBuffsLevel) {
  mBuff->ParameterList = {{.Value = 0.25f, .Grow = 0.125f}};
  const ExecData run{.mBuffAbilityEntity = Apply(mUnit, mBuff)};
  run.mBuffAbilityEntity->mLevel = 3;
  NumberValue number{NumberValueType::BuiltInFormula, 7, BuiltInFormulaType::B1XMaxHp};
  // Growth counts from level 1: 0.25 + 0.125 * (3 - 1) = 0.5, times the maximum HP of 100 gives
  // 50. The plain value 7 is not used, even when the unit or the buff is missing and the result is
  // 0.
  EXPECT_EQ(run.GetNumber(number, mUnit, nullptr), 50);
  EXPECT_EQ(run.GetNumber(number, nullptr, mUnit), 0);
  EXPECT_EQ(ExecData().GetNumber(number, mUnit, nullptr), 0);
  number.BuiltInFormulaType = BuiltInFormulaType::S1XAttack;
  EXPECT_EQ(run.GetNumber(number, mUnit, nullptr), 0);
}

/// Answers the unit's event "poke" with a list.
struct Retort : BuffExpandAbilityConfigBase {
  class Extension : public BuffExpandAbilityEntity {
    void ActivateAbility() override { OwnerUnit()->mEventComponent->AddListener("poke", this); }
    void ExecEventHandler(const std::string&, const TriggerDataBase&) override {
      // The cast is to a reference, so a config of another type would throw instead of being
      // ignored.
      ExecEvent(dynamic_cast<const Retort&>(*mConfig).list);
    }
  };

  BuffAttribute Attribute() const override { return {"回敬", 1, Class<BuffExpandAbilityEntity>::Of<Extension>()}; }

  EventData list;
};

TEST_F(CombatBuffTest, AnExtensionRestsBetweenReactionsAndItsListsOutlastTheBuff) {
  const auto retort = std::make_shared<Retort>();
  retort->mTriggerIntervalTime = 4 * kPass;
  retort->list.ActionList = {Delay(10), Say("retort")};
  mBuff->BuffExpandAbilityList = {retort};
  mBuff->DefaultContinueTime = 6 * kPass;
  Apply(mUnit, mBuff);
  for (int i = 0; i < 30; ++i) {
    mUnit->TriggerEvent("poke");
    Pass();
  }
  // Pokes count at 0 and 4 passes, and the next one due, at 8, comes after the buff's end at 6.
  // Each list needs 2 passes to get going and waits 10, giving 12 and 16, both after that end.
  EXPECT_THAT(mDiary, ElementsAre("retort@12", "retort@16"));
}

}  // namespace

}  // namespace Vy::Combat
