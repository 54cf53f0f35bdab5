#pragma once

#include "data/AttributeType.h"
#include "data/Enums.h"
#include "data/tables/AttributeChange.h"
#include "data/tables/StaticTable.h"

/// A talent that a run can offer.
struct Static_ChapterAbility_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, Name);
  COLUMN(std::string, Describe);
  COLUMN(int, Type);  ///< A `TalentClass`.
  COLUMN(int, Quality);
  COLUMN(int, Weight);
  COLUMN(int, MaxStacking);
  COLUMN(std::string, Icon);
  COLUMN(std::string, Skill);  ///< "0" for none.
  COLUMN(int, MaxLevel);
  COLUMN(int, IsUse);            ///< 1: in play.
  COLUMN(int, ExclusiveWeapon);  ///< A `WeaponType`, or 0 for any hero.
  COLUMN(int, SkillType);        ///< A `BattleBaseSkillType`.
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
  COLUMN(int, UnlockChapter);
  COLUMN(int, UnlockWave);
  COLUMN(int, UnlockGuideTask);
  TABLE_KEY("ChapterAbility", ID)

  /// The three cells of a level; a level outside 1 to 5 reads as the nearest one.
  LevelCells AtLevel(int level) const;
};

class StaticChapterAbility : public StaticTable<Static_ChapterAbility_t, std::string> {
 public:
  static const Row* GetChapterAbility(const std::string& id) { return Find(id); }
  /// The active talents that the chapter of `levelWave` has unlocked up to its wave.
  static std::vector<std::string> GetCurChapterUnlockSkillIDs(int levelWave);
};

/// What the hero gains when a talent class evolves.
struct Static_ChapterAbilityEvolution_t : TableRow {
  COLUMN(int, Type);  ///< A `TalentClass`.
  COLUMN(std::string, AttributeType);
  COLUMN(std::string, AttributeUp);
  TABLE_KEY("ChapterAbilityEvolution", Type)
};

class StaticChapterAbilityEvolution : public StaticTable<Static_ChapterAbilityEvolution_t, int> {
 public:
  static const Row* GetChapterAbilityEvolution(int ID) { return Find(ID); }
};

/// An environment of the tower.
struct Static_BattlefieldEffect_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, Name);
  COLUMN(std::string, Describe);
  COLUMN(std::string, Icon);
  COLUMN(int, Type);          ///< A `BattlefieldEffectType`.
  COLUMN(int, Camp);          ///< A `BattleObjectCampType`.
  COLUMN(std::string, Unit);  ///< The hidden enemy that runs the skill.
  COLUMN(std::string, Skill);
  COLUMN(int, IsUse);
  COLUMN(std::string, AttributeType);
  COLUMN(std::string, AttributeUp);
  TABLE_KEY("BattlefieldEffect", ID)
};

class StaticBattlefieldEffect : public StaticTable<Static_BattlefieldEffect_t, std::string> {
 public:
  static const Row* GetBattlefieldEffect(const std::string& id) { return Find(id); }
};

/// A kind of enemy.
struct Static_Enemy_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, Title);
  COLUMN(std::string, Name);
  COLUMN(std::string, Mod);  ///< Its unit template.
  COLUMN(std::string, BaseAttack);
  COLUMN(std::string, SkillList);
  COLUMN(std::string, AI);  ///< "PigKing" and "MonkeyKing" select the boss behaviours.
  COLUMN(std::string, Skill);
  COLUMN(float, HP);
  COLUMN(float, Atk);
  COLUMN(float, Speed);
  COLUMN(float, Shape);
  COLUMN(int, Type);  ///< An `EnemyBaseType`.
  TABLE_KEY("Enemy", ID)
};

class StaticEnemy : public StaticTable<Static_Enemy_t, std::string> {
 public:
  static const Row* GetEnemy(const std::string& enemyID) { return Find(enemyID); }
};

/// How a hero's special skill is presented.
struct Static_Skill_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, Name);
  COLUMN(std::string, Skill);
  COLUMN(std::string, Icon);
  COLUMN(std::string, Description);
  TABLE_KEY("Skill", ID)
};

class StaticSkill : public StaticTable<Static_Skill_t, std::string> {
 public:
  static const Row* GetSkill(const std::string& skillID) { return Find(skillID); }
};

