#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/OrderedMap.h"
#include "model/state/BattleData.h"
#include "model/state/Records.h"

DESCRIBED_ENUM(AdsBoxStatus, Appear, Hide);
DESCRIBED_ENUM(TreasureTreeStatus, None, Growing, Complete);

/// Everything the game keeps about the player between runs. Member names (misspelt and unused ones too) and their
/// order are the stored format. Times are milliseconds since 1970 on the game clock; countdowns are whole seconds.
/// No list or map holds a null record.
struct DataModel {
  /// The last per-second pass or offline catch-up.
  int64_t mLastReflashTime = 0;

  // Tutorial
  int mGuideGroupID = 0;
  int mGuideIndexID = 0;
  std::vector<int> mFinishedGuideGroupList;

  // Stamina
  int64_t mPhysicalPowerDownTime = 0;
  int64_t mAddPhysicalTimes = 0;

  // The advert box of the home screen
  /// Boxes that have gone away so far; it selects the kind of the next reward.
  int64_t mAdsBoxNumber = 0;
  int64_t mAdsBoxReceiveTimes = 0;
  AdsBoxStatus mAdsBoxStatus = AdsBoxStatus::Appear;
  int64_t mAdsBoxDownTime = 0;
  bool mAdsBoxIsOpen = false;
  GoodsList mAdsGoodsInfos;

  // Sign-in
  int mSignInDayIndex = 1;
  bool mIsSignIn = false;

  // Idle income
  int64_t mLastOnHookTime = 0;
  int64_t mOnHookGoldMissTime = 0;
  int64_t mOnHookGoodsMissTime = 0;
  OrderedMap<std::string, int64_t> mOnHookCumulativeRewards;
  int64_t mOnHookCumulativeGoldTime = 0;
  int64_t mOnHookCumulativeDrawTime = 0;

  // Belongings
  OrderedMap<std::string, int64_t> mProps;
  OrderedMap<EquipmentType, EquipmentSlotInfoPtr> mEquipmentSlotInfos;
  OrderedMap<int64_t, EquipmentInfoPtr> mEquipmentInfos;
  OrderedMap<int64_t, RoleInfoPtr> mRoleInfos;

  // Shop
  OrderedMap<int64_t, ShopItemInfoPtr> mShopItems;
  int64_t mShopItemDownTime = 0;
  OrderedMap<ShopBoxType, ShopBoxInfoPtr> mShopBoxs;
  int mShopOnHookBoxID = 1;
  int64_t mShopOnHookBoxCoolTime = 0;
  int mShopGoodsBoxAdsTimes = 0;
  /// Hero qualities whose first-time guarantee of the mystery box has been used.
  std::vector<int> mRoleQualityFloorTimes;
  int mShopRepairVesion = 0;

  // Main progress: the highest chapter unlocked and the highest wave reached in it
  int mChapterId = 0;
  int mChapterMonsterWaveIndex = 0;
  OrderedMap<int, ChapterRewardInfoPtr> mChapterRewardBoxs;

  // The running or unfinished fight
  int mFightChapterID = 0;
  int mFightChapterMonsterWaveIndex = 0;
  /// Loot that has dropped and is not yet collected.
  GoodsList mFightChapterDropInfos;
  float mFightAutoTime = 0;
  bool mIsInitAutoTime = false;
  bool mIsOpenAutoFight = false;
  int mCurGuideTaskId = 1;

  // Daily tasks and the main-line quest
  OrderedMap<TaskType, int> mDailyTasks;
  OrderedMap<TaskType, DailyTaskInfoPtr> mDailyTaskInfos;
  OrderedMap<int, TaskStatus> mDailyTaskRewards;
  int mGuideTaskID = 1;
  int64_t mGuideTaskTimes = 0;
  TaskStatus mGuideTaskStatus = TaskStatus::Pending;

  BattleData mBattleData;

  // The rating prompt
  bool mIsCompleteFiveStar = false;
  bool mIsShowFiveStar = false;
  bool mIsHasEquipByQuality = false;

  // Fishing
  bool mIsNewFishData = true;
  int64_t mFishingTimes = 0;
  int64_t mFishingDownTime = 0;
  int64_t mFishingAdsAddTimes = 0;

  // The divine tree
  TreasureTreeStatus mTreasureTreeStatus = TreasureTreeStatus::None;
  int mTreasureTreeLevelIndex = 0;
  int64_t mTreasureUpgradeDownTime = 0;
  int64_t mTreasureAdsTimes = 0;

  // The tower season
  std::vector<int> mClimbTowerEnvironmentIDs;
  int mClimbTowerWaveIndex = 0;
  int mClimbTowerRewardID = 0;
  int64_t mClimbTowerOverTimeSpan = 0;

  std::vector<std::string> mTreasureIds;

  // The battle pass: "Daily" is the normal track and "Season" the senior one
  int64_t mBattlePassDailyExp = 0;
  OrderedMap<TaskType, int> mBattlePassDailyTasks;
  std::vector<int> mBattlePassDailyRewardLevels;
  int64_t mBattlePassSeasonLevel = 0;
  OrderedMap<TaskType, int> mBattlePassSeasonTasks;
  std::vector<int> mBattlePassSeasonRewardLevels;
  int64_t mBattlePassOverTimeSpan = 0;

  int64_t mNotRespurceAdsTimes = 0;
  bool mIsReceiveQuestionFeedBackReward = false;

  // Travelling cats
  OrderedMap<std::string, TravelCatInfoPtr> mTravelCatInfos;
  int mTravelCatBlessAdsTimes = 0;

  // The seven-day gift
  int m7DayGiftBagIndex = 1;
  bool mIs7DayGiftBagReveive = false;

  OrderedMap<int, AchievementTaskInfoPtr> mAchievementTaskInfos;

  // The lottery
  int mLottryCount = 0;
  int mLotteryIndex = 0;
  bool mIsLotteryed = false;
  std::vector<int> mLotteryRewardTypes;
  bool mIsCommitAddress = false;

  std::string mNickName;
  int mChangeNickNameTimes = 0;

  // The tower leaderboard
  OrderedMap<int64_t, ClimbTowerPersonInfoPtr> mClimbTowerRankInfos;
  int mClimbTowerRankPersonRefreshDownTime = 0;
  /// The player's place in the ended season, kept until its reward is collected.
  int mClimbTowerRankIndex = 0;

  // Inner power
  bool mIsReSetNeiGongPoint = false;
  int mAddNeiGongPointAdsTimes = 0;
  OrderedMap<int, NeiGongTalentInfoPtr> mNeiGongTalentInfos;
};
