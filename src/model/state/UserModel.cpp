/*
 * Loads the player state, fills it for a new player, brings it up to date at the start and writes
 * it back. Load comes first and either takes over the stored state or calls LoadInitData; Init
 * then works on the result, registers for the save and refresh messages and runs the catch-up
 * steps. Changes set mDataIsChanged, and a save message leads to SaveData, which writes only when
 * that flag is set and the first tutorial group is finished.
 */
#include "model/state/UserModel.h"

#include "data/Constant.h"
#include "data/Progress.h"
#include "data/StaticConfig.h"
#include "data/rules/WeekRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/RewardTables.h"
#include "model/save/SettingsStoreEx.h"
#include "model/time/ReflashDataManager.h"
#include "model/time/WorldTimeManager.h"
#include "util/IdGenerater.h"

namespace {

/// Copies a stored text that cannot be read, an empty one too, to a key of its own, out of reach of the new player's
/// saves. Tells whether it was not kept before.
bool KeepUnreadableSave(const std::string& text) {
  // The same text can come back at several starts, because the main key is not overwritten until
  // SaveData may write. If backup 1 holds another text and backup 2 is free, the text goes to 2;
  // next time it is found there and the result is false.
  for (int number = 1;; ++number) {
    const std::string key = fmt::format("{}_BACKUP_{}", Constant::KEY_USER_SAVE_DATA, number);
    if (SettingsStoreEx::HasKey(key)) {
      if (SettingsStoreEx::GetString(key) == text) return false;
      continue;
    }
    SettingsStoreEx::SetString(key, text);
    SettingsStoreEx::Save();
    return true;
  }
}

void GiveStartEquipment(UserModel& user) {
  const auto ids = StaticConfig::GetStringArrayDataById("InitialEquip");
  const auto qualities = StaticConfig::GetIntArrayDataById("InitialEquipQuality");
  const auto levels = StaticConfig::GetIntArrayDataById("InitialEquipLv");
  // The shortest list decides. With five ids, five qualities, four levels and enough slots, four
  // pieces are given and the error is logged.
  const size_t usable = std::min({ids.size(), qualities.size(), levels.size(), std::size(kEquipmentSlots)});
  if (usable < ids.size()) Log::Error("InitialEquip lists a piece without a quality, level or slot");
  for (size_t i = 0; i < usable; ++i) {
    user.WearEquipment(kEquipmentSlots[i], user.AddEquipment(ids[i], qualities[i], levels[i]));
  }
}

void GiveStartProps(UserModel& user) {
  const auto ids = StaticConfig::GetStringArrayDataById("StartProp");
  const auto counts = StaticConfig::GetLongArrayDataById("StartPropNum");
  if (counts.size() < ids.size()) Log::Error("StartProp lists a prop without a count");
  for (size_t i = 0; i < std::min(ids.size(), counts.size()); ++i) user.UpdateProps(ids[i], counts[i]);
}

/// What has to catch up only while the clock can be trusted.
void RefreshGameOnLineData(UserModel& user) {
  if (WorldTimeManager::Instance->IsWorldTimeSafe()) user.UpdataOffLineClimbTowerTime();
}

/// A stored day that the gift table no longer has starts the gift over, from tomorrow.
void CheckSevenDayGift(UserModel& user) {
  const int index = StaticSignInSeven::CheckData(user.m7DayGiftBagIndex);
  if (index == user.m7DayGiftBagIndex) return;
  user.Receive7DayGiftBag();
  // Assigned after the call, so that the day from CheckData is the one that remains.
  user.m7DayGiftBagIndex = index;
}

}  // namespace

void UserModel::Load() {
  if (const auto stored = SettingsStoreEx::GetObject<UserModel>(Constant::KEY_USER_SAVE_DATA)) {
    // Moves only the DataModel part. The flag belongs to UserModel and is untouched by the move,
    // so reading it from stored on the next line is still valid.
    static_cast<DataModel&>(*this) = std::move(*stored);
    mDataIsChanged = stored->mDataIsChanged;
    return;
  }
  // Only no stored value at all is a new player; an empty one is a save that was lost.
  mIsUnreadableSaveNew = SettingsStoreEx::HasKey(Constant::KEY_USER_SAVE_DATA) &&
                         KeepUnreadableSave(SettingsStoreEx::GetString(Constant::KEY_USER_SAVE_DATA));
  LoadInitData();
}

