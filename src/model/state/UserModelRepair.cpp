// The pass that makes a stored state fit the current tables, and the one-time migrations.

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/Constant.h"
#include "data/Progress.h"
#include "data/StaticConfig.h"
#include "data/rules/RewardRules.h"
#include "data/rules/WeekRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "model/state/UserModel.h"
#include "model/time/WorldTimeManager.h"
#include "ui/skins/WeaponPicture.h"
#include "util/Saturating.h"
#include "util/Utils.h"

namespace {

constexpr int kShopRepairVersion = 1;

/// Whether the table has dropped this id, which is then reported under `label`. A table without any row is missing
/// rather than emptied on purpose, and must not cost the player everything.
template <class Table, class Label>
bool IsDropped(const std::string& id, const char* kind, const Label& label) {
  if (Table::GetCount() == 0 || Table::Contains(id)) return false;
  Log::Debug("<color=red>{}{}不存在，已经删除</color>", kind, label);
  return true;
}

/// Gives the picture painted for the piece `from` to the piece `to`, unless `to` has one of its own.
void MovePaintedWeapon(int64_t from, int64_t to) {
  namespace fs = std::filesystem;
  const fs::path folder = Application::DataFolder() / fs::path(Constant::RecastingEquip2PngPath).relative_path();
  const fs::path source = folder / (WeaponPictureName(from) + ".png");
  const fs::path target = folder / (WeaponPictureName(to) + ".png");
  std::error_code error;
  if (!fs::is_regular_file(source, error) || fs::exists(target, error)) return;
  fs::rename(source, target, error);
  if (error) Log::Warning("the picture {} could not be renamed: {}", source.string(), error.message());
}

/// Every lookup of a piece goes by the key it is stored under, so a record whose UID says otherwise (only a hand-edited
/// save holds one) takes its key as its UID. A worn slot or a painted picture that followed the record's own UID
/// follows it to the key, unless that UID is the key of another piece, whose they then are. Keys are unique, so two
/// records that held the same UID are both kept, each under its own.
void AgreeEquipmentUIDs(UserModel& user) {
  for (const auto& [key, piece] : user.mEquipmentInfos) {
    if (piece->UID == key) continue;
    const int64_t stray = std::exchange(piece->UID, key);
    Log::Warning("the piece stored under {} said its UID was {}; it is now {}", key, stray, key);
    if (user.mEquipmentInfos.contains(stray)) continue;
    for (const auto& [type, slot] : user.mEquipmentSlotInfos) {
      if (slot->equipmentUID == stray) slot->equipmentUID = key;
    }
    MovePaintedWeapon(stray, key);
  }
}

void RemoveUnknownEquipment(UserModel& user) {
  for (const int64_t uid : user.mEquipmentInfos.Keys()) {
    if (IsDropped<StaticEquip>(user.mEquipmentInfos.at(uid)->ID, "装备", uid)) user.RemoveEquipment(uid);
  }
  for (const auto& [type, slot] : user.mEquipmentSlotInfos) {
    if (!user.mEquipmentInfos.contains(slot->equipmentUID)) slot->equipmentUID = 0;
  }
}

void RemoveUnknownRoles(UserModel& user) {
  for (const int64_t uid : user.mRoleInfos.Keys()) {
    if (IsDropped<StaticRole>(user.mRoleInfos.at(uid)->ID, "角色", uid)) user.mRoleInfos.erase(uid);
  }
  if (user.OnWarRoleInfo()) return;
  if (user.mRoleInfos.empty()) user.UnlockRole(StaticConfig::GetDataById("StartRoleId"));
  user.OnWarRole(user.mRoleInfos.begin()->first);
}

void RemoveUnknownGoods(UserModel& user) {
  for (const std::string& id : user.mProps.Keys()) {
    if (IsDropped<StaticProp>(id, "道具", id)) user.mProps.erase(id);
  }
  std::erase_if(user.mTreasureIds,
                [](const std::string& id) { return IsDropped<StaticChapterTreasure>(id, "宝物", id); });
  // The start draws a new environment for a season that is left without one.
  std::erase_if(user.mClimbTowerEnvironmentIDs,
                [](int id) { return IsDropped<StaticBattlefieldEffect>(std::to_string(id), "战场环境", id); });
}

// A save may hold any number, so every number that the game counts with is brought into a range where its sums
// cannot run over. No state that the game itself wrote lies outside these ranges.

/// Counts of a kind that grows by one or a few at a time; far below the limit of an `int`, so steps on it stay exact.
constexpr int kMostTimes = 1'000'000'000;
/// Amounts and points: a quarter of the range of an `int64_t`, so that two of them add up without running over.
constexpr int64_t kMostAmount = std::numeric_limits<int64_t>::max() / 4;
/// What a prop can pile up to. The best idle gold, some 630,000 an hour, doubled by adverts, comes to about 10^10 a
/// year, so this takes a lifetime of play at the best rate; and it still fits every label that shows a count.
constexpr int64_t kMostProps = 999'999'999'999;
/// A countdown without a constant of its own to bound it: thirty days, far beyond any in the tables.
constexpr int64_t kLongestCountdown = 30 * 86'400;
/// How far a stored time may stand from now. A device clock can be wrong by years, even reset to 1970, and what the
/// game wrote then is the game's own to deal with when the clock is right again; only a time a century away from now
/// came from no clock at all.
constexpr int64_t kSecondsPerCentury = 100 * 366 * 86'400LL;
constexpr int64_t kFarthestFromNow = kSecondsPerCentury * 1000;
/// A sign-in day past this is folded back into its cycle: a hundred years of daily sign-ins.
constexpr int kLastSignInDay = 100 * 366;
/// When the tables give no piece at all: a piece's worth grows by a fifth with each level, and at this level is still
/// far below where it runs past the numbers that a label can show.
constexpr int kHighestPieceLevel = 100;

/// The largest value of a column; none for a table without rows.
template <class Table, class Row>
std::optional<int> Highest(int Row::*column) {
  std::optional<int> highest;
  for (const Row& row : Table::GetAllDatas()) highest = std::max(highest.value_or(row.*column), row.*column);
  return highest;
}

/// The tower's top floor, the last of its highest stage; none for a tower without stages.
std::optional<int> TopTowerFloor() {
  std::optional<int> top;
  for (const Static_Chapter_t* stage : StaticChapter::GetAllEndless()) {
    const std::vector<int> floors = Utils::ParseList<int>(stage->StageStartEnd);
    if (floors.size() >= 2) top = std::max(top.value_or(floors[1]), floors[1]);
  }
  return top;
}

template <class Number>
void Bound(Number& value, std::type_identity_t<Number> lowest, std::type_identity_t<Number> highest) {
  value = std::clamp(value, lowest, std::max(lowest, highest));
}

void BoundCount(int& count) { Bound(count, 0, kMostTimes); }
void BoundCount(int64_t& count) { Bound(count, 0, kMostAmount); }

/// A countdown runs from its full length down to 0.
void BoundCountdown(int64_t& seconds, int64_t longest) { Bound(seconds, 0, longest > 0 ? longest : kLongestCountdown); }
void BoundCountdown(int64_t& seconds, const char* lengthKey) {
  BoundCountdown(seconds, StaticConfig::GetLongDataById(lengthKey));
}

template <class Map>
void BoundCounts(Map& counts) {
  for (auto& [key, count] : counts) BoundCount(count);
}

bool IsFarFrom(int64_t time, int64_t now) {
  return time < SaturatingSub(now, kFarthestFromNow) || time > SaturatingAdd(now, kFarthestFromNow);
}

/// A time that the game took from its clock, which is never before 1970; one that no clock gave becomes now.
void BoundMoment(int64_t& time, int64_t now) {
  if (time < 0 || IsFarFrom(time, now)) time = now;
}

/// The end of a season is 0 for none yet, or a week's end that a clock once showed. One that is later than the running
/// season's is kept, so that a clock set back and then right again finds the same season; only an end that no clock
/// gave becomes the running season's.
void BoundSeasonEnd(int64_t& end, int64_t runningEnd, int64_t now) {
  if (end < 0) end = 0;
  if (runningEnd > 0 && end > runningEnd && IsFarFrom(end, now)) end = runningEnd;
}

void BoundProgress(UserModel& user) {
  if (const int last = StaticChapter::GetLastChapterID(); last > 0) {
    // Clearing the last chapter moves the progress one past it.
    Bound(user.mChapterId, 0, last + 1);
  }
  Bound(user.mChapterMonsterWaveIndex, 0, kWavesPerChapterCode - 1);
  Bound(user.mFightChapterID, 0,
        std::max(StaticChapter::GetLastChapterClimbID(), StaticChapter::GetLastChapterID() + 1));
  Bound(user.mFightChapterMonsterWaveIndex, 0, kWavesPerChapterCode - 1);
  Bound(user.mClimbTowerWaveIndex, 0, TopTowerFloor().value_or(kMostTimes));
  BoundCount(user.mClimbTowerRewardID);
  // A place on the tower's board, which the season's end pays by; 0 for none.
  Bound(user.mClimbTowerRankIndex, 0, static_cast<int>(user.mClimbTowerRankInfos.size()));
  BoundCount(user.mGuideTaskID);
  BoundCount(user.mCurGuideTaskId);
  BoundCount(user.mGuideTaskTimes);
  BoundCount(user.mShopOnHookBoxID);
  BoundCount(user.mShopRepairVesion);
  if (const auto top = Highest<StaticTreasureTree>(&Static_TreasureTree_t::LevelIndex)) {
    Bound(user.mTreasureTreeLevelIndex, 0, *top);
  }

  if (user.mSignInDayIndex < 1) user.mSignInDayIndex = 1;
  if (const int cycle = StaticSignIn::GetCount(); cycle > 0 && user.mSignInDayIndex > kLastSignInDay) {
    user.mSignInDayIndex = 1 + (user.mSignInDayIndex - 1) % cycle;
  }
  // One past the last day is the gift that has ended; a day before the first is the start-up's to mend.
  if (const auto last = Highest<StaticSignInSeven>(&Static_SignInSeven_t::DayIndex)) {
    user.m7DayGiftBagIndex = std::min(user.m7DayGiftBagIndex, *last + 1);
  }
}

/// The highest level that a piece comes with: the chapters give the levels of their boxes and drops, a fixed piece
/// one near its chapter's, and the start its own.
int HighestPieceLevel() {
  std::optional<int> highest;
  const auto consider = [&](int level) { highest = std::max(highest.value_or(level), level); };
  for (const int level : StaticConfig::GetIntArrayDataById("InitialEquipLv")) consider(level);
  for (const Static_Chapter_t& chapter : StaticChapter::GetAllDatas()) {
    consider(chapter.BoxEquipLevel);
    for (const int level : Utils::ParseList<int>(chapter.EquipDropLevel)) consider(level);
    for (const Static_Equip_t& piece : StaticEquip::GetAllDatas()) {
      if (piece.IsRandom != 1) consider(GameFunction::GetFixedEquipLevel(piece.Level, chapter.BoxEquipLevel));
    }
  }
  return highest.value_or(kHighestPieceLevel);
}

/// The quality and level of a piece, owned or still to come as goods or from the shop.
void BoundPiece(int& quality, int& level, int highestLevel) {
  Bound(quality, 0, Highest<StaticQuality>(&Static_Quality_t::Id).value_or(kMostTimes));
  Bound(level, 0, highestLevel);
}

/// A new piece rolls each affix's quality from the weights of its own quality, one weight a step.
int HighestAffixQuality() {
  int highest = 1;
  for (const Static_Quality_t& quality : StaticQuality::GetAllDatas()) {
    highest = std::max(highest, Count(Utils::ParseList<int>(quality.BasicsQualityWeight)));
  }
  return highest;
}

void BoundAffixes(AffixList& affixes) {
  const int highest = HighestAffixQuality();
  for (BasicsAttributeInfo& affix : affixes) Bound(affix.quality, 1, highest);
}

/// A recast value lies between nothing and the best that its attribute gives.
void BoundRecasts(std::vector<CastingAttributeInfo>& recasts) {
  for (CastingAttributeInfo& recast : recasts) {
    const auto* row = StaticBasicsAttribute::GetBasics(recast.ID);
    if (!(recast.attribute >= 0)) recast.attribute = 0;
    if (row && row->BasicsValue > 0) recast.attribute = std::min(recast.attribute, row->BasicsValue);
  }
}

void BoundBelongings(UserModel& user) {
  for (auto& [id, count] : user.mProps) Bound(count, 0, kMostProps);
  BoundCounts(user.mOnHookCumulativeRewards);
  const int highestRoleLevel = StaticRoleLevel::GetRoleMaxLevel();
  const int topRoleLevel = highestRoleLevel > 0 ? highestRoleLevel : kMostTimes;
  for (const auto& [uid, role] : user.mRoleInfos) Bound(role->level, 1, topRoleLevel);
  const int highestPieceLevel = HighestPieceLevel();
  for (const auto& [uid, piece] : user.mEquipmentInfos) {
    BoundPiece(piece->quality, piece->level, highestPieceLevel);
    BoundAffixes(piece->attachedAttributes);
    BoundRecasts(piece->castingsAttributes);
  }
  const int topSlotLevel = Highest<StaticEquipStrengthen>(&Static_EquipStrengthen_t::Level).value_or(kMostTimes);
  for (const auto& [type, slot] : user.mEquipmentSlotInfos) Bound(slot->level, 0, topSlotLevel);
  for (const auto& [id, talent] : user.mNeiGongTalentInfos) BoundCount(talent->level);
  for (const auto& [uid, offer] : user.mShopItems) {
    BoundCount(offer->buyTimes);
    BoundCount(offer->count);
    BoundCount(offer->costPropsCount);
    if (offer->goodsType == GoodsType::Equip) BoundPiece(offer->quality, offer->level, highestPieceLevel);
  }
}

void BoundGoods(const GoodsList& goods) {
  const int highestPieceLevel = HighestPieceLevel();
  for (const GoodsInfoPtr& item : goods) {
    BoundCount(item->count);
    BoundCount(item->quality);
    BoundCount(item->level);
    if (item->type != GoodsType::Equip) continue;
    BoundPiece(item->quality, item->level, highestPieceLevel);
    BoundAffixes(item->attachedAttributes);
  }
}

/// Time that cannot be negative; not-a-number and an endless time are none.
void BoundDuration(float& seconds) {
  if (!(seconds >= 0) || std::isinf(seconds)) seconds = 0;
}

/// The fight left open, and what is waiting to be collected from it and from the chapters.
void BoundFight(UserModel& user) {
  BoundGoods(user.mAdsGoodsInfos);
  BoundGoods(user.mFightChapterDropInfos);
  for (const auto& [id, box] : user.mChapterRewardBoxs) BoundGoods(box->goodsInfo);
  BattleData& battle = user.mBattleData;
  BoundCount(battle.mAlreadyRebirthNum);
  BoundCount(battle.mFreeRefreshTalentNum);
  Bound(battle.waveIndex, 0, kWavesPerChapterCode - 1);
  BoundDuration(battle.mTotalTime);
  if (const auto& hero = battle.mBattlePlayerSaveData) {
    BoundCount(hero->mTreasureMoney);
    for (const auto& talent : hero->mBattleTalentDataList) BoundCount(talent->mCurTalentLevel);
    for (const auto& list : {&hero->mBattleTreasureDataList, &hero->mShopTreasureDataList}) {
      for (const auto& treasure : *list) BoundCount(treasure->mCurTreasureLevel);
    }
  }
}

void BoundCounters(UserModel& user) {
  // Fishing comes back up to the table's number of casts. A refill is offered only when none is left, but the casts
  // may come back while the offer stands, and the refill then goes above them: never by more than a day's refills.
  const int64_t mostCasts = StaticConfig::GetLongDataById("FishMaxTimes");
  const int64_t refills = std::max<int64_t>(StaticConfig::GetLongDataById("FishAdsAddTimes"), 0);
  Bound(user.mFishingTimes, 0, mostCasts > 0 ? mostCasts + refills : kMostAmount);
  for (int64_t* count :
       {&user.mAddPhysicalTimes, &user.mAdsBoxNumber, &user.mAdsBoxReceiveTimes, &user.mFishingAdsAddTimes,
        &user.mTreasureAdsTimes, &user.mBattlePassDailyExp, &user.mBattlePassSeasonLevel, &user.mNotRespurceAdsTimes}) {
    BoundCount(*count);
  }
  for (int* count : {&user.mShopGoodsBoxAdsTimes, &user.mTravelCatBlessAdsTimes, &user.mLottryCount,
                     &user.mLotteryIndex, &user.mChangeNickNameTimes, &user.mAddNeiGongPointAdsTimes}) {
    BoundCount(*count);
  }
  for (const auto& [type, box] : user.mShopBoxs) {
    BoundCount(box->openTimes);
    BoundCount(box->dayOpenTimes);
    BoundCount(box->cumulativeTimes);
  }
  for (const auto& [type, task] : user.mDailyTaskInfos) BoundCount(task->times);
  BoundCounts(user.mDailyTasks);
  BoundCounts(user.mBattlePassDailyTasks);
  BoundCounts(user.mBattlePassSeasonTasks);
  for (const auto& [group, task] : user.mAchievementTaskInfos) BoundCount(task->times);
  for (const auto& [uid, person] : user.mClimbTowerRankInfos) {
    BoundCount(person->fightPower);
    BoundCount(person->levelID);
    BoundCount(person->refreshTimes);
  }
}

void BoundCountdowns(UserModel& user) {
  BoundCountdown(user.mPhysicalPowerDownTime, "RecoverPhysicalPowerInterval");
  BoundCountdown(user.mShopItemDownTime, "ShopItemRefreshDownTime");
  BoundCountdown(user.mFishingDownTime, "FishCoolTime");
  BoundCountdown(user.mAdsBoxDownTime,
                 std::max(StaticConfig::GetLongDataById("AdsStayTime"), StaticConfig::GetLongDataById("AdsDownTime")));
  for (const auto& [type, box] : user.mShopBoxs) BoundCountdown(box->coolTime, "ShopBoxCoolTime");
  BoundCountdown(user.mShopOnHookBoxCoolTime, kLongestCountdown);
  BoundCountdown(user.mTreasureUpgradeDownTime, kLongestCountdown);
  for (const auto& [id, cat] : user.mTravelCatInfos) BoundCountdown(cat->downTime, kLongestCountdown);
  Bound(user.mClimbTowerRankPersonRefreshDownTime, 0, Constant::ClimbTower_Refresh_Interval_Time);
  // Idle time is the time away, which stands whole until the next tick turns it into income up to a cap of hours,
  // and at a step that pays nothing it keeps growing. Only a time that no clock gives is too long.
  Bound(user.mOnHookCumulativeGoldTime, 0, kSecondsPerCentury);
  Bound(user.mOnHookCumulativeDrawTime, 0, kSecondsPerCentury);
  const float longestAutoFight = std::max(StaticConfig::GetFloatDataById("FightAutoMaxTime"),
                                          StaticConfig::GetFloatDataById("FightAutoInitialTime"));
  BoundDuration(user.mFightAutoTime);
  if (longestAutoFight > 0) user.mFightAutoTime = std::min(user.mFightAutoTime, longestAutoFight);
}

void BoundMoments(UserModel& user) {
  // Without a trusted clock there is no now to measure against.
  if (!WorldTimeManager::Instance->IsWorldTimeSafe()) return;
  const int64_t now = WorldTimeManager::Instance->TimestampNow();
  BoundMoment(user.mLastReflashTime, now);
  BoundMoment(user.mLastOnHookTime, now);
  BoundSeasonEnd(user.mClimbTowerOverTimeSpan, GameFunction::GetClimbTowerEndDownTime(), now);
  BoundSeasonEnd(user.mBattlePassOverTimeSpan, GameFunction::GetBattlePassEndDownTime(), now);
}

/// The rename box takes this many characters; a name that a save holds is never longer.
constexpr size_t kLongestName = 8;

void BoundNames(UserModel& user) {
  user.mNickName = Utils::CutText(std::move(user.mNickName), kLongestName);
  for (const auto& [uid, person] : user.mClimbTowerRankInfos) {
    person->nickName = Utils::CutText(std::move(person->nickName), kLongestName);
  }
}

void BoundNumbers(UserModel& user) {
  BoundProgress(user);
  BoundBelongings(user);
  BoundCounters(user);
  BoundCountdowns(user);
  BoundFight(user);
  BoundMoments(user);
}

/// Heroes that levelled up before inner power existed receive the points of those levels.
void GrantEarlierNeiGongPoints(UserModel& user) {
  for (const auto& [uid, role] : user.mRoleInfos) {
    const Static_Role_t* row = StaticRole::GetRole(role->ID);
    if (!row) continue;
    const int64_t points = StaticRoleLevel::GetRoleAllCostNeiGongPoint(role->level, row->Quality);
    user.UpdateProps(Constant::NeiGongTalentPoint_ID, points);
  }
}

}  // namespace

void UserModel::CheckSafeData() {
  // Collections that an older save lacks or holds as null have already been read as empty.
  if (mIsNewFishData) {
    mIsNewFishData = false;
    mFishingTimes = StaticConfig::GetLongDataById("FishMaxTimes");
    mFishingDownTime = StaticConfig::GetLongDataById("FishCoolTime");
  }
  if (!mIsInitAutoTime) {
    mIsInitAutoTime = true;
    mFightAutoTime = StaticConfig::GetFloatDataById("FightAutoInitialTime");
  }
  AgreeEquipmentUIDs(*this);
  RemoveUnknownEquipment(*this);
  RemoveUnknownRoles(*this);
  RemoveUnknownGoods(*this);
  BoundNumbers(*this);
  BoundNames(*this);
  for (const auto& [id, cat] : mTravelCatInfos) {
    if (cat->blessPropsID.empty()) cat->blessPropsID = Constant::Gold_ID;
  }
  if (mShopRepairVesion < kShopRepairVersion) {
    FillShopBoxes();
    ++mShopRepairVesion;
  }
  if (!mIsReSetNeiGongPoint) {
    GrantEarlierNeiGongPoints(*this);
    mIsReSetNeiGongPoint = true;
  }
  mDataIsChanged = true;
}
