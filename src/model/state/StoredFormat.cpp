// The stored format of the player state: these names, in this order, are what a save holds.

#include "engine/core/Schema.h"
#include "model/state/AttributeComponent.h"
#include "model/state/UserModel.h"

// Lists mDataIsChanged, which UserModel itself declares, and then the members of DataModel in
// their declaration order. The compiler does not ask for a line here when a member is added to
// DataModel, so one that is left out is simply not part of the save.
void UserModel::Describe(Schema<UserModel>& s) {
  // SaveData writes the object before it clears this flag, so a save made there holds true. Load
  // takes that value over, and the first save request after a start therefore writes again.
  s.Field("mDataIsChanged", &UserModel::mDataIsChanged);
  s.Field("mLastReflashTime", &UserModel::mLastReflashTime);
  // The group and index are stored, but Init sets both back through UpdateGuide(0, 0), so they do
  // not carry a position into the next run.
  s.Field("mGuideGroupID", &UserModel::mGuideGroupID);
  s.Field("mGuideIndexID", &UserModel::mGuideIndexID);
  // SaveData refuses to write until this list holds the start group, so a save made there has at
  // least that one entry.
  s.Field("mFinishedGuideGroupList", &UserModel::mFinishedGuideGroupList);
  s.Field("mPhysicalPowerDownTime", &UserModel::mPhysicalPowerDownTime);
  s.Field("mAddPhysicalTimes", &UserModel::mAddPhysicalTimes);
  s.Field("mAdsBoxNumber", &UserModel::mAdsBoxNumber);
  s.Field("mAdsBoxReceiveTimes", &UserModel::mAdsBoxReceiveTimes);
  s.Field("mAdsBoxStatus", &UserModel::mAdsBoxStatus);
  s.Field("mAdsBoxDownTime", &UserModel::mAdsBoxDownTime);
  s.Field("mAdsBoxIsOpen", &UserModel::mAdsBoxIsOpen);
  // The offered goods are stored in full, each through GoodsInfo::Describe, so the offer is kept
  // over a restart instead of being drawn again.
  s.Field("mAdsGoodsInfos", &UserModel::mAdsGoodsInfos);
  s.Field("mSignInDayIndex", &UserModel::mSignInDayIndex);
  s.Field("mIsSignIn", &UserModel::mIsSignIn);
  // A point in time and not a countdown. LoadInitData sets it to the current time, because 0 would
  // mean 1970 and make the whole span since then look like idle time.
  s.Field("mLastOnHookTime", &UserModel::mLastOnHookTime);
  s.Field("mOnHookGoldMissTime", &UserModel::mOnHookGoldMissTime);
  s.Field("mOnHookGoodsMissTime", &UserModel::mOnHookGoodsMissTime);
  s.Field("mOnHookCumulativeRewards", &UserModel::mOnHookCumulativeRewards);
  s.Field("mOnHookCumulativeGoldTime", &UserModel::mOnHookCumulativeGoldTime);
  s.Field("mOnHookCumulativeDrawTime", &UserModel::mOnHookCumulativeDrawTime);
  // Gold, diamonds and stamina have no members of their own. They are entries here under their
  // prop IDs, like the other props.
  s.Field("mProps", &UserModel::mProps);
  // A slot refers to its piece by UID, and the piece itself is in mEquipmentInfos below. The two
  // maps have to stay in step.
  s.Field("mEquipmentSlotInfos", &UserModel::mEquipmentSlotInfos);
  s.Field("mEquipmentInfos", &UserModel::mEquipmentInfos);
  // Keyed by the hero's UID, not by the table ID. NewUID checks these keys, and those of the
  // equipment and the shop offers, before it hands out a number.
  s.Field("mRoleInfos", &UserModel::mRoleInfos);
  s.Field("mShopItems", &UserModel::mShopItems);
  s.Field("mShopItemDownTime", &UserModel::mShopItemDownTime);
  // LoadInitData creates the Diamond, Draw and Gold entries, so a stored state brings its boxes
  // with it and Load does not build them again.
  s.Field("mShopBoxs", &UserModel::mShopBoxs);
  s.Field("mShopOnHookBoxID", &UserModel::mShopOnHookBoxID);
  s.Field("mShopOnHookBoxCoolTime", &UserModel::mShopOnHookBoxCoolTime);
  s.Field("mShopGoodsBoxAdsTimes", &UserModel::mShopGoodsBoxAdsTimes);
  s.Field("mRoleQualityFloorTimes", &UserModel::mRoleQualityFloorTimes);
  s.Field("mShopRepairVesion", &UserModel::mShopRepairVesion);
  // The chapter and wave of the main progress are two fields. LevelWave combines them on request,
  // and the combined code is not stored here.
  s.Field("mChapterId", &UserModel::mChapterId);
  s.Field("mChapterMonsterWaveIndex", &UserModel::mChapterMonsterWaveIndex);
  s.Field("mChapterRewardBoxs", &UserModel::mChapterRewardBoxs);
  // Kept apart from mChapterId, because the fight can be in another chapter than the highest one
  // unlocked.
  s.Field("mFightChapterID", &UserModel::mFightChapterID);
  s.Field("mFightChapterMonsterWaveIndex", &UserModel::mFightChapterMonsterWaveIndex);
  s.Field("mFightChapterDropInfos", &UserModel::mFightChapterDropInfos);
  s.Field("mFightAutoTime", &UserModel::mFightAutoTime);
  s.Field("mIsInitAutoTime", &UserModel::mIsInitAutoTime);
  s.Field("mIsOpenAutoFight", &UserModel::mIsOpenAutoFight);
  s.Field("mCurGuideTaskId", &UserModel::mCurGuideTaskId);
  s.Field("mDailyTasks", &UserModel::mDailyTasks);
  s.Field("mDailyTaskInfos", &UserModel::mDailyTaskInfos);
  s.Field("mDailyTaskRewards", &UserModel::mDailyTaskRewards);
  s.Field("mGuideTaskID", &UserModel::mGuideTaskID);
  s.Field("mGuideTaskTimes", &UserModel::mGuideTaskTimes);
  s.Field("mGuideTaskStatus", &UserModel::mGuideTaskStatus);
  // The one record that DataModel holds by value. The others sit behind shared pointers in lists
  // and maps, so this one exists even when no fight was ever started.
  s.Field("mBattleData", &UserModel::mBattleData);
  s.Field("mIsCompleteFiveStar", &UserModel::mIsCompleteFiveStar);
  s.Field("mIsShowFiveStar", &UserModel::mIsShowFiveStar);
  s.Field("mIsHasEquipByQuality", &UserModel::mIsHasEquipByQuality);
  s.Field("mIsNewFishData", &UserModel::mIsNewFishData);
  s.Field("mFishingTimes", &UserModel::mFishingTimes);
  s.Field("mFishingDownTime", &UserModel::mFishingDownTime);
  s.Field("mFishingAdsAddTimes", &UserModel::mFishingAdsAddTimes);
  s.Field("mTreasureTreeStatus", &UserModel::mTreasureTreeStatus);
  s.Field("mTreasureTreeLevelIndex", &UserModel::mTreasureTreeLevelIndex);
  s.Field("mTreasureUpgradeDownTime", &UserModel::mTreasureUpgradeDownTime);
  s.Field("mTreasureAdsTimes", &UserModel::mTreasureAdsTimes);
  s.Field("mClimbTowerEnvironmentIDs", &UserModel::mClimbTowerEnvironmentIDs);
  s.Field("mClimbTowerWaveIndex", &UserModel::mClimbTowerWaveIndex);
  s.Field("mClimbTowerRewardID", &UserModel::mClimbTowerRewardID);
  s.Field("mClimbTowerOverTimeSpan", &UserModel::mClimbTowerOverTimeSpan);
  s.Field("mTreasureIds", &UserModel::mTreasureIds);
  s.Field("mBattlePassDailyExp", &UserModel::mBattlePassDailyExp);
  s.Field("mBattlePassDailyTasks", &UserModel::mBattlePassDailyTasks);
  s.Field("mBattlePassDailyRewardLevels", &UserModel::mBattlePassDailyRewardLevels);
  s.Field("mBattlePassSeasonLevel", &UserModel::mBattlePassSeasonLevel);
  s.Field("mBattlePassSeasonTasks", &UserModel::mBattlePassSeasonTasks);
  s.Field("mBattlePassSeasonRewardLevels", &UserModel::mBattlePassSeasonRewardLevels);
  // The end of the season to which the stored pass progress belongs. It starts at 0, so
  // CheckBattlePassSeason sees a new player as being in an outdated season and fills it in.
  s.Field("mBattlePassOverTimeSpan", &UserModel::mBattlePassOverTimeSpan);
  s.Field("mNotRespurceAdsTimes", &UserModel::mNotRespurceAdsTimes);
  s.Field("mIsReceiveQuestionFeedBackReward", &UserModel::mIsReceiveQuestionFeedBackReward);
  s.Field("mTravelCatInfos", &UserModel::mTravelCatInfos);
  s.Field("mTravelCatBlessAdsTimes", &UserModel::mTravelCatBlessAdsTimes);
  // Counted from 1. Init compares it with the gift table through CheckSevenDayGift, since the
  // table may no longer have the stored day.
  s.Field("m7DayGiftBagIndex", &UserModel::m7DayGiftBagIndex);
  s.Field("mIs7DayGiftBagReveive", &UserModel::mIs7DayGiftBagReveive);
  s.Field("mAchievementTaskInfos", &UserModel::mAchievementTaskInfos);
  s.Field("mLottryCount", &UserModel::mLottryCount);
  s.Field("mLotteryIndex", &UserModel::mLotteryIndex);
  s.Field("mIsLotteryed", &UserModel::mIsLotteryed);
  s.Field("mLotteryRewardTypes", &UserModel::mLotteryRewardTypes);
  s.Field("mIsCommitAddress", &UserModel::mIsCommitAddress);
  s.Field("mNickName", &UserModel::mNickName);
  s.Field("mChangeNickNameTimes", &UserModel::mChangeNickNameTimes);
  s.Field("mClimbTowerRankInfos", &UserModel::mClimbTowerRankInfos);
  s.Field("mClimbTowerRankPersonRefreshDownTime", &UserModel::mClimbTowerRankPersonRefreshDownTime);
  s.Field("mClimbTowerRankIndex", &UserModel::mClimbTowerRankIndex);
  s.Field("mIsReSetNeiGongPoint", &UserModel::mIsReSetNeiGongPoint);
  s.Field("mAddNeiGongPointAdsTimes", &UserModel::mAddNeiGongPointAdsTimes);
  s.Field("mNeiGongTalentInfos", &UserModel::mNeiGongTalentInfos);
}

