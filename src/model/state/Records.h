#pragma once

// The records inside the player state. Their names, member names (misspelt ones too) and member order are the
// stored format. Times are milliseconds since 1970 on the game clock; countdowns are whole seconds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "model/state/GoodsInfo.h"

/// An owned hero.
struct RoleInfo {
  int64_t UID = 0;
  std::string ID;
  int level = 0;
  /// The hero on duty; exactly one hero has it.
  bool isOnWar = false;

  static void Describe(Schema<RoleInfo>& s);
};

/// The attribute that recasting gave to a piece.
struct CastingAttributeInfo {
  std::string ID;
  float attribute = 0;

  static void Describe(Schema<CastingAttributeInfo>& s);
};

/// An owned equipment piece.
struct EquipmentInfo {
  int64_t UID = 0;
  std::string ID;
  int quality = 0;
  int level = 0;
  AffixList attachedAttributes;
  /// At most one entry.
  std::vector<CastingAttributeInfo> castingsAttributes;

  static void Describe(Schema<EquipmentInfo>& s);
};

/// An equipment slot with its strengthening level.
struct EquipmentSlotInfo {
  EquipmentType type = EquipmentType::None;
  int level = 0;
  /// The worn piece; 0 when the slot is empty.
  int64_t equipmentUID = 0;

  static void Describe(Schema<EquipmentSlotInfo>& s);
};

/// An offer of the shop.
struct ShopItemInfo {
  int64_t UID = 0;
  GoodsType goodsType = GoodsType::None;
  std::string ID;
  /// 0 while the offer is on sale.
  int buyTimes = 0;
  int64_t count = 0;
  std::string costPropsID;
  int64_t costPropsCount = 0;
  int quality = 0;
  int level = 0;

  static void Describe(Schema<ShopItemInfo>& s);
};

/// The counters of one shop box.
struct ShopBoxInfo {
  ShopBoxType boxType = ShopBoxType::None;
  int64_t openTimes = 0;
  int64_t dayOpenTimes = 0;
  /// Stored free charges.
  int64_t cumulativeTimes = 0;
  /// Seconds to the next free charge.
  int64_t coolTime = 0;

  /// Whether this kind of box stores free charges.
  bool IsCharged() const { return boxType != ShopBoxType::None && boxType != ShopBoxType::Goods; }

  static void Describe(Schema<ShopBoxInfo>& s);
};

/// A chapter progress box, with the contents rolled when it was reached.
struct ChapterRewardInfo {
  /// The progress code (chapter * 1000 + wave) that earned it.
  int chapterBoxId = 0;
  TaskStatus taskStatue = TaskStatus::None;
  GoodsList goodsInfo;

  static void Describe(Schema<ChapterRewardInfo>& s);
};

/// Today's progress of one daily task.
struct DailyTaskInfo {
  TaskType taskType{};
  int times = 0;
  TaskStatus taskStatus = TaskStatus::None;

  static void Describe(Schema<DailyTaskInfo>& s);
};

/// An unlocked travelling cat.
struct TravelCatInfo {
  std::string id;
  /// Seconds until it returns; at 0 its reward is ready.
  int64_t downTime = 0;
  bool isNew = false;
  std::string blessPropsID;

  static void Describe(Schema<TravelCatInfo>& s);
};

/// The progress of one achievement group.
struct AchievementTaskInfo {
  int taskGroupID = 0;
  int times = 0;
  /// The tasks whose reward was collected.
  std::vector<std::string> taskIDs;

  static void Describe(Schema<AchievementTaskInfo>& s);
};

/// An entry of the tower leaderboard: the player or a generated rival.
struct ClimbTowerPersonInfo {
  int64_t UID = 0;
  std::string nickName;
  /// A rival's row of the performer table; 0 for the player.
  int activeType = 0;
  int64_t fightPower = 0;
  /// The floor shown, by which the board is sorted.
  int levelID = 0;
  /// Progress steps made today.
  int refreshTimes = 0;

  static void Describe(Schema<ClimbTowerPersonInfo>& s);
};

/// A learned inner-power talent.
struct NeiGongTalentInfo {
  int ID = 0;
  int level = 0;

  static void Describe(Schema<NeiGongTalentInfo>& s);
};

using RoleInfoPtr = std::shared_ptr<RoleInfo>;
using EquipmentInfoPtr = std::shared_ptr<EquipmentInfo>;
using EquipmentSlotInfoPtr = std::shared_ptr<EquipmentSlotInfo>;
using ShopItemInfoPtr = std::shared_ptr<ShopItemInfo>;
using ShopBoxInfoPtr = std::shared_ptr<ShopBoxInfo>;
using ChapterRewardInfoPtr = std::shared_ptr<ChapterRewardInfo>;
using DailyTaskInfoPtr = std::shared_ptr<DailyTaskInfo>;
using TravelCatInfoPtr = std::shared_ptr<TravelCatInfo>;
using AchievementTaskInfoPtr = std::shared_ptr<AchievementTaskInfo>;
using ClimbTowerPersonInfoPtr = std::shared_ptr<ClimbTowerPersonInfo>;
using NeiGongTalentInfoPtr = std::shared_ptr<NeiGongTalentInfo>;
