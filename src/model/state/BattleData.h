#pragma once

// The snapshot of an unfinished battle. Names and member order are the stored format.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"

template <class T>
class Schema;
class AttributeComponent;
struct Static_ChapterAbility_t;
struct Static_ChapterTreasure_t;

/// One talent of a run, owned or offered: a copy of its table row with a level.
struct BattleTalentData {
  std::string mTalentId;
  /// A BattleBaseSkillType: 1 active, 2 passive.
  int mTalentType = 1;
  int mCurTalentLevel = 1;
  int mMaxTalentLevel = 1;
  std::string mTalentName;
  std::string mTalentDescribe;
  std::string mTalentIcon;
  /// A WeaponType; 0 for any weapon.
  int mTalentExclusiveWeapon = 0;
  int mTalentQuality = 0;
  int mTalentWeight = 0;
  /// A TalentClass.
  int mTalentClass = 1;

  /// Fills the record from its table row, at level 1.
  void Init(const std::string& id);
  bool IsMaxLevel() const { return mCurTalentLevel == mMaxTalentLevel; }
  const Static_ChapterAbility_t* StaticData() const;

  static void Describe(Schema<BattleTalentData>& s);
};

/// One treasure of a run, owned or offered in the treasure shop.
struct BattleTreasureData {
  std::string mTreasureId;
  int mCurTreasureLevel = 1;
  std::string mTreasureName;
  std::string mTreasureDescribe;
  std::string mTreasureIcon;
  int mTreasureQuality = 0;
  int mTreasureWeight = 0;
  /// 0 for an attribute treasure; any other value is shown as a tag.
  int mTreasureType = 0;
  /// The price in battle coins, after any discount.
  int mTreasureCostMoney = 0;
  bool mIsAlreadySell = false;
  bool mIsDiscount = false;
  float mDiscountNum = 1;

  /// Fills the record from its table row and rolls a discount with the luck of the battle's hero.
  void Init(const std::string& id, int level);
  /// What the battle's hero gets for selling it.
  int GetSellMoney() const;
  int GetCostMoney() const { return mTreasureCostMoney; }
  const Static_ChapterTreasure_t* StaticData() const;

  static void Describe(Schema<BattleTreasureData>& s);
};

using BattleTalentPtr = std::shared_ptr<BattleTalentData>;
using BattleTalentList = std::vector<BattleTalentPtr>;
using BattleTreasurePtr = std::shared_ptr<BattleTreasureData>;
using BattleTreasureList = std::vector<BattleTreasurePtr>;

/// The hero's part of the snapshot. It shares the attribute table and the records with the live hero, so a later
/// save holds them as they are then.
struct BattlePlayerSaveData {
  /// A skill the hero owned.
  struct Skill {
    std::string id;
    int level = 1;
  };

  std::shared_ptr<AttributeComponent> mAttributeComponent;
  BattleTalentList mBattleTalentDataList;
  BattleTreasureList mBattleTreasureDataList;
  /// A map of "SkillId" and "SkillLevel" for each skill; use AddSkill and GetSkills.
  std::vector<OrderedMap<std::string, std::any>> mBattleSkillDataList;
  BattleTreasureList mShopTreasureDataList;
  int mTreasureMoney = 0;

  void AddSkill(const std::string& id, int level);
  /// The stored skills in order. An entry that is not well formed has an empty id.
  std::vector<Skill> GetSkills() const;

  static void Describe(Schema<BattlePlayerSaveData>& s);
};

/// The snapshot from which a fight left open is resumed.
struct BattleData {
  bool mIsFighting = false;
  int mAlreadyRebirthNum = 0;
  /// Waves completed when the snapshot was taken.
  int waveIndex = 1;
  std::shared_ptr<BattlePlayerSaveData> mBattlePlayerSaveData;
  float mTotalTime = 0;
  int mFreeRefreshTalentNum = 0;

  static void Describe(Schema<BattleData>& s);
};
