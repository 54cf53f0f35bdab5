/*
 * Keeps the player's running state current outside of a single fight. Initialisation records the
 * fight power, reports it as a task event and then starts a one-second tick, which moves the
 * countdowns on or, after a long pause, settles the offline time. The manager also holds the list
 * of newly gained equipment.
 */
#include "battle/flow/RunningManager.h"

#include "data/rules/HeroRules.h"
#include "data/rules/TaskRules.h"
#include "engine/scene/Scenes.h"
#include "model/state/UserModel.h"
#include "model/time/WorldTimeManager.h"

namespace {

/// A longer gap between two ticks, in milliseconds, means that the game stood still.
constexpr int64_t kLongestTickGap = 5000;

void Tick() {
  const WorldTimeManager& clock = *WorldTimeManager::Instance;
  if (!clock.IsWorldTimeSafe()) return;
  UserModel& user = *UserModel::Instance;
  // Exactly 5000 ms still counts as an ordinary tick. Beyond that the offline updates replace the
  // countdowns for this tick, so the two do not both run over the same gap.
  if (clock.TimestampNow() - user.LastPassSince() > kLongestTickGap) {
    user.UpdataOffLineClimbTowerTime();
    user.UpdateOffLineData();
    return;
  }
  user.UpdateShopBoxDownTime();
  user.UpdateOnHookCumulativeTime();
  user.UpdatePhysicalDownTime();
  user.AdsBoxDownTime();
  user.TreasureTreeUpgradeDownTime();
  user.FishDownTime();
  user.TravelCateDownTime();
  user.UpdateClimbTowerRankPersonRefreshDownTime();
  user.UpdateReflashTime();
}

int64_t FightPowerOnDuty() {
  const RoleInfoPtr hero = UserModel::Instance->OnWarRoleInfo();
  return hero ? GameFunction::GetRoleFightPower(hero->ID, hero->level) : 0;
}

}  // namespace

void RunningManager::OnCreate() {
  Instance = this;
  Scenes::Keep(GetNode());
}

void RunningManager::Init() {
  UpdateFightPower();
  // Needs the value recorded just above; the 64-bit power is saturated to fit an int.
  GameFunction::ExecTaskEvent(TaskType::FightPowerMax, Saturate<int>(static_cast<double>(CurFightPower)));
  StartTimeScheduler();
}

void RunningManager::StartTimeScheduler() { StartScheduler(Tick, 1, kForever); }

void RunningManager::UpdateFightPower() {
  CurFightPower = FightPowerOnDuty();
  UserModel::Instance->UpdateClimbTowerRankMyFight(CurFightPower);
}

void RunningManager::RefreshEquipMentInfo(int64_t uid) { mNewEquipMentInfos.push_back(uid); }

void RunningManager::ClearNewEquipment() { mNewEquipMentInfos.clear(); }

void RunningManager::RemoveEquipment(int64_t uid) {
  const auto found = std::ranges::find(mNewEquipMentInfos, uid);
  // Removes one occurrence only, and an unknown uid changes nothing.
  if (found != mNewEquipMentInfos.end()) mNewEquipMentInfos.erase(found);
}
