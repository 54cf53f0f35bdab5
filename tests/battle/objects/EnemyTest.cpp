/*
 * Puts enemies from the game's tables against the hero and checks how they walk, choose skills,
 * strike and summon. Some tests let the enemy's own AI act over time, others ask it directly for
 * its choice or start a skill by id. The last one runs through the whole enemy table, so a new row
 * is tested without any change here.
 */
#include "battle/objects/BattleSkillData.h"
#include "data/tables/BattleTables.h"
#include "skills/executions/BattleSkillExecution.h"
#include "tests/support/BattleTest.h"

namespace {

using EnemyTest = BattleTest;

// Gives an empty name while no action runs. The cast is unchecked, so the current action has to be
// a skill execution.
std::string ActionOf(const BattleUnitObjectData& enemy) {
  if (!enemy.IsHaveExecuteAction()) return "";
  return static_cast<const BattleSkillExecution&>(*enemy.mCurAction).mSkillConfig->Name;
}

}  // namespace

TEST_F(EnemyTest, WalksUpWindsUpAndStrikesOncePerCoolDown) {
  const BattleUnitPtr dog = SpawnEnemy({-4, 0}, "gou1");
  Step(60);
  EXPECT_THAT(dog->Pos(), IsAt(-4 + dog->GetMoveSpeed(), 0));
  EXPECT_EQ(dog->mCurDirection, BattleObjectDirectionType::RIGHT);

  ASSERT_TRUE(WaitUntil([&] { return dog->IsHaveExecuteAction(); }));
  // The wind-up: 0.4 s into the action nothing has landed. One blow has by 1.9 s and a second by
  // 2.9 s, which shows the cool-down between them.
  Wait(0.4f);
  EXPECT_EQ(DamageTaken(Hero()), 0);
  const float blow = std::ceil(dog->Attribute(AttributeType::Attack));
  Wait(1.5f);
  EXPECT_EQ(DamageTaken(Hero()), blow);
  Wait(1);
  EXPECT_EQ(DamageTaken(Hero()), 2 * blow);
}

TEST_F(EnemyTest, StandsFrozenWhileStatic) {
  const BattleUnitPtr dog = SpawnEnemy({4, 0}, "gou1");
  dog->EnterStaticState();
  Wait(1);
  EXPECT_THAT(dog->Pos(), IsAt(4, 0));
}

TEST_F(EnemyTest, CastsTheHighestReadySkillThatReaches) {
  const BattleUnitPtr tiger = SpawnEnemy({0, 5}, "boss5");
  const std::vector<BattleSkillPtr>& skills = tiger->mBattleBaseAI->mAiSkillList;
  EXPECT_EQ(tiger->mBattleBaseAI->GetCanUseSkill(), nullptr);
  for (const BattleSkillPtr& skill : skills) {
    skill->mCooldownTime = 0;
    skill->mSkillUsePriority = 1;
  }
  // With equal priorities the earlier skill in the list wins.
  EXPECT_EQ(tiger->mBattleBaseAI->GetCanUseSkill(), skills[0].get());
  // Moving the body centre out to 10 puts the first skill out of reach, so the choice falls to the
  // second.
  tiger->mBodyCenterPos = {0, 10};
  EXPECT_EQ(tiger->mBattleBaseAI->GetCanUseSkill(), skills[1].get());
  skills[2]->mSkillUsePriority = 2;
  Step();
  EXPECT_EQ(ActionOf(*tiger), skills[2]->mSkillId);
  // Casting has made the skill unready again.
  EXPECT_FALSE(skills[2]->CanUse());
}

TEST_F(EnemyTest, ASummonerCallsHelpToItsSides) {
  const BattleUnitPtr fox = SpawnEnemy({0, 5}, "hu1");
  fox->StartSkillById("EnemySummonRats", {});
  ASSERT_TRUE(WaitUntil([] { return Battle().GetBattleEnemyNum() > 1; }, 2));
  const std::vector<BattleUnitPtr>& enemies = Battle().GetAppointCampUnitList(BattleObjectCampType::ENEMY);
  // The fox and two rats, the first of them 1.4 to the left and 0.6 below the fox.
  ASSERT_EQ(enemies.size(), 3u);
  EXPECT_EQ(enemies[1]->mUnitId, "shu1");
  EXPECT_THAT(enemies[1]->Pos(), IsAt(-1.4f, 4.4f));
}

TEST_F(EnemyTest, EveryShippedAttackHurtsAHeroWhoStandsStillOrCallsHelp) {
  for (const Static_Enemy_t& row : StaticEnemy::GetAllDatas()) {
    if (row.ID == BattleManager::kGuideEnemyId) continue;
    const BattleUnitPtr enemy = SpawnEnemy({}, row.ID);
    // Without its AI the enemy does nothing but the skill started below.
    enemy->mBattleBaseAI = nullptr;
    for (const BattleSkillPtr& skill : enemy->mBattleSkillDataList) {
      // Full Hp and a fresh position for each skill, since the previous one may have hurt the hero
      // or moved the enemy.
      Set(Hero(), AttributeType::Hp, kHp);
      enemy->SetPosWithOutZ({1.2f, -0.7f});
      enemy->StartSkillById(skill->mSkillId, {.MoveDir = 180, .TargetEnemy = Battle().mPlayerData});
      EXPECT_TRUE(WaitUntil([] { return DamageTaken(Hero()) > 0 || Battle().GetBattleEnemyNum() > 1; }, 4))
          << row.ID << " " << skill->mSkillId;
      // Leftover bullets and helpers would count as a success of the next skill. The loop walks
      // the battle's own list, so End() must not take entries out of it; the Step afterwards lets
      // them go.
      for (const BattleObjectPtr& object : Battle().mBattleObjectList) {
        if (object != enemy && object != Battle().mPlayerData) object->End();
      }
      Step();
    }
    enemy->End();
    Step();
  }
}
