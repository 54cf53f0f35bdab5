/*
 * Decides which red dots are lit by comparing the player's record with the tables; equipment also
 * looks at new pieces held by the running manager. Most tests search for one entry that can be
 * claimed or paid for and stop at the first hit, while the hero test collects every match. Heroes,
 * battle pass, talents and fishing ask IsUIOpen first, so they stay dark until the feature is
 * open. The record is read through UserModel::Instance without a null check, so it must exist
 * before polling starts.
 */
#include "data/rules/RedDots.h"

#include <algorithm>

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/StaticConfig.h"
#include "data/rules/HeroRules.h"
#include "data/rules/IdleRates.h"
#include "data/rules/TaskRules.h"
#include "data/rules/UnlockRules.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/FeatureTables.h"
#include "data/tables/GuideTables.h"
#include "data/tables/HeroTables.h"
#include "data/tables/ItemTables.h"
#include "data/tables/RewardTables.h"
#include "data/tables/TaskTables.h"
#include "model/api/ResourceApi.h"
#include "model/state/UserModel.h"
#include "services/web/NetConfigManager.h"

namespace GameFunction {
namespace {

const UserModel& User() { return *UserModel::Instance; }

bool CanPay(const std::string& material, int64_t count, int64_t gold) {
  // Prices go in as negative changes: 20 drawings and 500 gold are checked as -20 and -500.
  return ApiHelper::PropIsEnough({material, Constant::Gold_ID}, {-count, -gold}, false);
}

bool IsDailyTaskClaimable(const Static_Task_t* task) {
  const auto progress = User().mDailyTaskInfos.Get(static_cast<TaskType>(task->TaskType));
  // The count decides here, not a Completed status; a task without a record is not claimable.
  return progress && progress->taskStatus != TaskStatus::Received && progress->times >= task->CompleteNumber;
}

bool CanStrengthen(const EquipmentSlotInfo& slot) {
  // The row is that of the level to reach, so a slot at level 4 looks up 5. No such row, or no
  // piece in the slot, means no dot.
  const auto* cost = StaticEquipStrengthen::GetEquipStrength(slot.level + 1);
  const auto* position = StaticEquipPosition::GetEquipmentSlot(slot.type);
  return slot.equipmentUID != 0 && cost && position && CanPay(position->Drawing, cost->CostPaper, cost->CostGold);
}

bool IsTaken(const std::vector<int>& takenLevels, int level) { return std::ranges::count(takenLevels, level) > 0; }

bool HasNormalPassReward() {
  const int passLevel = StaticBattlePass::GetBattlePassDailyLevel(User().mBattlePassDailyExp);
  // Levels start at 1: at pass level 3 with 1 and 2 taken, level 3 lights the dot.
  for (int level = 1; level <= passLevel; ++level) {
    if (!IsTaken(User().mBattlePassDailyRewardLevels, level)) return true;
  }
  return false;
}

bool HasSeniorPassReward() {
  return std::ranges::any_of(StaticBattlePass::GetAllDatas(), [](const Static_BattlePass_t& row) {
    const bool isReached = row.Level >= 1 && row.Level <= User().mBattlePassSeasonLevel;
    // The row's own SeniorLevel must not exceed its Level, besides the level being reached and not
    // yet taken.
    return isReached && row.SeniorLevel <= row.Level && !IsTaken(User().mBattlePassSeasonRewardLevels, row.Level);
  });
}

bool IsAnHourOf(float perHour, int64_t accrued) {
  // Without the first test a rate of 0 would earn 0 an hour, and an empty store would already
  // count as an hour's worth.
  return perHour > 0 && accrued >= IdleRates::Earned(perHour, IdleRates::kSecondsPerHour);
}

}  // namespace

bool SignInIsRed() { return !User().mIsSignIn; }

bool DailyTaskIsRed() {
  if (std::ranges::any_of(StaticTask::GetTasksByKind(TaskKind::Daily), IsDailyTaskClaimable)) return true;
  // Only tasks already claimed give points, so claiming a task can light the dot again for a
  // chest.
  const int activity = GetDailyActivityPoints();
  return std::ranges::any_of(StaticDailyReward::GetAllDatas(), [&](const Static_DailyReward_t& chest) {
    return activity >= chest.Point && !User().mDailyTaskRewards.contains(chest.ID);
  });
}

bool AchievementRedTip() {
  for (const auto& [group, progress] : User().mAchievementTaskInfos) {
    const auto stages = StaticTask::ByGroupIDGetAchieve(group);
    // The size of taskIDs is the index of the stage to test: with two ids it is stages[2], the
    // third. Past the last stage the group is skipped.
    const size_t next = progress->taskIDs.size();
    if (next < stages.size() && progress->times >= stages[next]->CompleteNumber) return true;
  }
  return false;
}

bool ChapterBoxIsRed() {
  return std::ranges::any_of(User().mChapterRewardBoxs,
                             [](const auto& box) { return box.second->taskStatue != TaskStatus::Received; });
}

bool GuideTaskIsRed() { return User().mGuideTaskStatus == TaskStatus::Completed; }

bool DivineTreesIsRed() {
  const int step = User().mTreasureTreeLevelIndex;
  const auto* next = StaticTreasureTree::GetTreasureTree(step + 1);
  if (!StaticTreasureTree::Contains(step) || !next) return false;
  // A next step whose LevelID has no row is a breakthrough and needs its price in props. For other
  // steps it is enough that the tree is not growing.
  const bool isBreakthrough = !StaticTreasureTree::Contains(next->LevelID);
  if (isBreakthrough) return User().PropCount(Constant::TreasureTree_ID) >= next->Price;
  return User().mTreasureTreeStatus != TreasureTreeStatus::Growing;
}

bool CatIsRed() {
  return std::ranges::any_of(User().mTravelCatInfos,
                             [](const auto& cat) { return cat.second->isNew || cat.second->downTime <= 0; });
}

bool ShopBoxIsRed(ShopBoxType boxType) {
  if (boxType == ShopBoxType::Goods) return User().PropCount(Constant::BoxKey_ID) >= 1;
  const ShopBoxInfoPtr box = User().mShopBoxs.Get(boxType);
  // A box without a record counts as ready; otherwise the dot waits until the hoarded openings
  // reach the cap.
  return !box || box->cumulativeTimes >= StaticConfig::GetLongDataById("ShopBoxCDMaxHoarding");
}

bool ShopBoxIsRed() {
  // The dot starts one step after the shop opens.
  if (User().LevelWave() <= StaticUnlock::GetUnlockLevelByModel(UIName::Shop)) return false;
  const bool isTimedBoxReady = StaticTimeBox::GetBox(User().mShopOnHookBoxID) && User().mShopOnHookBoxCoolTime <= 0;
  return isTimedBoxReady || ShopBoxIsRed(ShopBoxType::Goods) || ShopBoxIsRed(ShopBoxType::Diamond);
}

std::vector<std::string> RoleIsRed() {
  std::vector<std::string> affordable;
  if (!IsUIOpen(UIName::Role, false)) return affordable;
  for (const Static_Role_t& role : StaticRole::GetAllDatas()) {
    const RoleInfoPtr hero = User().mRoleInfos.Get(GetRoleUIDByID(role.Id));
    // A hero without a record is priced for level 1, its unlock; one at level 7 is priced for
    // level 8. Where the tables give no cost, the hero is left out.
    const auto cost = GetRoleLevelCost(role, hero ? hero->level + 1 : 1);
    if (cost && CanPay(role.Fragment, cost->fragments, cost->gold)) affordable.push_back(role.Id);
  }
  return affordable;
}

bool EquipIsRed() {
  return std::ranges::any_of(User().mEquipmentSlotInfos,
                             [](const auto& slot) { return CanStrengthen(*slot.second); }) ||
         !RunningManager::Instance->mNewEquipMentInfos.empty();
}

bool EndLessIsRed() {
  const int floor = User().mClimbTowerWaveIndex;
  const int stage = StaticChapter::GetClimbTowerIDByWaveIndex(floor);
  // The dot shows while the highest reward id for this floor is above the last one recorded as
  // claimed.
  return User().mClimbTowerRewardID < StaticChapterAward::GetEndlessMaxRewardId(stage, floor);
}

bool BattlePassIsRed() {
  return IsUIOpen(UIName::BattlePass, false) && (HasNormalPassReward() || HasSeniorPassReward());
}

bool InbornIsRed() {
  if (!IsUIOpen(UIName::NeiGongTalent, false)) return false;
  const int64_t points = User().PropCount(Constant::NeiGongTalentPoint_ID);
  return std::ranges::any_of(StaticNeigongTalent::GetAllDatas(), [&](const Static_NeigongTalent_t& talent) {
    const auto learned = User().mNeiGongTalentInfos.Get(talent.Id);
    return (!learned || learned->level < talent.MaxLevel) && talent.Price <= points;
  });
}

bool LotteyIsRed() {
  const int draw = User().mLotteryIndex;
  if (User().mIsLotteryed || draw < 0 || draw >= NetConfigManager::MAX_LOTTERY_TIMES) return false;
  const auto rollsNeeded = StaticConfig::GetIntArrayDataById("LotteryCostNumber");
  // Each draw has its own entry: with a list of 10, 30 and 60, draw index 1 needs a count of 30.
  // The size test covers a list shorter than MAX_LOTTERY_TIMES.
  return draw < Count(rollsNeeded) && User().mLottryCount >= rollsNeeded[draw];
}

bool OnHookIsRed() {
  int64_t gold = 0;
  int64_t drawings = 0;
  // Whatever is not gold is summed as drawings of all kinds together, to match the single drawings
  // rate.
  for (const auto& [propsID, count] : User().mOnHookCumulativeRewards) {
    (propsID == Constant::Gold_ID ? gold : drawings) += count;
  }
  const IdleRates rates = IdleRates::At(User().mChapterId, User().mChapterMonsterWaveIndex);
  return IsAnHourOf(rates.gold, gold) || IsAnHourOf(rates.drawings, drawings);
}

bool GoFishIsMaxCountRed() {
  return IsUIOpen(UIName::Fish, false) && User().mFishingTimes >= StaticConfig::GetIntDataById("FishMaxTimes");
}

}  // namespace GameFunction
