// The weekly tower season and its local leaderboard of generated rivals.

#include "data/Constant.h"
#include "data/NicknameUtil.h"
#include "data/StaticConfig.h"
#include "data/rules/ContentRules.h"
#include "data/rules/HeroRules.h"
#include "data/rules/WeekRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/RankTables.h"
#include "model/state/ListHelpers.h"
#include "model/state/UserModel.h"
#include "model/time/WorldTimeManager.h"
#include "util/Saturating.h"
#include "util/Utils.h"

namespace {

using Constant::ClimbTower_Rank_MyUID;
using Constant::ClimbTower_Refresh_Interval_Time;
using RandomHelper::RandomRange;

constexpr int kBoardSize = 200;
/// The chest id that stands for "none collected yet"; chests are numbered on from it.
constexpr int kNoChest = 1000;
/// A new rival's power, as a share of the player's.
constexpr float kWeakestRival = 0.8f;
constexpr float kStrongestRival = 1.2f;
/// A draw from 0 to 99 above this takes the less common kind of name.
constexpr int kCommonNameDraw = 80;
constexpr int kSunday = 0;
constexpr int kSaturday = 6;
constexpr int64_t kSecond = 1000;
constexpr int64_t kDay = 86'400 * kSecond;

bool IsTowerUnlocked(const UserModel& user) {
  return user.LevelWave() >= StaticUnlock::GetUnlockLevelByModel(UIName::ClimbTower);
}

bool DrawsUncommonName() { return RandomRange(0, 100) > kCommonNameDraw; }
// A chance of 1 or more is certain to happen, so multiplied chances need no upper limit.
bool Happens(float chance) { return RandomRange(0.f, 1.f) <= chance; }

// With 19 draws in 100 above the limit, about 19% of the names come from StaticNickName. The rest
// draw again, which gives about 15% with argument 1 and 66% with 0.
std::string RivalName() {
  if (DrawsUncommonName()) return StaticNickName::GetRandomText();
  return NicknameUtil::GetRandomNickname(DrawsUncommonName() ? 1 : 0);
}

ClimbTowerPersonInfoPtr NewRival(int64_t uid, int64_t playerPower, std::vector<int>& activeTypes) {
  auto rival = std::make_shared<ClimbTowerPersonInfo>();
  rival->UID = uid;
  rival->fightPower = ToInt64(RandomRange(kWeakestRival, kStrongestRival) * static_cast<float>(playerPower));
  rival->levelID = GameFunction::GetClimbTowerRankLevel(rival->fightPower);
  rival->activeType = TakeRandom(activeTypes);
  rival->nickName = RivalName();
  return rival;
}

/// Calls `visit` with each rival and its performer row.
template <class Visit>
void ForEachRival(UserModel& user, Visit visit) {
  for (const auto& [uid, rival] : user.mClimbTowerRankInfos) {
    // The player's own entry lives in the same map, but its power and level come from play, so
    // rival growth must not touch it.
    if (uid == ClimbTower_Rank_MyUID) continue;
    if (const Static_RankPerformer_t* performer = StaticRankPerformer::GetDataByActiveType(rival->activeType)) {
      visit(*rival, *performer);
    } else {
      Log::Error("RankPerformer has no row {}", rival->activeType);
    }
  }
}

// Covers a whole day without the chance draws of RefreshRankPersonInfoOnce. The level is worked
// out after the power has grown, and the refresh count starts over as on a new day.
void GrowByOneDay(ClimbTowerPersonInfo& rival, const Static_RankPerformer_t& performer) {
  const float base = StaticRankPowerGrowUp::GetRankPowerGrow(rival.fightPower) * performer.DayPower;
  const double growth = std::pow(static_cast<double>(base), static_cast<double>(performer.DayPowerMultiple));
  rival.fightPower = ToInt64(static_cast<double>(rival.fightPower) * growth);
  rival.levelID = GameFunction::GetClimbTowerRankLevel(rival.fightPower);
  rival.refreshTimes = 0;
}

}  // namespace