// An affix is stored as a table row and a quality, without the attribute amount. What an owned
// piece gives therefore depends on the table as well as on the save.
void BasicsAttributeInfo::Describe(Schema<BasicsAttributeInfo>& s) {
  s.Field("ID", &BasicsAttributeInfo::ID);
  s.Field("quality", &BasicsAttributeInfo::quality);
}

// One layout serves the advert box, the uncollected fight loot and the chapter boxes, so a change
// here touches all three. MakeGoods fills the struct by position from type to level, so reordering
// the members in the struct would also break that call.
void GoodsInfo::Describe(Schema<GoodsInfo>& s) {
  s.Field("type", &GoodsInfo::type);
  s.Field("ID", &GoodsInfo::ID);
  s.Field("count", &GoodsInfo::count);
  s.Field("quality", &GoodsInfo::quality);
  s.Field("level", &GoodsInfo::level);
  s.Field("isNew", &GoodsInfo::isNew);
  s.Field("isOnlyOneTimes", &GoodsInfo::isOnlyOneTimes);
  // Nested by value: each entry is written through BasicsAttributeInfo::Describe.
  s.Field("attachedAttributes", &GoodsInfo::attachedAttributes);
}

void RoleInfo::Describe(Schema<RoleInfo>& s) {
  s.Field("UID", &RoleInfo::UID);
  s.Field("ID", &RoleInfo::ID);
  s.Field("level", &RoleInfo::level);
  // The hero on duty is known only from this flag, as no UID of it is stored elsewhere.
  // OnWarRoleInfo searches for the flag, so moving duty means clearing it on one hero and setting
  // it on another.
  s.Field("isOnWar", &RoleInfo::isOnWar);
}

