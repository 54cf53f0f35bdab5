/*
 * Checks the rules that heroes and enemies share: attributes, damage, death, skill slots, saving,
 * levels and the cost of drawing. Most tests set exact attribute values on the hero, call one
 * method and compare the numbers at once. Deaths, throws, levels and timed effects need Step or
 * Wait before their result shows. The hero's attack is 100 unless a test changes it.
 */
#include "battle/objects/BattleSkillData.h"
#include "battle/scene/BattleScene.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/tables/BattleTables.h"
#include "tests/support/BattleTest.h"

using enum AttributeType;
using FighterTest = BattleTest;

TEST_F(FighterTest, OnlyAPartOfMaxHpMovesTheCurrentHp) {
  Set(Hero(), MaxHp, 100);
  Set(Hero(), Hp, 40);
  // The maximum becomes (100 + 50) * (1 + 1) = 300, and the current Hp rises by the same 200, from
  // 40 to 240.
  Hero().ApplyAttributeChanges("20102;20103", "50;1");
  EXPECT_EQ(Hero().GetMaxHp(), 300);
  EXPECT_EQ(Hero().GetCurHp(), 240);
  // Changing MaxHp itself also passes through the doubling, (100 + 50 + 50) * 2 = 400, but leaves
  // the current Hp alone.
  Hero().ChangeAttributeByType(MaxHp, 50);
  EXPECT_EQ(Hero().GetMaxHp(), 400);
  EXPECT_EQ(Hero().GetCurHp(), 240);
}

TEST_F(FighterTest, RecoveryStopsAtTheMaximumAsItIsShown) {
  Set(Hero(), MaxHp, 100);
  Set(Hero(), Hp, 90.4f);
  Hero().RecoveryHp(9.5f);
  EXPECT_FLOAT_EQ(Hero().Attribute(Hp), 99.9f);
  // At 99.9 there is still room, so 0.1 of the 30 is taken and the rest is lost.
  Hero().RecoveryHp(30);
  EXPECT_EQ(Hero().Attribute(Hp), 100);
}

TEST_F(FighterTest, BattlefieldEffectsBringAttributesAndASkill) {
  Static_BattlefieldEffect_t effect;
  effect.AttributeType = "10103";
  effect.AttributeUp = "0.5";
  effect.Skill = "TestKill";
  Hero().DealBattlefielsEffect(effect);
  EXPECT_EQ(Hero().Attribute(Attack), 150);
  EXPECT_TRUE(Hero().IsHaveSkillById("TestKill"));
}

TEST_F(FighterTest, AHitCountsItsKindItsTargetAndItsLuck) {
  const BattleUnitPtr elite = SpawnEnemy({5, 5}, "jy1");
  Set(Hero(), DrawLineDamageBonus, 0.25f);
  Set(Hero(), SwordDamageAddition, 0.25f);
  // The two bonuses of 9 belong to another weapon and another kind of enemy. Counting either by
  // mistake would show up clearly in the results.
  Set(Hero(), HammerDamageAddition, 9);
  Set(Hero(), AceDamageAddition, 2);
  Set(Hero(), EliteEnemyAddition, 0.5f);
  Set(Hero(), LowerEnemyAddition, 9);
  // Fractions round up: 12.3 becomes 13. Without a kind or target none of the bonuses above apply.
  EXPECT_EQ(Hero().GetBattleHurtData(0.123f)->mDamage, 13);
  EXPECT_EQ(Hero().GetBattleHurtData(1, {.attackType = AttackType::ACE})->mDamage, 300);
  // Bonuses for the kind of attack add up and the one for the target multiplies: 100 * (1 + 0.25 +
  // 0.25) * (1 + 0.5) = 225.
  EXPECT_EQ(Hero().GetBattleHurtData(1, {elite.get(), AttackType::LINE_ATTACK})->mDamage, 225);

  Set(*elite, Attack, 10);
  Set(*elite, CritProbability, 1);
  const BattleHurtPtr crit = elite->GetBattleHurtData(1);
  EXPECT_TRUE(crit->mIsCrit);
  EXPECT_EQ(crit->mDamage, 110);

  Set(Hero(), CommonDamageReduce, 0.25f);
  Set(Hero(), EliteEnemyDamageReduce, 0.25f);
  Hero().Onhurt(*crit);
  // The reductions add up as well: 110 * (1 - 0.25 - 0.25) = 55. Multiplying them one after the
  // other would leave about 62.
  EXPECT_EQ(DamageTaken(Hero()), 55);
  // The record is the bullet's for all its hits: each is reduced once, from the damage it was made with.
  EXPECT_EQ(crit->mDamage, 110);
  Hero().Onhurt(*crit);
  EXPECT_EQ(DamageTaken(Hero()), 110);
}

