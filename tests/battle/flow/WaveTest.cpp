/*
 * Runs enemy waves at two levels. The first tests feed a JSON script and a list of enemy names
 * straight into a wave and step it by hand, so that spawn times and places can be checked exactly.
 * The FightTest cases enter whole fights and sweep through them, checking what the passage of
 * waves does to coins, difficulty, saved progress, the tower's shop and battlefield effects.
 */
#include <nlohmann/json.hpp>

#include "battle/flow/BattleWaveData.h"
#include "battle/flow/BattlefieldEffectData.h"
#include "battle/views/BattleBaseObjectUnit.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "tests/support/FightTest.h"
#include "util/Utils.h"

namespace {

class WaveScriptTest : public BattleTest {
 protected:
  // An EnemyId in a script counts from 1 into this list of names, so 2 is gou1 and 3 names nobody.
  static BattleWaveData Started(const char* script) {
    BattleWaveData wave(nlohmann::json::parse(script), "pu101;gou1");
    wave.WaveStart();
    return wave;
  }
  static const std::vector<BattleUnitPtr>& Enemies() {
    return Battle().GetAppointCampUnitList(BattleObjectCampType::ENEMY);
  }
};

// A speed of 30 is a count per minute, one enemy every 2 seconds. Over 10 seconds that makes 5,
// and with the one at the start 6. Numbers may come quoted or bare.
constexpr const char* kStream = R"({"MaxDurationTime": "4", "ExecuteList": [
  {"ExecuteType": "RandomEnemy", "ExecuteStartTime": 1, "EnemyCreateSpeed": 30, "ExecuteDurationTime": 10,
   "EnemyCreatePosStandard": "Player", "EnemyCreatePosType": "Random", "EnemyCreatePosRange": 1,
   "EnemyList": [{"EnemyId": "2", "Weight": 1}]}]})";

TEST_F(WaveScriptTest, AStreamKeepsItsPaceAroundTheHeroAndOutlastsTheTimeLimit) {
  Hero().SetPosWithOutZ({3, -4});
  BattleWaveData wave = Started(kStream);
  EXPECT_EQ(wave.GetAllEnemyNum(), 6);

  std::vector<float> spawnTimes;
  while (!wave.IsAllExecuteFinish()) {
    // Quarter seconds add up exactly in a float, so the times below can be compared without a
    // tolerance.
    wave.BattleUpdate(0.25f);
    // This adds at most one time per step, so two enemies in one step would show as an extra time
    // in the next.
    if (Enemies().size() > spawnTimes.size()) spawnTimes.push_back(wave.mWaveTimer);
    EXPECT_EQ(wave.IsReachMaxDurationTime(), wave.mWaveTimer >= 4);
  }
  // The step that reaches 1 already counts towards the pace, so 2 seconds are up at 2.75. The
  // sixth enemy would be due at 10.75, when by the same count the 10 seconds have run out too.
  // Spawning goes on past the limit of 4.
  EXPECT_THAT(spawnTimes, testing::ElementsAre(1, 2.75, 4.75, 6.75, 8.75));
  for (const BattleUnitPtr& enemy : Enemies()) {
    EXPECT_EQ(enemy->mUnitId, "gou1");
    EXPECT_TRUE((Rect{{2, -5}, {4, -3}}.Contains(enemy->Pos())));
  }
}

TEST_F(WaveScriptTest, ALongStepSpawnsOnlyOne) {
  // The step covers the start at 1 and two further intervals, yet the missed spawns are not made
  // up.
  Started(kStream).BattleUpdate(5);
  EXPECT_EQ(Enemies().size(), 1);
}

