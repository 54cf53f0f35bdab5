// The side features: idle rewards, sign-in, the divine tree, fishing, travelling cats, the lottery and the prompts.

#include "data/Constant.h"
#include "data/tables/FeatureTables.h"
#include "model/state/UserModel.h"
#include "model/time/WorldTimeManager.h"
#include "util/Utils.h"

namespace {

// With two or more numbers the first two bound a random draw. A shorter list is logged but still
// gives a usable time: its single number, or 0 when it is empty.
int64_t RollAwayTime(const Static_TravelCat_t& cat) {
  const auto range = Utils::ParseList<int>(cat.TimeSection);
  if (range.size() >= 2) return RandomHelper::RandomRange(range[0], range[1]);
  Log::Error("The TimeSection of the travelling cat {} needs two numbers", cat.Id);
  return range.empty() ? 0 : range.front();
}

// A cat already owned is left as it is, so its countdown, blessing and isNew flag survive repeated
// calls, and mDataIsChanged is set only when a cat is really added.
void AddCatOnce(UserModel& user, const Static_TravelCat_t& cat) {
  if (user.mTravelCatInfos.contains(cat.Id)) return;
  user.mTravelCatInfos[cat.Id] = std::make_shared<TravelCatInfo>(
      TravelCatInfo{.id = cat.Id, .downTime = RollAwayTime(cat), .isNew = true, .blessPropsID = Constant::Gold_ID});
  user.mDataIsChanged = true;
}

}  // namespace

// Pays nothing out itself. The caller must have handed over the rewards first, because they are
// gone after the clear.
void UserModel::RececiveOnHookReward() {
  mOnHookCumulativeRewards.clear();
  mLastOnHookTime = WorldTimeManager::Instance->TimestampNow();
  mDataIsChanged = true;
}

// The index is not wrapped at the end of a cycle here; it keeps growing, and CheckSafeData folds
// it back only past kLastSignInDay.
void UserModel::SignIn() {
  mIsSignIn = true;
  ++mSignInDayIndex;
  // The marker keeps RefreshNextDayData from clearing mIsSignIn again on the same day.
  MarkToday(Constant::KEY_SIGN_IN);
}

void UserModel::RecoverPhysical() {
  ++mAddPhysicalTimes;
  MarkToday(Constant::KEY_RECOVER_PHYSICAL);
}

// A step without a duration takes effect at once; a timed one leaves the level alone until
// EndUpgradeTreaseureTree. That method adds one and does not know levelIndex, so the caller passes
// the current level plus one: from level 3, passing 4 ends on 4 either way. An unknown step
// changes nothing.
void UserModel::StartUpgradeTreasureTree(int levelIndex) {
  const Static_TreasureTree_t* step = StaticTreasureTree::GetTreasureTree(levelIndex);
  if (!step) return;
  if (step->Time <= 0) {
    mTreasureTreeLevelIndex = levelIndex;
    mTreasureTreeStatus = TreasureTreeStatus::None;
  } else {
    mTreasureUpgradeDownTime = step->Time;
    mTreasureTreeStatus = TreasureTreeStatus::Growing;
  }
  mDataIsChanged = true;
}

// Neither the status nor the countdown is checked, so each finished step must call this exactly
// once or the level moves too far.
void UserModel::EndUpgradeTreaseureTree() {
  mTreasureTreeStatus = TreasureTreeStatus::None;
  ++mTreasureTreeLevelIndex;
  mDataIsChanged = true;
}

// Only ends the wait. The level itself rises later, in EndUpgradeTreaseureTree.
void UserModel::QuicklyCompleteTreaseureTree() {
  mTreasureUpgradeDownTime = 0;
  mTreasureTreeStatus = TreasureTreeStatus::Complete;
  mDataIsChanged = true;
}

void UserModel::TreasureUpdateCoinAdsTimes() {
  ++mTreasureAdsTimes;
  MarkToday(Constant::KEY_TREASURE_COIN_ADS_TIMES);
}

// There is no test for a cast being left, so the caller has to make sure that mFishingTimes is
// above 0.
void UserModel::StartFish() {
  --mFishingTimes;
  mDataIsChanged = true;
}