// Unlike an affix, this stores the amount itself, so the number stays as it was given.
void CastingAttributeInfo::Describe(Schema<CastingAttributeInfo>& s) {
  s.Field("ID", &CastingAttributeInfo::ID);
  s.Field("attribute", &CastingAttributeInfo::attribute);
}

// A piece does not record whether it is worn. That is found only through the equipmentUID of a
// slot.
void EquipmentInfo::Describe(Schema<EquipmentInfo>& s) {
  s.Field("UID", &EquipmentInfo::UID);
  s.Field("ID", &EquipmentInfo::ID);
  s.Field("quality", &EquipmentInfo::quality);
  s.Field("level", &EquipmentInfo::level);
  s.Field("attachedAttributes", &EquipmentInfo::attachedAttributes);
  // A list although it has one entry at most; an empty list means that the piece was never recast.
  s.Field("castingsAttributes", &EquipmentInfo::castingsAttributes);
}

void EquipmentSlotInfo::Describe(Schema<EquipmentSlotInfo>& s) {
  s.Field("type", &EquipmentSlotInfo::type);
  // This level belongs to the slot and is separate from the level of the piece, so changing the
  // piece leaves it in place.
  s.Field("level", &EquipmentSlotInfo::level);
  s.Field("equipmentUID", &EquipmentSlotInfo::equipmentUID);
}

