/*
 * Drives the battle manager and checks the state it leaves behind: the time scale, the enemy
 * registry, the safe point, the object pool and the guide tasks. The tests reach one battle, user
 * and config through shared accessors, so the order of calls matters: a unit killed or a
 * probability set early shapes the answers that follow.
 */
#include "battle/flow/BattleConfigData.h"
#include "battle/scene/BattleScene.h"
#include "data/tables/GuideTables.h"
#include "tests/support/BattleTest.h"

namespace {

using BattleManagerTest = BattleTest;
using testing::ElementsAre;

TEST_F(BattleManagerTest, APauseRestoresTheScaleThatItFoundExactlyOnce) {
  Battle().OpenAutoFight();
  Battle().Pause();
  // If this second call stored the current scale, it would store 0, and Resume would bring back 0
  // instead of auto fight's 1.2.
  Battle().Pause();
  EXPECT_EQ(Battle().TimeScale(), 0);
  Battle().Resume();
  EXPECT_FLOAT_EQ(Battle().TimeScale(), 1.2f);
  Battle().CloseAutoFight();

  // A pause ends a drawing, and its slow motion with it.
  Battle().StartDrawLine();
  EXPECT_FLOAT_EQ(Battle().TimeScale(), 0.1f);
  Battle().Pause();
  EXPECT_EQ(Battle().mBattleState, BattleState::COMMON);
  EXPECT_EQ(Battle().TimeScale(), 0);
  Battle().Resume();
  EXPECT_EQ(Battle().TimeScale(), 1);

  // One check at the end covers two rules: ending bullet time under a pause must not start the
  // clock, and a Pause after WaitResume cancels the resume that was waiting.
  Battle().Pause();
  Battle().EndBulletTime();
  Battle().WaitResume();
  Battle().Pause();
  Battle().ResumeIfWaiting();
  EXPECT_EQ(Battle().TimeScale(), 0);
}

TEST_F(BattleManagerTest, QueriesSeeOnlyWhoCanBeAttackedAndTheFallenLeaveTheRegistry) {
  const BattleUnitPtr far = SpawnEnemy({0, 5});
  const BattleUnitPtr near = SpawnEnemy({2, 0});
  const BattleUnitPtr twin = SpawnEnemy({-2, 0});
  const BattleUnitPtr fallen = SpawnEnemy({1, 0});
  // At distance 1 it would head every list below if the queries still counted the dead.
  Kill(*fallen);

  constexpr auto kEnemy = BattleObjectCampType::ENEMY;
  // The twin is just as close, at 2, so a tie goes to the one spawned first.
  EXPECT_EQ(Battle().GetOnePlayerNearestEnemy(), near);
  EXPECT_THAT(Battle().GetSomePlayerNearestEnemy(9), ElementsAre(near, twin, far));
  EXPECT_THAT(Battle().GetCanAttackBattleEnemyListInRange(5, kEnemy), ElementsAre(near, twin));
  // The order here is that of spawning, not of distance: far, at 5, comes before twin, at 2.
  EXPECT_THAT(Battle().GetCanAttackBattleEnemyListInRangeWithoutTarget({}, 9, {near->mUniqueKey}, kEnemy), ElementsAre(far, twin));
  // The fallen one still counts until its removal, which the wait below covers.
  EXPECT_EQ(Battle().GetBattleEnemyNum(), 4);
  Wait(1.5f);
  EXPECT_EQ(Battle().GetBattleEnemyNum(), 3);
  EXPECT_LT(near->mPos.z, far->mPos.z);
}

TEST_F(BattleManagerTest, TheSafePointLiesAwayFromTheEnemyAndInsideTheField) {
  SpawnEnemy({-1, 0});
  BattleConfigData::Instance->mAutoFightSafePosProbability = 1;
  EXPECT_THAT(Battle().GetSafePos({0, 0}, 3), IsAt(3, 0));
  EXPECT_TRUE(Battle().IsInBoundary(Battle().GetSafePos({6.5f, 9.5f}, 3)));

  // With no chance of the full distance, the point keeps its direction but stops short of 3.
  BattleConfigData::Instance->mAutoFightSafePosProbability = 0;
  const Vec2 onTheWay = Battle().GetSafePos({0, 0}, 3);
  EXPECT_NEAR(onTheWay.y, 0, 0.01f);
  EXPECT_THAT(onTheWay.x, testing::AllOf(testing::Gt(0), testing::Lt(2.9f)));
}

TEST_F(BattleManagerTest, ThePoolReusesWhatWasGivenBackButNeverHandsOneOutTwice) {
  const auto take = [] { return Battle().mScene->GetObjectByKeyInPool("Battle/Effect/Flash", nullptr); };
  ObjectPoolData* first = take();
  EXPECT_NE(take(), first);
  first->Destory();
  // Had this put the object into the pool a second time, both takes below would return it.
  first->Destory();
  EXPECT_FALSE(first->mObject->IsActive());
  EXPECT_EQ(take(), first);
  EXPECT_TRUE(first->mObject->IsActive());
  EXPECT_NE(take(), first);
}

TEST_F(BattleManagerTest, AGuideTaskCountsItsOwnKindAndHandsOverToTheNext) {
  const Static_GuideTask_t& task = *StaticGuideTask::GetGuideTask("1");
  const auto type = static_cast<GuideTaskType>(task.TaskType);
  Battle().UpdateGuideTaskProccess(GuideTaskType::NONE, task.CompleteNumber, false);
  // One short of completion, so the single count below tips it over.
  Battle().UpdateGuideTaskProccess(type, task.CompleteNumber - 1, true);
  EXPECT_EQ(User().mCurGuideTaskId, 1);

  Battle().UpdateGuideTaskProccess(type, 1, false);
  EXPECT_EQ(std::to_string(User().mCurGuideTaskId), task.NextTaskId);
  EXPECT_EQ(Battle().mCurGuideTaskValue, 0);
  Run("until text 完成任务");
}

}  // namespace