TEST_F(WaveScriptTest, ABossComesOnlyWhenCalledAndInsideTheField) {
  BattleWaveData wave = Started(R"({"WaveTypeId": "Boss", "ExecuteList": [{"ExecuteType": "AppointEnemy",
    "EnemyCreatePosX": 99, "EnemyCreatePosY": "-2", "EnemyList": [{"EnemyId": 1, "Weight": 0}]}]})");
  wave.BattleUpdate(10);
  EXPECT_TRUE(Enemies().empty());
  ASSERT_TRUE(wave.CreateBoss());
  // An X of 99 is pulled back to the field's edge, while the Y, which lies inside, is kept.
  EXPECT_THAT(Enemies().at(0)->Pos(), IsAt(Battle().mScene->GetBattleRightBoundary(), -2));
}

TEST_F(WaveScriptTest, BrokenEntriesAreLoggedAndDoNotHoldTheWaveUp) {
  Allow("asks for enemy 3");
  Allow("has no pace");
  BattleWaveData wave = Started(R"({"ExecuteList": [
    {"ExecuteType": "AppointEnemy", "EnemyList": [{"EnemyId": 3, "Weight": 1}]},
    {"ExecuteType": "RandomEnemy", "ExecuteDurationTime": 9, "EnemyList": [{"EnemyId": 1, "Weight": 1}]}]})");
  // One short step has to finish both entries, even the one with a duration of 9, or the wave
  // would wait for enemies that cannot come.
  wave.BattleUpdate(0.1f);
  EXPECT_TRUE(wave.IsAllExecuteFinish());
  EXPECT_TRUE(Enemies().empty());
  EXPECT_EQ(CountLogged("asks for enemy 3") + CountLogged("has no pace"), 2);
}

TEST_F(FightTest, EachWavePaysRaisesTheDifficultyAndIsSaved) {
  Fight(3);
  const int coins = Battle().mTreasureMoney;
  SweepToWave(3);

  const Static_Chapter_t& chapter = Battle().Chapter();
  const auto pay = Utils::ParseList<int>(chapter.WaveTreasureCoinsNum);
  const auto factors = Utils::ParseList<float>(chapter.EnemyWavesHPkPower);
  // The coins were read with the fight already begun, so only the entries at 1 and 2 are in the
  // difference, whereas the difficulty multiplies all three factors.
  EXPECT_EQ(Battle().mTreasureMoney, coins + pay[1] + pay[2]);
  EXPECT_FLOAT_EQ(Battle().GetCurDifficultyHpCoefficient(),
                  chapter.EnemyInitialHPkPower * factors[0] * factors[1] * factors[2]);
  // The saved indices count from zero, so wave 3 is stored as 2.
  EXPECT_EQ(User().mBattleData.waveIndex, 2);
  EXPECT_EQ(User().mChapterMonsterWaveIndex, 2);
}

TEST_F(FightTest, AWaveDoesNotEndUnderTheDrawingFinger) {
  Fight(1);
  // From here nothing but the line can hold the wave back: all has been spawned and nobody is left
  // alive.
  SweepUntil(
      [] { return Battle().GetCurWaveData()->IsAllExecuteFinish() && Battle().GetNotDeadBattleEnemyNum() == 0; });
  Battle().StartDrawLine();
  // Even if slowed to the drawing's 0.1, this comes to 4 seconds, well over the 1.6 that suffice
  // once the line is cancelled.
  Wait(40);
  EXPECT_EQ(Battle().mCurWave, 1);
  Battle().CancelLineAttack();
  Wait(1.6f);
  EXPECT_EQ(Battle().mCurWave, 2);
}

TEST_F(FightTest, OneBossCanFollowAnotherAndMissingWavesAreLeftOut) {
  Allow("has no row or no script");
  StaticChapterWave::Load(
      "编号,脚本,敌人,备注\nId,WaveMod,Enemys,Remarks\nstring,string,string,string\n"
      "1_1,Boss,boss1,\n1_2,NoSuchScript,gou1,\n1_3,Boss,boss2,\n");
  Fight(1);
  // The row with the unknown script takes no number, so 1_3 becomes wave 2.
  EXPECT_EQ(Battle().mMaxWave, 2);
  SweepUntil([] { return Battle().mIsGameFinish; });
  EXPECT_EQ(Battle().mBossData->mUnitId, "boss2");
  EXPECT_TRUE(Battle().mBossData->mIsDead);
}

