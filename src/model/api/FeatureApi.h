#pragma once

#include "model/api/ApiTypes.h"

/// What a ripple in the pond may hold. The fixed catches are the tutorial's.
enum class FishWaveType {
  All = 0,
  OnlyTreaseure = 1,
  NoTreasure = 2,
  FixedEquipment = 3,
  FixedTreasure = 4,
  FixedEquipment01 = 5,
};

/// Fishing, travel cats, the divine tree, the lucky draw and the small one-off rewards.
namespace ApiHelper {

/// Spends one fishing charge.
void StartFish(const Callback& callBack = {});

/// Rolls and grants one catch. A treasure is reported as such, with `isNew`, even when it became tree coins.
void GetFish(const std::string& fishID, FishWaveType waveType, const GoodsCallback& callBack = {});

/// Grants catches that were already granted `mulpitly` - 1 more times, and reports all of them.
void ReceiveFishReward(int mulpitly, const GoodsList& rewards, const GoodsCallback& callBack = {});

/// Adds one fishing charge after an advert.
void FinishAdsAddTimes(const Callback& callBack = {});

/// Takes what a returned cat brought and sends it off again.
void ReceiveTravelCatReward(const std::string& travelCatID, const GoodsCallback& callBack = {});

/// Clears a cat's "new" mark.
void TravelCatIsStart(const std::string& travelCatID);

/// Chooses the prop that every cat brings back.
void TravelCatBless(const std::string& propsID, const Callback& callBack = {});

/// Brings every cat home at once, after an advert.
void TravelCatQualityBless(const Callback& callBack = {});

/// Pays for the tree's next step. Answers `NotEnough`, with no tip, while an advert could still refill the coins.
void StartUpgradeTreasureTree(const Callback& callBack = {});

/// Takes the level of a tree that has finished growing.
void EndUpgradeTreaseureTree(const Callback& callBack = {});

/// Finishes the tree's growth at once, after an advert.
void QuicklyCompleteTreaseureTree(const Callback& callBack = {});

/// Counts one advert refill of tree coins; the caller grants the coins.
void TreasureUpdateCoinAdsTimes();

/// Adds lucky-draw rolls, but only while the event runs and today's draw is unused.
void UpdateLotteryRollNumber(int number);

/// Checks that a draw may be made and changes nothing: the caller plays it and then calls `EndLottery`.
void StartLottery(const Callback& callBack = {});

void EndLottery(int rewardType);

/// Records that the address for a prize has been sent.
void CommitLotteryRewardAddress(const Callback& callBack = {});

void UpdateNickName(const std::string& nickName, const Callback& callBack = {});

/// Counts one advert refill of the resource-short dialog; the caller grants the resource.
void ResourceNotEnough(const Callback& callBack = {});

/// Grants the one-time reward for the questionnaire.
void UpdateQuestionFeedBackReward(const GoodsCallback& callBack = {});

/// Grants the invitation reward at `index`, counted from 0. An index without a reward is refused with no tip.
void ReceiveWXInviteReward(int index, const GoodsCallback& callBack = {});

}  // namespace ApiHelper
