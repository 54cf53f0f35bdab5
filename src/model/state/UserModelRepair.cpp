// The pass that makes a stored state fit the current tables, and the one-time migrations.

#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "engine/core/Log.h"
#include "model/state/UserModel.h"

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
  std::erase_if(user.mTreasureIds, [](const std::string& id) { return IsDropped<StaticChapterTreasure>(id, "宝物", id); });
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
  RemoveUnknownEquipment(*this);
  RemoveUnknownRoles(*this);
  RemoveUnknownGoods(*this);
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