TEST_F(FighterTest, AnEnemyDiesOnceAndStaysReadableForTheSkillItsDeathStarted) {
  Hero().AddSkillById("TestKill", 1);
  const BattleUnitPtr dog = SpawnEnemy({3, 4}, "gou1");
  Kill(*dog);
  // The second kill must change nothing, neither the wave's count nor the dropped experience.
  Kill(*dog);
  EXPECT_EQ(Battle().mCurWaveAlreadyKillEnemyNum, 1);
  EXPECT_EQ(Effects(EffectUnitType::EXP).size(), 1u);

  Wait(2);
  EXPECT_EQ(Battle().GetBattleEnemyNum(), 0);
  // The view is gone by now, but the skill that the death started has still placed its bullet
  // where the dog fell.
  EXPECT_EQ(dog->mBattleBaseObjectUnit, nullptr);
  ASSERT_EQ(Bullets().size(), 1u);
  EXPECT_THAT(Bullets()[0]->Pos(), IsAt(3, 4));
  EXPECT_TRUE(Hero().mBattleExecutionList.empty());
}

TEST_F(FighterTest, AThrowClearsAnEnemyAwayForNothingButLeavesABossStanding) {
  // Starting at the upper boundary, the dog has to fly more than 10 units beyond it before it is
  // gone. That is no kill and leaves no experience.
  const BattleUnitPtr dog = SpawnEnemy({0, Battle().mScene->GetBattleUpBoundary()}, "gou1");
  const BattleUnitPtr boss = SpawnEnemy({0, -8});
  boss->mIsBoss = true;
  const BattleHurtPtr hit = Hero().GetBattleHurtData(1);
  hit->mIsHitFly = true;
  dog->Onhurt(*hit);
  boss->Onhurt(*hit);
  Wait(1.7f);

  EXPECT_FALSE(dog->mIsActive);
  EXPECT_GT(dog->mPos.y, Battle().mScene->GetBattleUpBoundary() + 10);
  EXPECT_EQ(Battle().mCurWaveAlreadyKillEnemyNum, 0);
  EXPECT_TRUE(Effects(EffectUnitType::EXP).empty());
  EXPECT_FALSE(boss->mIsDead);
  // The boss takes the damage of the hit like any other but is not thrown.
  EXPECT_EQ(DamageTaken(*boss), kAttack);
}

TEST_F(FighterTest, SlotsRefuseDoublesOfUniqueSkillsAndSkillsThatCannotRun) {
  Hero().AddSkillById("TestItem", 1);
  // The second call still returns a slot, although the hero ends up with just one.
  EXPECT_NE(Hero().AddSkillById("TestItem", 2), nullptr);
  Allow("is left out");
  for (const char* id : {"NoSuchSkill", "../Skill/Skill_TestKill", "TestActionList", "TestLookless"}) {
    EXPECT_EQ(Hero().AddSkillById(id, 1), nullptr) << id;
  }
  ASSERT_EQ(Hero().mBattleSkillDataList.size(), 1u);

  Hero().AddSkillById("TestElement", 2);
  // The level has to match too: asking for level 1 leaves the level 2 skill in place.
  Hero().RemoveSkillById("TestElement", 1);
  EXPECT_NE(Hero().mSpecialSkill, nullptr);
  Hero().RemoveSkillById("TestElement", 2);
  EXPECT_EQ(Hero().mSpecialSkill, nullptr);
}