// The price is part of the offer, as a prop ID and an amount, so an offer already shown keeps its
// price until it is replaced.
void ShopItemInfo::Describe(Schema<ShopItemInfo>& s) {
  s.Field("UID", &ShopItemInfo::UID);
  s.Field("goodsType", &ShopItemInfo::goodsType);
  s.Field("ID", &ShopItemInfo::ID);
  s.Field("buyTimes", &ShopItemInfo::buyTimes);
  s.Field("count", &ShopItemInfo::count);
  s.Field("costPropsID", &ShopItemInfo::costPropsID);
  s.Field("costPropsCount", &ShopItemInfo::costPropsCount);
  s.Field("quality", &ShopItemInfo::quality);
  s.Field("level", &ShopItemInfo::level);
}

void ShopBoxInfo::Describe(Schema<ShopBoxInfo>& s) {
  s.Field("boxType", &ShopBoxInfo::boxType);
  s.Field("openTimes", &ShopBoxInfo::openTimes);
  s.Field("dayOpenTimes", &ShopBoxInfo::dayOpenTimes);
  // With cumulativeTimes 2 and coolTime 30, two free charges are stored and the next one comes in
  // thirty seconds.
  s.Field("cumulativeTimes", &ShopBoxInfo::cumulativeTimes);
  s.Field("coolTime", &ShopBoxInfo::coolTime);
}

void ChapterRewardInfo::Describe(Schema<ChapterRewardInfo>& s) {
  // Chapter 12 and wave 5 give the code 12 * 1000 + 5 = 12005. The code stays unambiguous only
  // while waves are below 1000.
  s.Field("chapterBoxId", &ChapterRewardInfo::chapterBoxId);
  // The key is spelt as the member is, unlike taskStatus in DailyTaskInfo. Both spellings are part
  // of the format and must stay different.
  s.Field("taskStatue", &ChapterRewardInfo::taskStatue);
  s.Field("goodsInfo", &ChapterRewardInfo::goodsInfo);
}

void DailyTaskInfo::Describe(Schema<DailyTaskInfo>& s) {
  s.Field("taskType", &DailyTaskInfo::taskType);
  s.Field("times", &DailyTaskInfo::times);
  s.Field("taskStatus", &DailyTaskInfo::taskStatus);
}

void TravelCatInfo::Describe(Schema<TravelCatInfo>& s) {
  // Lower-case here, while the other records use "ID" for their table key.
  s.Field("id", &TravelCatInfo::id);
  s.Field("downTime", &TravelCatInfo::downTime);
  s.Field("isNew", &TravelCatInfo::isNew);
  s.Field("blessPropsID", &TravelCatInfo::blessPropsID);
}

void AchievementTaskInfo::Describe(Schema<AchievementTaskInfo>& s) {
  // The group is a number, but the collected tasks below are strings. One times counter serves the
  // whole group.
  s.Field("taskGroupID", &AchievementTaskInfo::taskGroupID);
  s.Field("times", &AchievementTaskInfo::times);
  s.Field("taskIDs", &AchievementTaskInfo::taskIDs);
}

void ClimbTowerPersonInfo::Describe(Schema<ClimbTowerPersonInfo>& s) {
  s.Field("UID", &ClimbTowerPersonInfo::UID);
  s.Field("nickName", &ClimbTowerPersonInfo::nickName);
  // 0 marks the player's own entry, so rows for rivals must not use that number.
  s.Field("activeType", &ClimbTowerPersonInfo::activeType);
  s.Field("fightPower", &ClimbTowerPersonInfo::fightPower);
  s.Field("levelID", &ClimbTowerPersonInfo::levelID);
  s.Field("refreshTimes", &ClimbTowerPersonInfo::refreshTimes);
}

void NeiGongTalentInfo::Describe(Schema<NeiGongTalentInfo>& s) {
  s.Field("ID", &NeiGongTalentInfo::ID);
  s.Field("level", &NeiGongTalentInfo::level);
}

