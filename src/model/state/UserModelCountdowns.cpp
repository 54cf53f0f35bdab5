// The countdowns that keep running while the player is away: each has a step of one second and a step over a gap.

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/RewardRules.h"
#include "data/rules/WeekRules.h"
#include "data/tables/ChapterTables.h"
#include "model/state/UserModel.h"
#include "model/time/ClockWatch.h"
#include "model/time/WorldTimeManager.h"
#include "util/Saturating.h"
#include "util/Utils.h"

namespace {

constexpr int64_t kMillisecondsPerSecond = 1000;
constexpr float kSecondsPerHour = 3600;

/// The last pass on a clock that stands behind the one stored with the player.
ClockWatch PassWatch() { return ClockWatch("LAST_REFLASH_TIME_BEHIND"); }

int64_t Now() { return WorldTimeManager::Instance->TimestampNow(); }

/// Something that comes back one unit at a time, up to a cap; both are constants of the game.
struct Recovery {
  const char* intervalKey;
  const char* capKey;
};

constexpr const char* kOffersInterval = "ShopItemRefreshDownTime";
constexpr Recovery kBoxCharges{"ShopBoxCoolTime", "ShopBoxCDMaxHoarding"};
constexpr Recovery kStamina{"RecoverPhysicalPowerInterval", "StartPhysical"};
constexpr Recovery kFishingCharges{"FishCoolTime", "FishMaxTimes"};

void CountDown(int64_t& countdown, int64_t seconds) { countdown = std::max<int64_t>(countdown - seconds, 0); }

/// Runs a repeating countdown on by `seconds` and tells how often it ran out.
int64_t Repeat(int64_t& countdown, int64_t seconds, const char* intervalKey) {
  if (seconds < countdown) {
    countdown -= seconds;
    return 0;
  }
  const int64_t interval = StaticConfig::GetLongDataById(intervalKey);
  if (interval <= 0) {
    Log::Error("The interval {} must be above 0", intervalKey);
    return 0;
  }
  const int64_t beyond = seconds - std::max<int64_t>(countdown, 0);
  countdown = interval - beyond % interval;
  return 1 + beyond / interval;
}

/// The seconds that a per-second step takes from a countdown. One that already stands at 0 has nothing to give: it
/// runs out and restarts at its full interval.
int64_t OneSecondOf(int64_t countdown) { return countdown > 0 ? 1 : 0; }

/// The units that `seconds` bring back. The countdown stands still at or above the cap, and is full on reaching it.
int64_t Recover(const Recovery& recovery, int64_t have, int64_t& countdown, int64_t seconds) {
  const int64_t missing = SaturatingSub(StaticConfig::GetLongDataById(recovery.capKey), have);
  if (missing <= 0) return 0;
  const int64_t units = Repeat(countdown, seconds, recovery.intervalKey);
  if (units < missing) return units;
  countdown = StaticConfig::GetLongDataById(recovery.intervalKey);
  return missing;
}

/// One kind of idle income at its hourly rate.
struct IdleIncome {
  explicit IdleIncome(int perHour)
      : secondsPerUnit(perHour > 0 ? kSecondsPerHour / perHour : std::numeric_limits<float>::infinity()),
        cap(ToInt64(StaticConfig::GetFloatDataById("MaxOnHookTime") * kSecondsPerHour / secondsPerUnit)) {}

  int64_t UnitsIn(int64_t seconds) const { return ToInt64(static_cast<float>(seconds) / secondsPerUnit); }
  int64_t SecondsFor(int64_t units) const { return ToInt64(secondsPerUnit * static_cast<float>(units)); }

