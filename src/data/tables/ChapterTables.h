#pragma once

#include "data/Enums.h"
#include "data/tables/AttributeChange.h"
#include "data/tables/StaticTable.h"

/// A campaign chapter (ids up to 1000, 0 being the tutorial) or a tower stage (from 1001).
struct Static_Chapter_t : TableRow {
  COLUMN(int, Id);
  COLUMN(std::string, Name);   ///< Number, point, name.
  COLUMN(std::string, Waves);  ///< `ChapterWave` ids.
  COLUMN(int, MaxWaves);
  COLUMN(std::string, WaveUpTime);
  COLUMN(float, InitialDifficulty);
  COLUMN(std::string, WaveUpDifficulty);
  COLUMN(float, EnemyInitialAtkPower);
  COLUMN(std::string, EnemyWavesAtkPower);  ///< Per-wave factors, multiplied up from the initial value.
  COLUMN(float, EnemyInitialHPkPower);
  COLUMN(std::string, EnemyWavesHPkPower);
  COLUMN(int64_t, TargetAttributeScore);  ///< Recommended fight power.
  COLUMN(float, EnemyInitialSpeedPower);
  COLUMN(std::string, EnemyWavesSpeedPower);
  COLUMN(float, EnemyInitialCDPower);
  COLUMN(std::string, EnemyWavesCDPower);
  COLUMN(float, EnemyInitialCreateSpeedPower);
  COLUMN(std::string, EnemyWavesCreateSpeedPower);
  COLUMN(std::string, BossIcon);
  COLUMN(std::string, BackgroundIcon);
  COLUMN(std::string, MapBackground);
  COLUMN(int, BoxEquipLevel);  ///< Level of the equipment that boxes and the shop give meanwhile.
  COLUMN(int, RoleFragment);
  COLUMN(std::string, ChapterTarget);  ///< The waves at which the idle rate steps up.
  COLUMN(std::string, TimeGold);       ///< Per hour, one per step.
  COLUMN(std::string, TimeDrawing);    ///< Per hour, one per step.
  COLUMN(int, TicketConsume);          ///< Stamina.
  COLUMN(std::string, UnlockSystem);
  COLUMN(std::string, UnlockChapter);
  COLUMN(float, MonsterExpProbability);
  COLUMN(int, MonsterGoldNum);
  COLUMN(float, MonsterGoldProbability);
  COLUMN(float, AverageWaveRewardCount);  ///< Kills per loot roll.
  COLUMN(float, BossRewardCount);
  COLUMN(float, EliteRewardCount);
  COLUMN(std::string, GoldAndfEquipWeight);  ///< Weights of a loot roll: a prop, equipment.
  COLUMN(std::string, EquipDropLevel);
  COLUMN(std::string, EquipDropLevelWeight);
  COLUMN(std::string, EquipDropQualityWeight);
  COLUMN(std::string, PropDropIDs);
  COLUMN(std::string, PropDropWeight);
  COLUMN(std::string, FirstClearAwardProp);
  COLUMN(std::string, FirstClearAwardCount);
  COLUMN(int, ChapterType);            ///< A `ChapterLevelType`.
  COLUMN(std::string, StageStartEnd);  ///< First and last floor of a tower stage.
  COLUMN(std::string, StartBuffAttributeType);
  COLUMN(std::string, StartBuffAttributeValue);
  COLUMN(std::string, StartBuffAttributeDescribe);
  COLUMN(std::string, SurpriseEvents);
  COLUMN(std::string, SurpriseWave);  ///< The first wave at which each surprise may appear.
  COLUMN(int, TreasureQualityPattern);
  COLUMN(std::string, UnlockDescribe);
  COLUMN(std::string, GetAttribute);          ///< A `BasicsAttribute` id that heroes keep once the chapter is passed.
  COLUMN(std::string, WaveTreasureCoinsNum);  ///< Battle coins paid at the start of each wave.
  TABLE_KEY("Chapter", Id)
};

class StaticChapter : public StaticTable<Static_Chapter_t, int> {
 public:
  using StaticTable::GetAllDatas;

  static constexpr int kMaxCampaignID = 1000;

  /// Ids past the end are clamped. A gap gives null in the campaign, and the table's first row in the tower.
  static const Row* GetChapter(int chapterID);
  static std::vector<const Row*> GetAllDatas(ChapterLevelType type);
  static std::vector<const Row*> GetAllEndless() { return GetAllDatas(ChapterLevelType::ClimbTower); }
  static std::vector<const Row*> EndLessData() { return GetAllEndless(); }
  static int GetLastChapterID();
  static int GetLastChapterClimbID();
  /// The idle-income step reached at a wave.
  static int GetChapterRewardIndex(int chapterID, int waveIndex);
  /// The stage to be played after that many floors.
  static int GetClimbTowerIDByWaveIndex(int waveIndex);
  /// The floors that lie below a stage.
  static int GetWaveIndxByClimbTowerID(int chapterID);
  /// The attribute entries earned by the chapters before this one.
  static std::vector<std::string> GetAllSkillSlots(int chapter);
  static int GetUnlockLevelByModel(UIName uiName);
};

/// A wave: a script and the enemies that fill its places.
struct Static_ChapterWave_t : TableRow {
  COLUMN(std::string, Id);
  COLUMN(std::string, WaveMod);  ///< The script "StreamingAssets/<WaveMod>.json".
  COLUMN(std::string, Enemys);   ///< `Enemy` ids, which the script numbers from 1.
  COLUMN(std::string, Remarks);
  TABLE_KEY("ChapterWave", Id)
};