/// The odds of a run's treasure shop at one wave.
struct Static_TreasureQualityProbability_t : TableRow {
  COLUMN(std::string, TreasureId);  ///< Pattern x 1000 + wave number.
  COLUMN(int, QualityWeight1);
  COLUMN(int, QualityWeight2);
  COLUMN(int, QualityWeight3);
  COLUMN(int, QualityWeight4);
  COLUMN(int, QualityWeight5);
  COLUMN(int, LevelWeight1);
  COLUMN(int, LevelWeight2);
  COLUMN(int, LevelWeight3);
  COLUMN(int, LevelWeight4);
  COLUMN(int, LevelWeight5);
  COLUMN(std::string, TreasureQualityPattern);
  TABLE_KEY("TreasureQualityProbability", TreasureId)
};

class StaticTreasureQualityProbability : public StaticTable<Static_TreasureQualityProbability_t, int> {
 public:
  static const Row* GetTreasureQualityProbability(int levelIndex) { return Find(levelIndex); }
};

/// The value that every hero's total of an attribute code starts from.
struct Static_Attribute_t : TableRow {
  COLUMN(int, AttributeId);
  COLUMN(std::string, Remark);
  COLUMN(float, BasicsValue);
  TABLE_KEY("Attribute", AttributeId)
};

class StaticAttribute : public StaticTable<Static_Attribute_t, int> {
 public:
  static const Row* GetAttribute(AttributeType attributeID) { return Find(static_cast<int>(attributeID)); }
};

/// An attribute entry: an affix, a recast, a hero or weapon talent, a set step or a chapter reward.
struct Static_BasicsAttribute_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(int, AttributeId);
  COLUMN(std::string, Des);
  COLUMN(std::string, Remark);
  COLUMN(int, Type);              ///< The pool it is drawn from.
  COLUMN(float, BasicsValue);     ///< At quality 1.
  COLUMN(float, QualityUpValue);  ///< Added per quality above 1.
  COLUMN(int, MutexGroup);        ///< Affixes of one non-zero group never share a piece.
  COLUMN(std::string, PositionLimitation);
  COLUMN(std::string, SpecialName);
  TABLE_KEY("BasicsAttribute", ID)
};

class StaticBasicsAttribute : public StaticTable<Static_BasicsAttribute_t, std::string> {
 public:
  static constexpr int kAffixPool = 1;
  static constexpr int kRecastPool = 8;

  static const Row* GetBasics(const std::string& basicsID) { return Find(basicsID); }
  static const Row* GetRandomBasics();
  static const Row* GetRandomCatsingAttribute();
};

/// A line of the hero's attribute details.
struct Static_DisplayOtherAttribute_t : TableRow {
  COLUMN(int, AttributeId);
  COLUMN(std::string, Remark);
  TABLE_KEY("DisplayOtherAttribute", AttributeId)
};

class StaticDisplayOtherAttribute : public StaticTable<Static_DisplayOtherAttribute_t, int> {};

/// What a type of weapon brings with it.
struct Static_WeaponType_t : TableRow {
  COLUMN(int, Id);
  COLUMN(std::string, Name);
  COLUMN(std::string, TalentGroup);   ///< `BasicsAttribute` ids.
  COLUMN(std::string, InitialSkill);  ///< Skill ids; "0" or empty for none.
  COLUMN(std::string, Des);
  TABLE_KEY("WeaponType", Id)
};

class StaticWeaponType : public StaticTable<Static_WeaponType_t, int> {
 public:
  static const Row* GetWeapon(WeaponType weaponType) { return Find(static_cast<int>(weaponType)); }
};

/// A row format that no table uses at present.
struct Static_RogueAbility_t : TableRow {
  COLUMN(std::string, ID);
  COLUMN(std::string, Name);
  COLUMN(std::string, Des);
  COLUMN(std::string, Icon);
  COLUMN(std::string, AttributeId);
  COLUMN(std::string, BasicsValue);
  COLUMN(std::string, PositionWeaponType);
  COLUMN(std::string, SpecialName);
  COLUMN(std::string, Remark);
};

/// A row format that no table uses at present.
struct Static_TreasureUpgradeAttribute_t : TableRow {
  COLUMN(int, AttributeId);
  COLUMN(std::string, Remark);
  COLUMN(float, BasicsValue);
  COLUMN(int, TreasureAttributePattern);
};