TEST_F(FightTest, AClimbStartsAtItsStageGoesOnPastABossAndRecordsTheTopFloor) {
  Run("reach 20");
  // With 210 floors recorded, the climb begins on 211.
  User().mClimbTowerWaveIndex = 210;
  EnterFight(*this, 1022);
  const int coins = Battle().mTreasureMoney;
  AwaitWave(211);
  EXPECT_EQ(Battle().mTreasureMoney, coins);
  EXPECT_FALSE(User().mBattleData.mIsFighting);

  // The hero must outlive the whole sweep, or the game would finish before the top floor.
  Hero().mIsInvincible = true;
  SweepToWave(221);
  EXPECT_EQ(User().mClimbTowerWaveIndex, 220);
  SweepUntil([] { return Battle().mIsGameFinish; });
  Await(Constant::GameOverDialog);
  EXPECT_EQ(User().mClimbTowerWaveIndex, 230);
  Run("expect text 230\npress EndLessCloseBtn\nuntil scene MainScene");
}

TEST_F(FightTest, TheTowersShopGoesByTheFloorWithinItsStage) {
  Run("reach 20");
  User().mClimbTowerWaveIndex = 20;
  EnterFight(*this, 1003);
  // The offer follows mCurWave, so setting the field visits the floors without fighting them.
  for (Battle().mCurWave = 0; Battle().mCurWave <= Battle().mMaxWave; ++Battle().mCurWave) {
    ASSERT_FALSE(Battle().GetRefreshTreasureList().empty()) << "on floor " << Battle().mCurWave;
  }

  // The table is cut down to the row for the fourth floor of a stage. Floors 24 and 34 both map to
  // it, while 23 is a third floor and finds no row, hence no offer.
  const int key = Battle().Chapter().TreasureQualityPattern * 1000 + 4;
  StaticTreasureQualityProbability::Load(
      fmt::format("labels\nTreasureId,QualityWeight1,QualityWeight2,QualityWeight3,QualityWeight4,QualityWeight5,"
                  "LevelWeight1,LevelWeight2,LevelWeight3,LevelWeight4,LevelWeight5,TreasureQualityPattern\ntypes\n"
                  "{},1,1,1,1,1,1,1,1,1,1,1\n",
                  key));
  for (const int floor : {23, 24, 34}) {
    Battle().mCurWave = floor;
    EXPECT_EQ(Battle().GetRefreshTreasureList().empty(), floor == 23) << floor;
  }
}

TEST_F(FightTest, ABattlefieldEffectChangesItsOwnCampAndTheTowersEnvironmentIsNone) {
  Run("reach 20");
  User().mClimbTowerEnvironmentIDs = {3};
  EnterFight(*this, 1001);
  // Creates a new enemy at each call, so that its HP reflects the effects in force at that moment.
  const auto freshHp = [] {
    return Battle()
        .CreateEnemyUnitByConfig({"gou1", {5, 5}})
        ->mBaseObjectData->AsFighter()
        ->Attribute(AttributeType::Hp);
  };
  const float plain = freshHp();
  // Environment 3 would have raised this by a fifth had the tower applied it.
  EXPECT_FLOAT_EQ(plain, StaticEnemy::GetEnemy("gou1")->HP * Battle().GetCurDifficultyHpCoefficient());

  // A fifth more HP for the enemies, and a fifth less for the hero.
  for (const char* id : {"3", "5"}) {
    Battle().mBattlefieldEffectDataList.emplace_back(std::make_shared<BattlefieldEffectData>())->Init(id);
  }
  // Had the hero's effect reached the enemies as well, the factor would fall below 1.2.
  EXPECT_FLOAT_EQ(freshHp(), plain * 1.2f);
}

}  // namespace