void UserModel::InitClimbTowerRankData() {
  const int64_t seasonEnd = GameFunction::GetClimbTowerEndDownTime();
  // A season end later than the stored one means a new season; otherwise the wave, the chest and a
  // filled board stand.
  const bool isNewSeason = mClimbTowerOverTimeSpan < seasonEnd;
  if (isNewSeason || mClimbTowerEnvironmentIDs.empty()) {
    mClimbTowerEnvironmentIDs = {GameFunction::GetRandomClimbTowerEnvironmentID()};
  }
  if (isNewSeason) {
    mClimbTowerOverTimeSpan = seasonEnd;
    mClimbTowerWaveIndex = 0;
    mClimbTowerRewardID = kNoChest;
  }
  // Comes after the resets above, because the player's new row takes its level from
  // mClimbTowerWaveIndex.
  if (isNewSeason || mClimbTowerRankInfos.empty()) InitClimbTowerRankInfos();
  mDataIsChanged = true;
}

void UserModel::InitClimbTowerRankInfos() {
  if (!IsTowerUnlocked(*this)) return;
  // Taken from the old board before it is cleared, so the place reached there is kept until
  // ReceiveRankReward sets it to 0. With no board yet it is 0.
  mClimbTowerRankIndex = GetClimbTowerRankIndex();
  mClimbTowerRankInfos.clear();

  const RoleInfoPtr hero = OnWarRoleInfo();
  // With no hero at war the power is 0, and so is that of every rival, being a share of it.
  const int64_t power = hero ? GameFunction::GetRoleFightPower(hero->ID, hero->level) : 0;
  mClimbTowerRankInfos[ClimbTower_Rank_MyUID] = std::make_shared<ClimbTowerPersonInfo>(ClimbTowerPersonInfo{
      .UID = ClimbTower_Rank_MyUID, .nickName = mNickName, .fightPower = power, .levelID = mClimbTowerWaveIndex});

  std::vector<int> activeTypes = StaticRankPerformer::GetRankPerformerActiveTypes();
  if (Count(activeTypes) < kBoardSize - 1) Log::Error("RankPerformer has fewer than {} rivals", kBoardSize - 1);
  // Rivals take the ids 1 to 199, so the player's id must lie outside that range or its row would
  // be replaced. Running out of types ends the loop early and leaves a smaller board.
  for (int64_t uid = 1; uid < kBoardSize && !activeTypes.empty(); ++uid) {
    mClimbTowerRankInfos[uid] = NewRival(uid, power, activeTypes);
  }
  mDataIsChanged = true;
}

std::vector<ClimbTowerPersonInfoPtr> UserModel::SortedClimbTowerRank() const {
  std::vector<ClimbTowerPersonInfoPtr> board = mClimbTowerRankInfos.Values();
  // Highest level first; rows with equal levels keep the order in which the map gives them.
  std::ranges::stable_sort(board, std::greater(), &ClimbTowerPersonInfo::levelID);
  return board;
}

int UserModel::GetClimbTowerRankIndex() const {
  if (!IsTowerUnlocked(*this)) return 0;
  const auto board = SortedClimbTowerRank();
  const auto mine = std::ranges::find(board, ClimbTower_Rank_MyUID, &ClimbTowerPersonInfo::UID);
  // Places count from 1, which leaves 0 to mean that the player has none.
  return mine == board.end() ? 0 : static_cast<int>(mine - board.begin()) + 1;
}

void UserModel::UpdateClimbTowerRankPersonRefreshDownTime() {
  if (!IsTowerUnlocked(*this)) return;
  mDataIsChanged = true;
  if (--mClimbTowerRankPersonRefreshDownTime > 0) return;
  mClimbTowerRankPersonRefreshDownTime = ClimbTower_Refresh_Interval_Time;
  RefreshRankPersonInfoOnce(WorldTimeManager::Instance->TimestampNow());
  MarkToday(Constant::KEY_CLIMB_TOWER_RANK_PLAYER_REFRESH);
}