  float secondsPerUnit;
  int64_t cap;
};

void AccrueGold(UserModel& user, const IdleIncome& income) {
  const int64_t room = SaturatingSub(income.cap, user.mOnHookCumulativeRewards.Get(Constant::Gold_ID));
  int64_t& time = user.mOnHookCumulativeGoldTime;
  const int64_t units = income.UnitsIn(++time);
  const bool isCapped = room <= 0 || units > room;
  time = isCapped ? 0 : time - income.SecondsFor(units);
  // Gold above the cap has negative room, and is cut down to the cap.
  const int64_t gained = isCapped ? room : units;
  if (gained != 0) user.UpdateOnHookReward(Constant::Gold_ID, gained);
}

void AccrueDrawings(UserModel& user, const IdleIncome& income) {
  int64_t room = income.cap;
  for (const auto& [id, count] : user.mOnHookCumulativeRewards) {
    if (id != Constant::Gold_ID) room = SaturatingSub(room, count);
  }
  int64_t& time = user.mOnHookCumulativeDrawTime;
  if (room <= 0) {
    time = 0;
    return;
  }
  const int64_t units = std::min(income.UnitsIn(++time), room);
  for (int64_t i = 0; i < units; ++i) user.UpdateOnHookReward(GameFunction::GetRandomDraw(), 1);
  time -= income.SecondsFor(units);
}

}  // namespace

void UserModel::UpdateOffLineData() {
  if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return;
  const int64_t seconds = SaturatingSub(Now(), LastPassSince()) / kMillisecondsPerSecond;
  if (seconds < 1) {
    // A clock first seen behind the last pass has run for no time yet; it is watched from here.
    if (Now() < mLastReflashTime) UpdateReflashTime();
    return;
  }
  OffLineAdsBoxDownTime(seconds);
  OffLinePhysical(seconds);
  UpdateOffLineShopBox(seconds);
  // The next per-second step turns this time into idle income.
  mOnHookCumulativeGoldTime = SaturatingAdd(mOnHookCumulativeGoldTime, seconds);
  mOnHookCumulativeDrawTime = SaturatingAdd(mOnHookCumulativeDrawTime, seconds);
  UpdateOffLineTreasureTree(seconds);
  UpdateOffLineFishTime(seconds);
  UpdateOffLineTravelTime(seconds);
  UpdateReflashTime();
}

void UserModel::UpdateReflashTime() {
  const ClockWatch::Look look = PassWatch().Take(mLastReflashTime, Now());
  mLastReflashTime = look.kept;
  mDataIsChanged = true;
  if (!look.believedSince) return;
  // Until now a clock behind the last pass might have been the wrong one, so a season stored before it stood behind
  // held, however far ahead it ends: a clock set back must not end the real week's season. Believed, the clock ends a
  // season that began while it was ahead with the week in which it could first be believed. So the player keeps what
  // was earned in the week behind, and the season ends on a Sunday of this clock within two weeks of its coming right,
  // or at once for a player who was away longer.
  const int64_t end = GameFunction::GetEndOfWeek(*look.believedSince + ClockWatch::kBelievedAfter);
  mClimbTowerOverTimeSpan = std::min(mClimbTowerOverTimeSpan, end);
  mBattlePassOverTimeSpan = std::min(mBattlePassOverTimeSpan, end);
  InitClimbTowerRankData();
  CheckBattlePassSeason();
}

int64_t UserModel::LastPassSince() const { return PassWatch().Since(mLastReflashTime, Now()); }

void UserModel::UpdateShopBoxDownTime() {
  if (Repeat(mShopItemDownTime, OneSecondOf(mShopItemDownTime), kOffersInterval) > 0) RefreshShopItem();
  for (const auto& [type, box] : mShopBoxs) {
    if (!box->IsCharged()) continue;
    box->cumulativeTimes += Recover(kBoxCharges, box->cumulativeTimes, box->coolTime, OneSecondOf(box->coolTime));
  }
  CountDown(mShopOnHookBoxCoolTime, 1);
  mDataIsChanged = true;
}

void UserModel::UpdateOffLineShopBox(int64_t seconds) {
  if (Repeat(mShopItemDownTime, seconds, kOffersInterval) > 0) RefreshShopItem();
  for (const auto& [type, box] : mShopBoxs) {
    if (box->IsCharged()) box->cumulativeTimes += Recover(kBoxCharges, box->cumulativeTimes, box->coolTime, seconds);
  }
  CountDown(mShopOnHookBoxCoolTime, seconds);
  mDataIsChanged = true;
}