// The name, description and icon are stored beside the id and the levels, so the save carries its
// own copy of them.
void BattleTalentData::Describe(Schema<BattleTalentData>& s) {
  s.Field("mTalentId", &BattleTalentData::mTalentId);
  s.Field("mTalentType", &BattleTalentData::mTalentType);
  s.Field("mCurTalentLevel", &BattleTalentData::mCurTalentLevel);
  s.Field("mMaxTalentLevel", &BattleTalentData::mMaxTalentLevel);
  s.Field("mTalentName", &BattleTalentData::mTalentName);
  s.Field("mTalentDescribe", &BattleTalentData::mTalentDescribe);
  s.Field("mTalentIcon", &BattleTalentData::mTalentIcon);
  s.Field("mTalentExclusiveWeapon", &BattleTalentData::mTalentExclusiveWeapon);
  s.Field("mTalentQuality", &BattleTalentData::mTalentQuality);
  s.Field("mTalentWeight", &BattleTalentData::mTalentWeight);
  s.Field("mTalentClass", &BattleTalentData::mTalentClass);
}

void BattleTreasureData::Describe(Schema<BattleTreasureData>& s) {
  s.Field("mTreasureId", &BattleTreasureData::mTreasureId);
  s.Field("mCurTreasureLevel", &BattleTreasureData::mCurTreasureLevel);
  s.Field("mTreasureName", &BattleTreasureData::mTreasureName);
  s.Field("mTreasureDescribe", &BattleTreasureData::mTreasureDescribe);
  s.Field("mTreasureIcon", &BattleTreasureData::mTreasureIcon);
  s.Field("mTreasureQuality", &BattleTreasureData::mTreasureQuality);
  s.Field("mTreasureWeight", &BattleTreasureData::mTreasureWeight);
  s.Field("mTreasureType", &BattleTreasureData::mTreasureType);
  s.Field("mTreasureCostMoney", &BattleTreasureData::mTreasureCostMoney);
  s.Field("mIsAlreadySell", &BattleTreasureData::mIsAlreadySell);
  s.Field("mIsDiscount", &BattleTreasureData::mIsDiscount);
  s.Field("mDiscountNum", &BattleTreasureData::mDiscountNum);
}

void BattlePlayerSaveData::Describe(Schema<BattlePlayerSaveData>& s) {
  s.Field("mAttributeComponent", &BattlePlayerSaveData::mAttributeComponent);
  s.Field("mBattleTalentDataList", &BattlePlayerSaveData::mBattleTalentDataList);
  s.Field("mBattleTreasureDataList", &BattlePlayerSaveData::mBattleTreasureDataList);
  s.Field("mBattleSkillDataList", &BattlePlayerSaveData::mBattleSkillDataList);
  s.Field("mShopTreasureDataList", &BattlePlayerSaveData::mShopTreasureDataList);
  s.Field("mTreasureMoney", &BattlePlayerSaveData::mTreasureMoney);
}

// The fight is stored as a nested tree: this record holds the player's part, which in turn holds
// the attributes and the talent, treasure and skill lists.
void BattleData::Describe(Schema<BattleData>& s) {
  s.Field("mIsFighting", &BattleData::mIsFighting);
  s.Field("mAlreadyRebirthNum", &BattleData::mAlreadyRebirthNum);
  // Has no "m" prefix, unlike its neighbours, and the stored name follows the member.
  s.Field("waveIndex", &BattleData::waveIndex);
  s.Field("mBattlePlayerSaveData", &BattleData::mBattlePlayerSaveData);
  s.Field("mTotalTime", &BattleData::mTotalTime);
  s.Field("mFreeRefreshTalentNum", &BattleData::mFreeRefreshTalentNum);
}

// The five values are written separately under the type, so each can still be changed on its own
// after a load.
void AttributeData::Describe(Schema<AttributeData>& s) {
  s.Field("mType", &AttributeData::mType);
  s.Field("mBaseValue", &AttributeData::mBaseValue);
  s.Field("mFixedValue", &AttributeData::mFixedValue);
  s.Field("mPercentValue", &AttributeData::mPercentValue);
  s.Field("mFinalFixedValue", &AttributeData::mFinalFixedValue);
  s.Field("mFinalPercentValue", &AttributeData::mFinalPercentValue);
}

// The component adds one level to the save: its list lies under "mAttributeList" and not directly
// in the player's record.
void AttributeComponent::Describe(Schema<AttributeComponent>& s) {
  s.Field("mAttributeList", &AttributeComponent::mAttributeList);
}