void UserModel::RefreshRankPersonInfoOnce(int64_t timestamp) {
  const DateTime time = Utils::TimestampToDateTime(timestamp, Utils::kGameZoneHours);
  const Static_RankActiveTime_t* activity = StaticRankActiveTime::GetActiveDataByHour(time.hour);
  if (!activity) {
    Log::Error("RankActiveTime has no row for hour {}", time.hour);
    return;
  }
  const bool isWeekend = time.DayOfWeek() == kSaturday || time.DayOfWeek() == kSunday;
  const int stepsPerDay = StaticConfig::GetIntDataById("RankPerformerScoreBreakMaxCount");
  ForEachRival(*this, [&](ClimbTowerPersonInfo& rival, const Static_RankPerformer_t& performer) {
    // A rival that has used up its level updates for the day is skipped altogether, so its power
    // stands still too until the count is reset.
    if (rival.refreshTimes >= stepsPerDay) return;
    // The two draws are separate: power may grow several times before the second draw brings the
    // level up to it. Only the second counts towards the day's limit.
    if (Happens(activity->FightPowerMagnification * performer.FightPower)) {
      const float growth = StaticRankPowerGrowUp::GetRankPowerGrow(rival.fightPower);
      rival.fightPower = ToInt64(static_cast<float>(rival.fightPower) * growth);
    }
    if (Happens(activity->ScoreMagnification *
                (isWeekend ? performer.ScoreRenovateWeekend : performer.ScoreRenovate))) {
      rival.levelID = GameFunction::GetClimbTowerRankLevel(rival.fightPower);
      ++rival.refreshTimes;
    }
  });
  mDataIsChanged = true;
}

void UserModel::UpdataOffLineClimbTowerTime() {
  if (!IsTowerUnlocked(*this)) return;
  // Time past the season's end is cut off, so rivals do not grow on a finished board.
  const int64_t end = std::min(mClimbTowerOverTimeSpan, WorldTimeManager::Instance->TimestampNow());
  const int64_t since = LastPassSince();
  const int64_t gap = SaturatingSub(end, since);
  if (gap <= 0) return;
  if (gap / kSecond < mClimbTowerRankPersonRefreshDownTime) {
    // With 300 seconds left and 90 spent away, 210 remain. The strict comparison above keeps the
    // result over 0.
    mClimbTowerRankPersonRefreshDownTime -= static_cast<int>(gap / kSecond);
    return;
  }
  if (gap >= kDay) {
    // From one day on, only whole days count: 60 hours away give two rounds of growth, and the
    // other 12 hours add nothing.
    for (int64_t day = 0; day < gap / kDay; ++day) ForEachRival(*this, GrowByOneDay);
    MarkToday(Constant::KEY_CLIMB_TOWER_RANK_PLAYER_REFRESH);
    return;
  }
  constexpr int64_t kStep = ClimbTower_Refresh_Interval_Time * kSecond;
  // A shorter gap is replayed pass by pass, each with its own time of day, so that the hour's
  // activity and the weekend rates apply as they do in a running game.
  for (int64_t time = since; time < end; time += kStep) {
    RefreshRankPersonInfoOnce(time + kStep);
    // A step that crosses midnight starts the daily limit over, or rivals at their limit would
    // stay skipped for the rest of the replay.
    if (Utils::GetLocalDaysInterval(time + kStep, time) > 0) ResetRankRefreshTimes();
  }
}

void UserModel::ResetRankRefreshTimes() {
  for (const auto& [uid, person] : mClimbTowerRankInfos) person->refreshTimes = 0;
}

void UserModel::UpdateClimbTowerWaveIndex(int climbTowerID, int waveIndex) {
  mFightChapterID = climbTowerID;
  mDataIsChanged = true;
  const int floor = StaticChapter::GetWaveIndxByClimbTowerID(climbTowerID) + waveIndex;
  // Only a new best counts: a chapter base of 20 and wave 3 give 23, which changes nothing if 25
  // was reached before.
  if (floor <= mClimbTowerWaveIndex) return;
  mClimbTowerWaveIndex = floor;
  if (const auto mine = mClimbTowerRankInfos.Get(ClimbTower_Rank_MyUID)) mine->levelID = floor;
}

void UserModel::ExistClimbTower() {
  mFightChapterID = 0;
  CancelBattleInfo();
}

void UserModel::ReceiveClimbTowerReward(int endlessTrialsID) {
  mClimbTowerRewardID = endlessTrialsID;
  mDataIsChanged = true;
}

void UserModel::UpdateClimbTowerRankMyFight(int64_t fightPower) {
  if (const auto mine = mClimbTowerRankInfos.Get(ClimbTower_Rank_MyUID)) {
    // The board is sorted by level, so new power alone does not move the player's place.
    mine->fightPower = fightPower;
    mDataIsChanged = true;
  }
}

void UserModel::ReceiveRankReward() {
  mClimbTowerRankIndex = 0;
  mDataIsChanged = true;
}