class StaticChapterWave : public StaticTable<Static_ChapterWave_t, std::string> {
 public:
  static const Row* GetChapterWave(const std::string& id) { return Find(id); }
};

/// A progress box of a chapter or a reward of the tower.
struct Static_ChapterAward_t : TableRow {
  COLUMN(int, Id);
  COLUMN(int, ChapterType);  ///< 0 chapter box, 1 tower reward.
  COLUMN(int, Chapter);
  COLUMN(int, Wave);
  COLUMN(std::string, ChapterTargetRewardType);
  COLUMN(std::string, ChapterTargetRewardID);
  COLUMN(std::string, ChapterTargetRewardValue);
  COLUMN(std::string, PromptRewardType);
  COLUMN(std::string, PromptReward);  ///< Previewed on the chapter map.
  TABLE_KEY("ChapterAward", Id)
};

class StaticChapterAward : public StaticTable<Static_ChapterAward_t, int> {
 public:
  static constexpr int kChapterBox = 0;
  static constexpr int kTowerReward = 1;

  /// The waves at which a chapter has boxes.
  static std::vector<int> GetChapterRewards(int chapterId);
  static const Row* GetReward(int chapterId, int waveIndex);
  static const Row* GetClimbTowerReward(int clmibTowerID) { return Find(clmibTowerID); }
  static std::vector<const Row*> GetEndlessData();
  static std::vector<const Row*> EndlessData() { return GetEndlessData(); }
  /// The last tower reward reached; 0 if none.
  static int GetEndlessMaxRewardId(int chapterId, int wave);
  /// How many tower rewards are reached.
  static int GetEndlessMaxRewardInNumber(int chapterId, int wave);
  /// The first tower reward not yet reached; -1 if all are.
  static int GetNextEndlessGetRewardID(int endlessId, int wave);
};

/// A treasure that a run can buy.
struct Static_ChapterTreasure_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, Name);
  COLUMN(std::string, Describe);
  COLUMN(int, Quality);
  COLUMN(int, Type);               ///< 0 for a plain treasure, else the label it has in the shop.
  COLUMN(int, Price);              ///< Battle coins.
  COLUMN(int, DecomposeTreeCoin);  ///< Given in place of a treasure that is already owned.
  COLUMN(int, Weight);
  COLUMN(std::string, Icon);
  COLUMN(std::string, Skill);  ///< "0" for none.
  COLUMN(int, MaxLevel);
  COLUMN(int, IsUse);  ///< 1: in play.
  COLUMN(int, ExclusiveWeapon);
  COLUMN(int, InitialUnlock);
  COLUMN(int, FishingTreeLevelUnlock);
  COLUMN(int, TreeLevelGet);
  COLUMN(std::string, UnlockDescribe);
  COLUMN(std::string, AttributeTypeLv1);
  COLUMN(std::string, AttributeUpLv1);
  COLUMN(std::string, Lv1Des);
  COLUMN(std::string, AttributeTypeLv2);
  COLUMN(std::string, AttributeUpLv2);
  COLUMN(std::string, Lv2Des);
  COLUMN(std::string, AttributeTypeLv3);
  COLUMN(std::string, AttributeUpLv3);
  COLUMN(std::string, Lv3Des);
  COLUMN(std::string, AttributeTypeLv4);
  COLUMN(std::string, AttributeUpLv4);
  COLUMN(std::string, Lv4Des);
  COLUMN(std::string, AttributeTypeLv5);
  COLUMN(std::string, AttributeUpLv5);
  COLUMN(std::string, Lv5Des);
  COLUMN(int, RecommendWeight);
  COLUMN(std::string, SynthesisTreasure);
  TABLE_KEY("ChapterTreasure", ID)

  /// The three cells of a level; a level outside 1 to 5 reads as the nearest one.
  LevelCells AtLevel(int level) const;
};

class StaticChapterTreasure : public StaticTable<Static_ChapterTreasure_t, std::string> {
 public:
  static const Row* GetChapterTreasure(const std::string& id) { return Find(id); }
  static std::vector<std::string> GetStartUnlockedTreasures();
  /// The id of any treasure in play of that quality; empty if there is none.
  static std::string GetRandomTreasureByQuality(int quality);
};

/// The experience needed to leave a level within a run.
struct Static_ChapterLevelExp_t : TableRow {
  COLUMN(int, Level);
  COLUMN(int, Exp);
  TABLE_KEY("ChapterLevelExp", Level)
};

class StaticChapterLevelExp : public StaticTable<Static_ChapterLevelExp_t, int> {
 public:
  /// 0 for a level without a row.
  static int GetChapterLevelExp(int level);
};

/// A surprise offer that an elite may drop.
struct Static_ChapterMysticalTreasure_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, Name);
  COLUMN(std::string, Describe);
  COLUMN(int, Type);  ///< The effect, 1 to 7.
  COLUMN(int, Weight);
  COLUMN(std::string, Icon);
  COLUMN(std::string, Res);  ///< The battle effect that carries the offer onto the field.
  COLUMN(std::string, Skill);
  COLUMN(int, IsUse);
  COLUMN(std::string, AttributeType);
  COLUMN(std::string, AttributeUp);
  COLUMN(std::string, EffectDescribe);
  COLUMN(std::string, OKButtonText);
  COLUMN(std::string, NoButtonText);
  COLUMN(int, isAD);  ///< 0 means that an advert is needed.
  TABLE_KEY("ChapterMysticalTreasure", ID)
};

class StaticChapterMysticalTreasure : public StaticTable<Static_ChapterMysticalTreasure_t, std::string> {
 public:
  static const Row* GetChapterMysticalTreasure(const std::string& id) { return Find(id); }
};
