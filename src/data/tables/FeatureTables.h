#pragma once

#include "data/tables/StaticTable.h"

/// A kind of fish and what catching it yields.
struct Static_Fishing_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(int, RippleWeight);
  COLUMN(std::string, RewardTypeWeight);  ///< Prop, treasure, hero fragments, equipment.
  COLUMN(std::string, PropId);
  COLUMN(std::string, PropWeight);
  COLUMN(std::string, PropValue);
  COLUMN(std::string, TreasureQualityWeight);
  COLUMN(std::string, RoleFragmentValue);
  COLUMN(std::string, RoleFragmentValueWeight);
  COLUMN(std::string, WaterTime);  ///< Shortest and longest ripple, in seconds.
  COLUMN(float, WaterSpreadSpeed);
  COLUMN(std::string, EquipDropQualityWeight);
  TABLE_KEY("Fishing", ID)
};

class StaticFishing : public StaticTable<Static_Fishing_t, std::string> {
 public:
  static const Row* GetFishReward(const std::string& id) { return Find(id); }
  static std::vector<std::string> GetFishID();
  /// The ripple weights, in the order of `GetFishID`.
  static std::vector<int> GetFishWeights();
};

/// A travelling cat of the cat house.
struct Static_TravelCat_t : TableRow {
  COLUMN(std::string, Id);
  COLUMN(std::string, Name);
  COLUMN(std::string, ModID);
  COLUMN(int, UnlockChapter);  ///< A progress code: chapter x 1000 + wave.
  COLUMN(std::string, Gold);
  COLUMN(std::string, GoldCount);
  COLUMN(std::string, FragmentCount);
  COLUMN(std::string, GoldWeight);
  COLUMN(std::string, FragmentWeight);
  COLUMN(std::string, TimeSection);  ///< Shortest and longest trip, in seconds.
  TABLE_KEY("TravelCat", Id)
};

class StaticTravelCat : public StaticTable<Static_TravelCat_t, std::string> {
 public:
  static const Row* GetTravelCat(const std::string& id) { return Find(id); }
  static std::vector<const Row*> GetUnlocked(int chapterId, int wave);
  static const Row* GetFirstTravelCat() { return First(); }
};

/// A step of the divine tree.
struct Static_TreasureTree_t : TableRow {
  COLUMN(int, LevelIndex);
  COLUMN(int, LevelID);  ///< The tree level; one that is no `LevelIndex` marks a breakthrough.
  COLUMN(std::string, Describe);
  COLUMN(std::string, AttributeType);
  COLUMN(std::string, AttributeUp);
  COLUMN(std::string, AttributeIcon);
  COLUMN(int, Price);
  COLUMN(int, Time);       ///< Growing time in seconds.
  COLUMN(int, ParseTags);  ///< The value is shown 1 as a percentage, 2 as a number, 3 not at all.
  COLUMN(std::string, AttributeDescribe);
  TABLE_KEY("TreasureTree", LevelIndex)
};

class StaticTreasureTree : public StaticTable<Static_TreasureTree_t, int> {
 public:
  static const Row* GetTreasureTree(int levelIndex) { return Find(levelIndex); }
  static int GetBreachCount();
  /// The first step of a tree level.
  static const Row* GetTreasureLevel(int Level);
  /// The steps taken up to that one.
  static std::vector<const Row*> GetTreasuresAttributesByLevel(int index);
};

/// A line that a cat could say. The game does not load this table.
struct Static_CatDialogue_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, RoleId);
  COLUMN(std::string, Dialogue);
  COLUMN(std::string, ChapterUnlock);
  TABLE_KEY("CatDialogue", ID)
};

class StaticCatDialogue : public StaticTable<Static_CatDialogue_t, std::string> {
 public:
  static std::string GetRandomDialogue();
};
