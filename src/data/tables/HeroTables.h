#pragma once

#include "data/tables/StaticTable.h"

/// A hero.
struct Static_Role_t : TableRow {
  COLUMN(std::string, Id);
  COLUMN(std::string, Name);
  COLUMN(std::string, ModID);
  COLUMN(std::string, Fragment);  ///< The prop that unlocks and levels the hero.
  COLUMN(int, Quality);
  COLUMN(int, WeaponType);
  COLUMN(std::string, Talent);
  COLUMN(float, Atk);
  COLUMN(float, Hp);
  COLUMN(std::string, Stunt);  ///< The special skill.
  COLUMN(std::string, ScribeShape);
  COLUMN(std::string, TalentGroup);  ///< `BasicsAttribute` ids, opened at the levels of "RoleTalentLevel".
  COLUMN(int, GainType);
  COLUMN(std::string, Des);
  COLUMN(std::string, Chart);  ///< One value per axis of the radar chart.
  COLUMN(std::string, OutsideDialogue1);
  COLUMN(std::string, OutsideDialogue2);
  COLUMN(std::string, OutsideDialogue3);
  COLUMN(std::string, BattleDialogue);
  COLUMN(std::string, Remark);
  TABLE_KEY("Role", Id)
};

class StaticRole : public StaticTable<Static_Role_t, std::string> {
 public:
  static const Row* GetRole(const std::string& roleID) { return Find(roleID); }
  static std::vector<std::string> GetAllRoleIDs();
  /// The id of any hero of that quality; empty if there is none.
  static std::string GetRandomRolesByQuality(int quality);
  static const Row* GetRandomRole();
  /// One of the hero's three home-screen lines.
  static std::string GetRandomDialogue(const std::string& roleID);
};

/// What reaching a hero level costs and grants, as lists by hero quality. Level 1 is the unlock.
struct Static_RoleLevel_t : TableRow {
  COLUMN(int, Level);
  COLUMN(std::string, CostFragment);
  COLUMN(std::string, CostGold);
  COLUMN(std::string, NeigongNumber);
  TABLE_KEY("RoleLevel", Level)
};

class StaticRoleLevel : public StaticTable<Static_RoleLevel_t, int> {
 public:
  static const Row* GetRoleLevel(int level) { return Find(level); }
  static int GetRoleMaxLevel();
  /// The inner-power points granted on reaching that level.
  static int64_t GetRoleCostNeiGongPointByLevel(int level, int quality);
  /// The inner-power points earned up to and including that level.
  static int64_t GetRoleAllCostNeiGongPoint(int level, int quality);
};

/// Weights of the lowest hero quality that a shop box yields in a chapter.
struct Static_RoleQualityFloors_t : TableRow {
  COLUMN(int, Chapter);
  COLUMN(std::string, QualityWeight);
  TABLE_KEY("RoleQualityFloors", Chapter)
};

class StaticRoleQualityFloors : public StaticTable<Static_RoleQualityFloors_t, int> {
 public:
  static int GetRoleQuality(int chapterID);
};

/// An inborn talent.
struct Static_NeigongTalent_t : TableRow {
  COLUMN(int, Id);
  COLUMN(std::string, Name);
  COLUMN(std::string, AttributeDescribe);
  COLUMN(std::string, AttributeType);
  COLUMN(std::string, AttributeUp);  ///< Gain per level.
  COLUMN(int, Layer);
  COLUMN(int, UnlockPrice);  ///< Points that the heroes must have earned in all.
  COLUMN(int, MaxLevel);
  COLUMN(std::string, AttributeIcon);
  COLUMN(int, Price);
  COLUMN(std::string, Describe);
  TABLE_KEY("NeigongTalent", Id)
};

class StaticNeigongTalent : public StaticTable<Static_NeigongTalent_t, int> {
 public:
  static const Row* GetNeiGongTalent(int id) { return Find(id); }
};
