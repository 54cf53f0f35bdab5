/*
 * Checks when the hero's skill slots start: by the distance of a dash or by a kill. Dash raises
 * the movement event directly, so the hero stays in place and a test chooses the exact length of
 * each step. Started skills are then read from the hero's execution list, and the distance still
 * to go from the slot.
 */
#include "battle/objects/BattleSkillData.h"
#include "skills/executions/BattleSkillExecution.h"
#include "skills/templates/SkillDataObject.h"
#include "tests/support/BattleTest.h"

using enum AttributeType;
using SkillSlotTest = BattleTest;

namespace {

void Dash(float length) {
  BattleSandbox::Hero().mEventComponent.TriggerEvent(EventTriggerBaseType::LineAttackMove, {.MoveDir = 0, .MoveDis = length});
}

}  // namespace

TEST_F(SkillSlotTest, TheDashSpacingOfFiveSkillsFollowsItsOwnAttribute) {
  const std::pair<const char*, AttributeType> spacings[] = {
      {"BianPao", BianPaoInterval},
      {"DiHuo", DiHuoInterval},
      {"BladeSystemSuiRenZhan", BladeSystemXuRenZhanInterval},
      {"FireSystemBianPao", FireSystemBianPaoInterval},
      {"FireSystemDragon", FireSystemDragonInterval},
  };
  for (const auto& [id, interval] : spacings) {
    const BattleSkillPtr slot = Hero().AddSkillById(id, 1);
    ASSERT_NE(slot, nullptr) << id;
    const float base = slot->mSkillData->mTriggerNeedMoveDis;
    // A new slot has one whole spacing ahead of it, already scaled by the attribute as it stood
    // when the skill was added.
    EXPECT_EQ(slot->mNeedMoveDis, base * (1 + Hero().Attribute(interval))) << id;
    Set(Hero(), interval, 0.5f);
    // The getter follows a change of the attribute after the skill was added: 0.5 makes the
    // spacing one and a half times the base.
    EXPECT_FLOAT_EQ(slot->GetCurTriggerNeedMoveDis(), base * 1.5f) << id;
    // Another skill's spacing is none of its business.
    Set(Hero(), interval, -0.5f);
    EXPECT_FLOAT_EQ(Hero().AddSkillById("TestMove", 1)->GetCurTriggerNeedMoveDis(), 2) << id;
  }
}

TEST_F(SkillSlotTest, ADashStepFiresOnlyReadySkillsAndCarriesItsOvershoot) {
  const BattleSkillPtr ready = Hero().AddSkillById("TestMove", 1);
  const BattleSkillPtr cooling = Hero().AddSkillById("TestMove", 1);
  // The long cooldown keeps this slot from being ready throughout the test.
  cooling->mCooldownTime = 100;

  Dash(1.5f);
  EXPECT_TRUE(Hero().mBattleExecutionList.empty());
  // Of the 2 units wanted, 1.5 are done and 0.5 remain.
  EXPECT_FLOAT_EQ(ready->mNeedMoveDis, 0.5f);

  // Five units where two are wanted: it fires once now and again at the next step, however short.
  Dash(5);
  EXPECT_EQ(Hero().mBattleExecutionList.size(), 1u);
  // The step takes 0.5 to -4.5, and the one start adds a spacing of 2, which leaves -2.5.
  EXPECT_FLOAT_EQ(ready->mNeedMoveDis, -2.5f);
  Dash(0.1f);
  EXPECT_EQ(Hero().mBattleExecutionList.size(), 2u);
  // The debt alone is enough to fire again: -2.5 - 0.1 + 2 = -0.6.
  EXPECT_FLOAT_EQ(ready->mNeedMoveDis, -0.6f);

  // The slot that was cooling down counted none of the dash.
  EXPECT_EQ(cooling->mNeedMoveDis, 2);
  for (const SkillExecutionPtr& execution : Hero().mBattleExecutionList) EXPECT_EQ(execution->mBattleSkillData, ready);
}

TEST_F(SkillSlotTest, AKillStartsEveryReadySkillOnItInOrderWithOneRecordAndGivesRage) {
  const BattleSkillPtr first = Hero().AddSkillById("TestKill", 1);
  const BattleSkillPtr second = Hero().AddSkillById("TestKill", 2);
  // This skill waits for movement, so the kill must not start it; only two executions are
  // expected.
  Hero().AddSkillById("TestMove", 1);
  Set(Hero(), MaxRage, 100);
  Set(Hero(), CurRage, 0);
  Set(Hero(), RageRecoveryKill, 2.5f);
  const BattleUnitPtr dog = SpawnEnemy({3, 4}, "gou1");
  Kill(*dog);

  const auto& started = Hero().mBattleExecutionList;
  ASSERT_EQ(started.size(), 2u);
  EXPECT_EQ(started[0]->mBattleSkillData, first);
  EXPECT_EQ(started[1]->mBattleSkillData, second);
  // Both executions hold the same record, not equal copies, so what one changes in it the other
  // sees.
  EXPECT_EQ(started[0]->parameters, started[1]->parameters);
  EXPECT_EQ(started[0]->parameters->TargetEnemy, dog);
  // From 0 the kill gives 2.5, which is read as 3.
  EXPECT_EQ(Hero().GetCurRage(), 3);
}
