/*
 * Pins down what operations on the player's state give: affix rolls, chapter clears, advert boxes,
 * task rewards, loot and the attribute table. The player tests act on the shared User() and
 * overwrite or reload static table rows, so that rewards and weights are known in advance. Loot is
 * rolled through RunningManager, which also records it in the player's state. The attribute tests
 * need no player and work on a local table.
 */
#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/TaskTables.h"
#include "model/state/AttributeComponent.h"
#include "tests/support/PlayerTest.h"

namespace {

using Constant::Gold_ID;
using OperationsTest = PlayerTest;

TEST_F(OperationsTest, AffixesFollowTheQualityAndNeverShareAGroup) {
  // Affixes are rolled, so each of the six qualities gets 20 pieces. Quality 1 has no affix, 2 has
  // one, and 5 and 6 both stop at four.
  for (int round = 0; round < 120; ++round) {
    const int quality = 1 + round % 6;
    const AffixList& affixes = User().mEquipmentInfos.at(User().AddEquipment("JIAN201", quality, 1))->attachedAttributes;
    ASSERT_EQ(Count(affixes), std::min(quality - 1, 4));
    std::set<int> groups;
    for (const BasicsAttributeInfo& affix : affixes) {
      const int group = StaticBasicsAttribute::GetBasics(affix.ID)->MutexGroup;
      // Group 0 means no exclusion, so it may repeat; insert reports false when another group
      // comes up twice.
      EXPECT_TRUE(group == 0 || groups.insert(group).second);
    }
  }
  EXPECT_EQ(User().AddEquipment("JIAN201", 99, 1), 0);

  Allow("too few affixes");
  // Without the affix table a piece is still created, only bare. This comes last because the rolls
  // above need the table.
  StaticBasicsAttribute::DeInit();
  EXPECT_TRUE(User().mEquipmentInfos.at(User().AddEquipment("JIAN201", 6, 1))->attachedAttributes.empty());
}

TEST_F(OperationsTest, ClearingTheMainChapterPaysOnceAndKeepsItsGoldApart) {
  auto& chapter = const_cast<Static_Chapter_t&>(*StaticChapter::GetChapter(1));
  // The award is gold as well, so only the one-time mark can keep it from merging with the
  // ordinary gold drops.
  chapter.FirstClearAwardProp = Gold_ID;
  chapter.FirstClearAwardCount = "900";
  User().AddChapterDrop(MakeGoods(GoodsType::Props, Gold_ID, 5));
  User().UpdateGameLevel(1, chapter.MaxWaves);
  // The repeated clear must add neither a second 900 nor a second set of reward boxes.
  User().UpdateGameLevel(1, chapter.MaxWaves);
  User().AddChapterDrop(MakeGoods(GoodsType::Props, Gold_ID, 7));

  EXPECT_EQ(User().LevelWave(), 2000);
  EXPECT_EQ(User().mChapterRewardBoxs.size(), StaticChapterAward::GetChapterRewards(1).size());
  const GoodsList& loot = User().mFightChapterDropInfos;
  ASSERT_EQ(loot.size(), 2u);
  // The 5 from before the clear and the 7 from after it share one entry, although the award was
  // added in between.
  EXPECT_TRUE(loot[0]->count == 12 && !loot[0]->isOnlyOneTimes);
  EXPECT_TRUE(loot[1]->count == 900 && loot[1]->isOnlyOneTimes);
}

TEST_F(OperationsTest, ATowerWaveDoesNotCarryOverIntoAChapter) {
  User().EntreChapterLevel(1001);
  User().UpdateFightChapterMonstoerWave(30);
  User().ExistClimbTower();
  User().EntreChapterLevel(1);
  // The 30 set in 1001 must be gone: LevelWave reads 1000, the start of chapter 1.
  EXPECT_EQ(User().mFightChapterMonsterWaveIndex, 0);
  EXPECT_EQ(User().LevelWave(), 1000);
}

TEST_F(OperationsTest, TheAdvertBoxHoldsGoldFragmentsAndTheWeakestSlotInTurn) {
  // Level 0 makes the weapon slot the weakest, which decides the position expected of the third
  // box.
  User().mEquipmentInfos.at(User().mEquipmentSlotInfos.at(EquipmentType::Weapon)->equipmentUID)->level = 0;
  GoodsList boxes;
  for (int i = 0; i < 4; ++i) {
    // The offer is kept before it is received, because the refresh puts the next one in its place.
    // Four rounds show the three kinds and the return to gold.
    boxes.push_back(User().mAdsGoodsInfos.at(0));
    User().ReceiveAdsBox();
    User().mAdsBoxDownTime = 0;
    User().RefreshAdsBoxStatus();
  }
  EXPECT_EQ(boxes[0]->ID, Gold_ID);
  EXPECT_EQ(StaticProp::GetProps(boxes[1]->ID)->Type, static_cast<int>(PropType::RoleFragment));
  EXPECT_EQ(StaticEquip::GetEquip(boxes[2]->ID)->Position, static_cast<int>(EquipmentType::Weapon));
  EXPECT_GE(boxes[2]->quality, 5);
  EXPECT_EQ(boxes[3]->ID, Gold_ID);
}

TEST_F(OperationsTest, TasksPayWhenTheirGoalIsCrossed) {
  StaticTask::Load(R"(-
ID,TaskKind,TaskGroup,TaskType,FinishCondition,CompleteNumber,Des,GoodsType,RewardIDs,RewardCount
string,int,int,int,int,int,string,string,string,string
pass,5,-1,801,-1,5,fish,1,BattlePassExe,20
main1,4,-1,801,7,2,fish,1,Gold,1
main2,4,-1,301,0,1,pass,1,Gold,1
)");
  // Progress runs 3, 6, 9 against a goal of 5, so the 20 is paid on the second call and not again
  // on the third.
  for (const int64_t expected : {0, 20, 20}) {
    User().UpdateBattlePassDailyTask(TaskType::FishOnce, 3);
    EXPECT_EQ(User().mBattlePassDailyExp, expected);
  }

  // main1 wants condition 7 twice. The 5 reported for condition 8 must not count, or the quest
  // would be complete before its second matching call.
  User().CheckGuideTaskByTimes(TaskType::FishOnce, 8, 5);
  User().CheckGuideTaskByTimes(TaskType::FishOnce, 7, 1);
  EXPECT_EQ(User().mGuideTaskStatus, TaskStatus::Pending);
  User().CheckGuideTaskByTimes(TaskType::FishOnce, 7, 1);
  EXPECT_EQ(User().mGuideTaskStatus, TaskStatus::Completed);

  // The next quest asks for progress that the player already has.
  User().ReceiveGuideTaskReward();
  EXPECT_EQ(User().mGuideTaskID, 2);
  EXPECT_EQ(User().mGuideTaskStatus, TaskStatus::Completed);
}

TEST_F(OperationsTest, LootRollsAreRoundedUpAndOnlyChaptersDropAny) {
  auto& chapter = const_cast<Static_Chapter_t&>(*StaticChapter::GetChapter(1));
  chapter.BossRewardCount = 2.3f;
  // A zero weight rules out the first kind, so the rolls cannot vary between kinds; 2.3 rounds up
  // to 3 drops.
  chapter.GoldAndfEquipWeight = "0;1";
  RunningManager& run = *RunningManager::Instance;
  run.CurFightChapterID = 1;
  run.CurChapterLevelType = ChapterLevelType::Level;
  const GoodsList drops = run.GetChapterRewardByDrop(EnemyBaseType::Boss, 1);
  EXPECT_EQ(drops.size(), 3u);
  // The lists hold pointers, so equality means that the player's record has the very objects
  // returned, not copies.
  EXPECT_EQ(User().mFightChapterDropInfos, drops);

  run.CurChapterLevelType = ChapterLevelType::ClimbTower;
  EXPECT_TRUE(run.GetChapterRewardByDrop(EnemyBaseType::Boss, 1).empty());
}

TEST(AttributeComponentTest, AFreshTableHoldsEveryKindOnceAtTen) {
  using enum AttributeType;
  AttributeComponent table;
  table.Init();
  ASSERT_EQ(table.mAttributeList.size(), 206u);
  EXPECT_TRUE(std::ranges::is_sorted(table.mAttributeList, std::less<>(), &AttributeData::mType));
  // In a sorted list equal kinds would be neighbours, so finding no equal pair proves that each
  // kind occurs once.
  EXPECT_EQ(std::ranges::adjacent_find(table.mAttributeList, {}, &AttributeData::mType), table.mAttributeList.end());
  for (const int kind : {101, 201, 501, 616, 1014, 4019, 5344, 9006}) {
    EXPECT_EQ(table.GetAbilityByType(static_cast<AttributeType>(kind)), 10) << kind;
  }

  // The kind-only setters take no part code; the tens digit of a part code is not read.
  table.SetBaseAbilityByType(MaxHpBase, 5);
  table.ChangePercentAbilityByType(MaxHpPct, 5);
  EXPECT_EQ(table.GetAbilityByType(MaxHp), 10);
  // The percent part is a factor that starts at 1: adding 0.5 makes it 1.5, and 10 becomes 15.
  table.ChangeAbilityByType(MaxHpPct, 0.5f);
  EXPECT_EQ(table.GetAbilityByType(MaxHp), 15);
  EXPECT_EQ(table.GetAbilityByType(MaxHpPct), 1.5f);
  EXPECT_EQ(table.GetAbilityByType(static_cast<AttributeType>(20111)), 10);
}

TEST(AttributeComponentTest, CodesAddressKindsAndPartsAlsoInAnOlderTable) {
  using enum AttributeType;
  AttributeComponent table;
  table.Init();
  // Dropping the first entry, kind 101, shifts every later one, so a lookup by fixed position
  // would hit the wrong kind.
  table.mAttributeList.erase(table.mAttributeList.begin());
  table.SetAbilityByType(MaxHp, 100);
  table.ChangeAbilityByType(MaxHpAdd, 20);
  table.ChangeAbilityByType(MaxHpPct, 0.5f);
  table.ChangeAbilityByType(MaxHpFinalAdd, 20);
  table.ChangeAbilityByType(MaxHpFinalPct, 1);
  table.ChangeBaseAbilityByType(MaxHpBase, 1000);
  table.ChangeAbilityByType(static_cast<AttributeType>(20106), 1000);
  // (100 + 20) * 1.5 + 20 is 200, and the final factor of 1 + 1 doubles it. Neither 1000 counts:
  // one went to a kind-only setter with a part code, the other to part 6, which does not exist.
  EXPECT_EQ(table.GetAbilityByType(MaxHp), 400);
  EXPECT_EQ(table.GetAbilityByType(MaxHpPct), 1.5f);
  // The erased kind, its part code, a negative code, an absent kind and a part 0 all read as 0,
  // not as the starting 10.
  for (const int missing : {101, 10101, -5, 10000, 20100}) {
    EXPECT_EQ(table.GetAbilityByType(static_cast<AttributeType>(missing)), 0) << missing;
  }
}

}  // namespace