void UserModel::UpdateOnHookCumulativeTime() {
  const Static_Chapter_t* chapter = StaticChapter::GetChapter(mChapterId);
  if (!chapter || chapter->TimeGold.empty()) return;
  const int step = StaticChapter::GetChapterRewardIndex(mChapterId, mChapterMonsterWaveIndex);
  const auto goldRates = Utils::ParseList<int>(chapter->TimeGold);
  const auto drawingRates = Utils::ParseList<int>(chapter->TimeDrawing);
  if (step < 0 || step >= std::min(Count(goldRates), Count(drawingRates))) {
    Log::Error("Chapter {} has no idle rate for step {}", chapter->Id, step);
    return;
  }
  AccrueGold(*this, IdleIncome(goldRates[step]));
  AccrueDrawings(*this, IdleIncome(drawingRates[step]));
  mDataIsChanged = true;
}

void UserModel::UpdateOnHookReward(const std::string& propsID, int64_t count) {
  mOnHookCumulativeRewards[propsID] = SaturatingAdd(mOnHookCumulativeRewards.Get(propsID), count);
  mDataIsChanged = true;
}

void UserModel::UpdatePhysicalDownTime() { OffLinePhysical(OneSecondOf(mPhysicalPowerDownTime)); }

void UserModel::OffLinePhysical(int64_t seconds) {
  AddPhysical(Recover(kStamina, PropCount(Constant::Physical_ID), mPhysicalPowerDownTime, seconds));
  mDataIsChanged = true;
}

void UserModel::AddPhysical(int64_t count) { UpdateProps(Constant::Physical_ID, count); }

void UserModel::AdsBoxDownTime() {
  CountDown(mAdsBoxDownTime, 1);
  if (mAdsBoxStatus == AdsBoxStatus::Appear && mAdsBoxDownTime == 0) {
    HideAdsBox();
    mAdsBoxIsOpen = false;
  }
  mDataIsChanged = true;
}

void UserModel::OffLineAdsBoxDownTime(int64_t seconds) {
  // A box that times out while the player is away keeps its number, and so its kind of reward.
  if (mAdsBoxStatus == AdsBoxStatus::Appear && mAdsBoxDownTime < seconds) {
    mAdsBoxStatus = AdsBoxStatus::Hide;
    mAdsBoxDownTime = SaturatingAdd(mAdsBoxDownTime, StaticConfig::GetLongDataById("AdsDownTime"));
  }
  CountDown(mAdsBoxDownTime, seconds);
  mDataIsChanged = true;
}

void UserModel::TreasureTreeUpgradeDownTime() {
  if (mTreasureTreeStatus != TreasureTreeStatus::Growing) return;
  CountDown(mTreasureUpgradeDownTime, 1);
  if (mTreasureUpgradeDownTime == 0) mTreasureTreeStatus = TreasureTreeStatus::Complete;
  mDataIsChanged = true;
}

void UserModel::UpdateOffLineTreasureTree(int64_t seconds) {
  if (mTreasureTreeStatus != TreasureTreeStatus::Growing) return;
  if (mTreasureUpgradeDownTime < seconds) mTreasureTreeStatus = TreasureTreeStatus::Complete;
  CountDown(mTreasureUpgradeDownTime, seconds);
  mDataIsChanged = true;
}

void UserModel::FishDownTime() { UpdateOffLineFishTime(OneSecondOf(mFishingDownTime)); }

void UserModel::UpdateOffLineFishTime(int64_t seconds) {
  mFishingTimes += Recover(kFishingCharges, mFishingTimes, mFishingDownTime, seconds);
  mDataIsChanged = true;
}

void UserModel::TravelCateDownTime() { UpdateOffLineTravelTime(1); }

void UserModel::UpdateOffLineTravelTime(int64_t seconds) {
  for (const auto& [id, cat] : mTravelCatInfos) CountDown(cat->downTime, seconds);
  mDataIsChanged = true;
}