void UserModel::LoadInitData() {
  UpdateProps(Constant::Gold_ID, StaticConfig::GetLongDataById("StartGold"));
  UpdateProps(Constant::Diamond_ID, StaticConfig::GetLongDataById("StartDiamond"));
  UpdateProps(Constant::Physical_ID, StaticConfig::GetLongDataById("StartPhysical"));
  mChapterId = StaticConfig::GetIntDataById("StartGameLevelID");
  OnWarRole(UnlockRole(StaticConfig::GetDataById("StartRoleId")));
  GiveStartEquipment(*this);
  GiveStartProps(*this);

  RefreshShopItem();
  mShopItemDownTime = StaticConfig::GetLongDataById("ShopItemRefreshDownTime");
  for (const ShopBoxType type : {ShopBoxType::Diamond, ShopBoxType::Draw, ShopBoxType::Gold}) {
    // The entries must exist before FillShopBoxes runs; their counters start at 0.
    mShopBoxs[type] = std::make_shared<ShopBoxInfo>(ShopBoxInfo{.boxType = type});
  }
  FillShopBoxes();
  ResetShopOnHookBox();
  mAdsBoxDownTime = StaticConfig::GetLongDataById("AdsStayTime");
  mAdsGoodsInfos = GetAdsReward();

  mLastOnHookTime = WorldTimeManager::Instance->TimestampNow();
  UpdateReflashTime();
}

// Expects a state that Load has filled. The catch-up steps run here once, and later day changes
// arrive through the refresh message.
void UserModel::Init() {
  MessageManager::Instance->AddListener(Constant::MSG_SAVE_DATA, this);
  MessageManager::Instance->AddListener(CommonEventType::COMMON_EVENT_REFLASH_DATA, this);
  // A tutorial group never resumes in the middle.
  UpdateGuide(0, 0);
  CheckSafeData();
  RefreshGameOnLineData(*this);
  RefreshNextDayData();
  UpdateOffLineData();
  InitClimbTowerRankData();
  for (const std::string& id : StaticChapterTreasure::GetStartUnlockedTreasures()) AddTreasure(id);
  CheckBattlePassSeason();
  CheckSevenDayGift(*this);
}

void UserModel::CheckBattlePassSeason() {
  const int64_t seasonEnd = GameFunction::GetBattlePassEndDownTime();
  // An equal or later stored end keeps the progress, so repeated calls within a season change
  // nothing, nor does a clock that has gone back.
  if (mBattlePassOverTimeSpan >= seasonEnd) return;
  mBattlePassOverTimeSpan = seasonEnd;
  mBattlePassDailyExp = 0;
  mBattlePassDailyTasks.clear();
  mBattlePassDailyRewardLevels.clear();
  mBattlePassSeasonLevel = 0;
  mBattlePassSeasonTasks.clear();
  mBattlePassSeasonRewardLevels.clear();
  mDataIsChanged = true;
}

void UserModel::SaveData() {
  const bool isPastFirstGuide = std::ranges::count(mFinishedGuideGroupList, StaticGuide::GetStartGuideGroupID()) > 0;
  if (!mDataIsChanged || !isPastFirstGuide) return;
  // When writing fails the flag stays set, so the next save message tries again.
  if (!SettingsStoreEx::SetObject(Constant::KEY_USER_SAVE_DATA, *this)) return;
  mDataIsChanged = false;
  Log::Debug("用户信息保存成功");
}

void UserModel::MessageCallbackHandler(const std::string& route, const std::any&) {
  if (route == Constant::MSG_SAVE_DATA) SaveData();
  if (route == CommonEventType::COMMON_EVENT_REFLASH_DATA) RefreshNextDayData();
}

// The leading :: is needed because the member hides the free function of the same name.
int UserModel::LevelWave() const { return ::LevelWave(mChapterId, mChapterMonsterWaveIndex); }

int64_t UserModel::PropCount(const std::string& propsID) const { return mProps.Get(propsID); }

// Returns null when no hero has the flag, as before LoadInitData has run for a new player.
RoleInfoPtr UserModel::OnWarRoleInfo() const {
  for (const auto& [uid, role] : mRoleInfos) {
    if (role->isOnWar) return role;
  }
  return nullptr;
}

void UserModel::MarkToday(const std::string& marker) {
  ReflashDataManager::Instance->SetBool(marker, true);
  // The marker itself is kept by ReflashDataManager; the flag makes the next save message write
  // the player state too.
  mDataIsChanged = true;
}

// Draws again while a hero, piece or offer has the number. It is not reserved, so the caller has
// to store it under one of these maps to claim it.
int64_t UserModel::NewUID() const {
  int64_t uid = 0;
  do {
    uid = IdGenerater::GenerateId();
  } while (mRoleInfos.contains(uid) || mEquipmentInfos.contains(uid) || mShopItems.contains(uid));
  return uid;
}
