// How one firing of a skill runs through its wind-up, its act and its recovery, step by step.

#include "tests/skills/executions/SkillTest.h"

namespace {

using enum BattleBaseSkillState;

// Drives one execution by hand, so that a test can look at it between two updates. Only the
// execution is stepped, and the rest of the battle stands still.
class SkillPhasesTest : public SkillTest {
 protected:
  /// A firing of the hero's, begun but not yet stepped.
  SkillExecutionPtr Begin(const std::string& id, BattleUnitObjectData& caster = Hero()) {
    // The slot is a member so that it outlives this call; another Begin replaces it. The execution
    // gets its own copy of the trigger data, so later changes to mTrigger do not reach it.
    mSlot = std::make_shared<BattleSkillData>();
    if (!mSlot->Init(id, caster)) throw std::runtime_error("there is no skill " + id);
    SkillExecutionPtr execution = mSlot->CreateExecution(std::make_shared<TriggerData>(mTrigger));
    execution->mFinishExecutionCallback = [this] { ++mFinishes; };
    execution->StartExecution();
    return execution;
  }

  BattleSkillPtr mSlot;
  // Counts finish callbacks over all firings of a test, so a test with several cases has to reset
  // it.
  int mFinishes = 0;
};

TEST_F(SkillPhasesTest, AFiringWaitsActsAndRecoversForItsTemplatesTimes) {
  struct Step {
    float dt;
    BattleBaseSkillState state;
    size_t bullets;
    bool finished;
  };
  struct Case {
    std::string id;
    std::vector<Step> steps;
  };
  // The first waits 0.2 s, fires as its act begins and recovers for 0.3 s; the second has no times and no recipe.
  const Case cases[] = {
      {"TestWindUp",
       {{0.15f, BEHIND_SHAKE, 0, false},
        {0.15f, EXECUTE, 0, false},
        {0.01f, AFTER_SHAKE, 1, false},
        {0.2f, AFTER_SHAKE, 1, false},
        {0.15f, AFTER_SHAKE, 1, true},
        {0.15f, AFTER_SHAKE, 1, true}}},
      {"TestSnap", {{0.01f, EXECUTE, 0, false}, {0.01f, AFTER_SHAKE, 0, false}, {0.01f, AFTER_SHAKE, 0, true}}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.id);
    mFinishes = 0;
    // Bullets of the previous case are still in the battle, so only those beyond this count belong
    // to the firing.
    const size_t before = Bullets().size();
    const SkillExecutionPtr execution = Begin(test.id);
    for (size_t i = 0; i < test.steps.size(); ++i) {
      const Step& step = test.steps[i];
      execution->BattleUpdate(step.dt);
      EXPECT_EQ(execution->mBattleBaseSkillState, step.state) << "after step " << i;
      EXPECT_EQ(Bullets().size() - before, step.bullets) << "after step " << i;
      EXPECT_EQ(execution->mIsFinish, step.finished) << "after step " << i;
    }
    EXPECT_EQ(mFinishes, 1);
  }
}

TEST_F(SkillPhasesTest, ABrokenFiringEndsWithoutItsCallback) {
  const SkillExecutionPtr execution = Begin("TestWindUp");
  // 0.3 s gets past the wait of 0.2 s and into EXECUTE, but the bullet would come only with the
  // following update. The break falls between the two, so that update must neither fire nor change
  // the state.
  execution->BattleUpdate(0.3f);
  execution->BreakExecution();
  execution->BattleUpdate(0.3f);
  EXPECT_TRUE(execution->mIsFinish);
  EXPECT_EQ(execution->mBattleBaseSkillState, EXECUTE);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_EQ(mFinishes, 0);
}

TEST_F(SkillPhasesTest, AStrikeHitsEachHostileUnitWithinItsReachOncePerCast) {
  // The distances from the hero are 2, 2.05 and 3, so the reach has to include 2 exactly and
  // exclude 2.05.
  const BattleUnitPtr atTheEdge = SpawnEnemy({2, 0});
  const BattleUnitPtr outside = SpawnEnemy({0, -2.05f});
  const BattleUnitPtr late = SpawnEnemy({-3, 0});
  const SkillExecutionPtr execution = Begin("TestSweep");
  for (int i = 0; i < 4; ++i) execution->BattleUpdate(0.1f);
  const float blow = DamageTaken(*atTheEdge);
  EXPECT_GT(blow, 0);
  EXPECT_EQ(DamageTaken(*outside), 0);
  EXPECT_EQ(DamageTaken(*late), 0);

  // Now about 1.41 away, the late unit comes within reach while the same strike is still going on.
  // It takes one blow, and the unit that was hit before takes no second one.
  late->SetPosWithOutZ({-1, 1});
  for (int i = 0; i < 4; ++i) execution->BattleUpdate(0.1f);
  EXPECT_EQ(DamageTaken(*late), blow);
  EXPECT_EQ(DamageTaken(*atTheEdge), blow);
  EXPECT_EQ(DamageTaken(Hero()), 0);

  // A new cast may hit them again.
  const SkillExecutionPtr again = Begin("TestSweep");
  for (int i = 0; i < 3; ++i) again->BattleUpdate(0.1f);
  EXPECT_EQ(DamageTaken(*atTheEdge), 2 * blow);
}

TEST_F(SkillPhasesTest, AnElementFallsNoNearerOnEitherAxisThanItsTemplateSays) {
  // With 60 drops each count must lie strictly between 12 and 48. A fair roll gives 30 on average
  // with a deviation of about 4, so chance hardly ever fails the test.
  constexpr int kDrops = 60;
  const auto& config = TemplateOf<SkillConfig_ElementMastery>("WeaponStaff");
  int left = 0;
  int below = 0;
  for (int i = 0; i < kDrops; ++i) {
    const SkillExecutionPtr execution = Begin("WeaponStaff");
    while (!execution->mIsFinish) execution->BattleUpdate(0.1f);
  }
  const auto items = Effects(EffectUnitType::ITEM);
  ASSERT_EQ(items.size(), size_t{kDrops});
  for (const auto& item : items) {
    const Vec2 at = item->Pos();
    // The range holds for each axis by itself and not for the distance, so an item straight above
    // the hero would be wrong. The 0.001 absorbs rounding.
    for (const float offset : {at.x, at.y}) {
      EXPECT_GE(std::abs(offset), config.mCreateMinRange - 0.001f) << at.x << ", " << at.y;
      EXPECT_LE(std::abs(offset), config.mCreateMaxRange + 0.001f) << at.x << ", " << at.y;
    }
    left += at.x < 0;
    below += at.y < 0;
  }
  // Either side is as likely as the other.
  EXPECT_GT(left, kDrops / 5);
  EXPECT_LT(left, kDrops * 4 / 5);
  EXPECT_GT(below, kDrops / 5);
  EXPECT_LT(below, kDrops * 4 / 5);
}

}  // namespace