TEST_F(FighterTest, AResumeClaimsTheSkillsThatTheHeroAlreadyHas) {
  Hero().AddSkillById("TestMove", 1);
  Hero().AddSkillById("TestItem", 1);
  const auto saved = Hero().GetSaveData();
  // Emptied so that only the three entries below are restored.
  saved->mBattleSkillDataList.clear();
  saved->AddSkill("TestMove", 2);
  saved->AddSkill("TestItem", 3);
  saved->AddSkill("TestMove", 4);
  Hero().InitBySaveData(saved);

  std::vector<int> levels;
  for (const BattleSkillPtr& slot : Hero().mBattleSkillDataList) levels.push_back(slot->mLevel);
  // Each saved entry claims one slot at most. TestMove 2 and TestItem 3 take over the existing
  // slots, and the second TestMove gets a new one instead of overwriting the first.
  EXPECT_THAT(levels, testing::ElementsAre(2, 3, 4));
}

TEST_F(FighterTest, AHeroRestoredWithoutHpFallsAndCanBeRevived) {
  Set(Hero(), Hp, -3);
  // Loading keeps the Hp of -3. The fall follows while time runs, within the 2 s allowed.
  Hero().InitBySaveData(Hero().GetSaveData());
  ASSERT_TRUE(WaitUntil([] { return Battle().mIsGameOver; }, 2));
  Hero().ReBirth();
  Step();
  EXPECT_TRUE(Hero().mBattleBaseObjectUnit->mObj->IsActive());
  // Once the protection after the revive is over.
  Battle().Resume();
  Wait(2.1f);
  EXPECT_TRUE(Hero().IsEnableAttacked());
}

TEST_F(FighterTest, LevelsWaitForTheEndOfAPauseAndEndWithTheTable) {
  Hero().SetCurExp(7);
  Step(3);
  // Experience alone does not raise the level while MaxExp is as the fixture left it.
  EXPECT_EQ(Hero().Attribute(CurLevel), 1);

  Set(Hero(), MaxExp, 5);
  Battle().Pause();
  Step(3);
  EXPECT_EQ(Hero().Attribute(CurLevel), 1);
  Battle().Resume();
  Step();
  EXPECT_EQ(Hero().Attribute(CurLevel), 2);
  // The level costs 5 of the 7 points, and the remaining 2 carry over.
  EXPECT_EQ(Hero().GetCurExp(), 2);
}

TEST_F(FighterTest, DrawingCostsABeginnerHalfAndNothingDuringFreeTime) {
  // Without this, recovery during the later wait would blur the amounts.
  Set(Hero(), MpRecovery, 0);
  Set(Hero(), Mp, 100);
  Set(Hero(), DrawLineDistanceConsumeMp, 40);
  // 100 Mp for 50 units means 2 per unit. With the flag set, the 10 units drawn next cost 24.
  EXPECT_EQ(Hero().GetCurMpCanDrawMaxDis(false), 50);
  Hero().UpdateDrawLineDistanceConsumeMp(10, true);
  EXPECT_NEAR(Hero().Attribute(Mp), 76, 0.01f);

  // One second of free drawing: a cost of 999 takes nothing until it has run out, and afterwards
  // the same cost stops at 0 instead of going negative.
  Hero().ChangeAttributeByType(InfiniteMpTimeAdd, 1);
  Hero().ConsumeMp(999);
  EXPECT_NEAR(Hero().Attribute(Mp), 76, 0.01f);
  Wait(1.1f);
  Hero().ConsumeMp(999);
  EXPECT_EQ(Hero().Attribute(Mp), 0);
}
