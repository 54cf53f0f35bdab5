/*
 * Casts skills from an enemy in a running battle and checks their effects after a set time: a
 * lunge that follows the hero and a swarm of summoned enemies.
 */
#include "battle/views/BattleBaseObjectUnit.h"
#include "battle/views/BattleUnitConfig.h"
#include "engine/widgets/Text.h"
#include "skills/executions/BattleExecution.h"
#include "tests/support/BattleTest.h"

namespace {

class CommonSkillsTest : public BattleTest {
 protected:
  static BattleUnitPtr Cast(const std::string& skill) {
    const BattleUnitPtr caster = SpawnEnemy({5, 6});
    // A known attack makes hits countable: damage of 10 means one hit.
    Set(*caster, AttributeType::Attack, 10);
    caster->AddSkillById(skill, 1);
    caster->StartSkillById(skill, {});
    return caster;
  }
};

}  // namespace

TEST_F(CommonSkillsTest, ATrackingLungeFollowsTheHeroAndEndsAtItsFirstHit) {
  const BattleUnitPtr caster = Cast("TestPounce");
  int finishes = 0;
  // Set after the cast, so it relies on the lunge still being under way.
  caster->mCurAction->mFinishExecutionCallback = [&] { ++finishes; };
  Wait(0.8f);
  EXPECT_EQ(caster->mBattleBaseObjectUnit->mBattleUnitConfig->mTextTalk->text, "哪里跑");
  // The hero moves once the lunge has begun. A lunge aimed at the old place would miss.
  Hero().SetPosWithOutZ({5, -3});
  Wait(2.5f);
  EXPECT_EQ(DamageTaken(Hero()), 10);
  EXPECT_EQ(finishes, 1);
}

TEST_F(CommonSkillsTest, RandomSummonsAreOfTheFirstKindAndGatherInTheMiddle) {
  const BattleUnitPtr caster = Cast("TestSwarm");
  Wait(1);
  // The caster is one of the seven, so six were summoned.
  ASSERT_EQ(Battle().GetBattleEnemyNum(), 7);
  for (const BattleUnitPtr& enemy : Battle().GetAppointCampUnitList(BattleObjectCampType::ENEMY)) {
    EXPECT_EQ(enemy->mUnitId, "pu101");
    // The caster stands at (5, 6), outside the middle, and is exempt.
    EXPECT_TRUE(enemy == caster || (Rect{{-2, -2}, {2, 2}}.Contains(enemy->Pos())));
  }
}