// The cast gained stays until it is used, while the advert count beside it goes back to 0 on the
// next day's reset.
void UserModel::FinishAdsAddTimes() {
  ++mFishingTimes;
  ++mFishingAdsAddTimes;
  MarkToday(Constant::KEY_RECOVER_FISH_TIMES);
}

// May be called again with chapters and waves already reported, since AddCatOnce skips the cats
// owned.
void UserModel::AddTravelCat(int chapter, int wave) {
  for (const Static_TravelCat_t* cat : StaticTravelCat::GetUnlocked(chapter, wave)) AddCatOnce(*this, *cat);
}

void UserModel::CheckTravelCatData() {
  if (const Static_TravelCat_t* first = StaticTravelCat::GetFirstTravelCat()) AddCatOnce(*this, *first);
}

// An unknown id changes nothing, not even mDataIsChanged.
void UserModel::TravelCatIsStart(const std::string& catId) {
  if (const TravelCatInfoPtr cat = mTravelCatInfos.Get(catId)) {
    cat->isNew = false;
    mDataIsChanged = true;
  }
}

// Reaches only the cats owned now; one added later starts with Gold_ID.
void UserModel::TravelCatBless(const std::string& propsID) {
  for (const auto& [id, cat] : mTravelCatInfos) cat->blessPropsID = propsID;
  mDataIsChanged = true;
}

// Ends the wait of every cat owned, yet counts as one advert however many cats there are.
void UserModel::TravelCatQualityBless() {
  for (const auto& [id, cat] : mTravelCatInfos) cat->downTime = 0;
  ++mTravelCatBlessAdsTimes;
  MarkToday(Constant::KEY_TRAVEL_CAT_BLESS_ADS_TIMES);
}

// Rolls the next absence and does not pay the reward. Both the owned cat and its table row are
// needed, and both are checked before anything changes.
void UserModel::ReceiveTravelCatReward(const std::string& travelCatID) {
  const TravelCatInfoPtr cat = mTravelCatInfos.Get(travelCatID);
  const Static_TravelCat_t* row = StaticTravelCat::GetTravelCat(travelCatID);
  if (!cat || !row) return;
  cat->downTime = RollAwayTime(*row);
  mDataIsChanged = true;
}

// The index is not capped here; CheckSafeData lets it stand one past the last day, which means
// that the gift has ended.
void UserModel::Receive7DayGiftBag() {
  mIs7DayGiftBagReveive = true;
  ++m7DayGiftBagIndex;
  MarkToday(Constant::KEY_7_DAY_GIFT_BAG);
}

void UserModel::UpdateLotteryRollNumber(int number) {
  mLottryCount += number;
  MarkToday(Constant::KEY_DAY_LOTTERY);
}

// The rolled count starts again from 0 for the next lottery, while the reward index is appended to
// the list of earlier results.
void UserModel::EndLottery(int rewardIndex) {
  mLotteryRewardTypes.push_back(rewardIndex);
  mLottryCount = 0;
  mIsLotteryed = true;
  ++mLotteryIndex;
  mDataIsChanged = true;
}

void UserModel::CommitLotteryRewardAddress() {
  mIsCommitAddress = true;
  mDataIsChanged = true;
}

void UserModel::OpenFiveStar() {
  mIsCompleteFiveStar = true;
  mDataIsChanged = true;
}

void UserModel::ShowFiveStar() {
  mIsShowFiveStar = true;
  MarkToday(Constant::KEY_SHOW_FIVE_STAR);
}

// Every call counts as a change, even with the same name. The player's own row on the tower board
// holds a separate copy of the name, which is updated too when that row exists.
void UserModel::UpdateNickName(const std::string& nickName) {
  mNickName = nickName;
  ++mChangeNickNameTimes;
  if (const auto mine = mClimbTowerRankInfos.Get(Constant::ClimbTower_Rank_MyUID)) mine->nickName = nickName;
  mDataIsChanged = true;
}

void UserModel::ResourcesNotEnoughTimes() {
  ++mNotRespurceAdsTimes;
  MarkToday(Constant::KEY_RESOURECE_IS_NOT_ENOUGH);
}

void UserModel::UpdateQuestionFeedBackReward() {
  mIsReceiveQuestionFeedBackReward = true;
  mDataIsChanged = true;
}
