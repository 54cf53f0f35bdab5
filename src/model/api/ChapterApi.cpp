/*
 * Carries a chapter fight from the paid entry through wave progress to settlement, loot and
 * progress boxes. `RunningManager` holds the context of the current run, which `EntryGamelevel`
 * sets and the wave and exit calls read, so entry must come first. Lasting progress is kept in the
 * user model. Newly unlocked skills are found by comparing the run with that progress, and so must
 * be noted before it is raised.
 */
#include "model/api/ChapterApi.h"

#include <algorithm>

#include "battle/flow/RunningManager.h"
#include "data/Constant.h"
#include "data/Progress.h"
#include "data/rules/HeroRules.h"
#include "data/rules/TaskRules.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "model/api/ApiSupport.h"
#include "model/api/ResourceApi.h"
#include "model/state/ListHelpers.h"
#include "services/analytics/DataAnalyticsManager.h"

namespace ApiHelper {
namespace {

std::string NoSuchChapter(int chapterID) { return fmt::format("关卡不存在{0}", chapterID); }

void ReportSettlement(int chapterID, int waveIndex, int time) {
  const RoleInfoPtr hero = GameFunction::GetOnWarRole();
  // With no hero on duty there is no power to report, so the settlement goes unreported.
  if (!hero) return;
  const int64_t fightPower = GameFunction::GetRoleFightPower(hero->ID, hero->level);
  DataAnalyticsManager::Instance->Level(chapterID, waveIndex, time, hero->ID, fightPower);
}

// Grants by the record's type: props by count, equipment by quality and level. A record of another
// type grants nothing here.
void GrantLoot(const GoodsInfo& loot) {
  if (loot.type == GoodsType::Props) UpdateProps(loot.ID, loot.count);
  if (loot.type == GoodsType::Equip) GainEquipment(loot.ID, loot.quality, loot.level);
}

}  // namespace

void EntryGamelevel(int chapterID, const Callback& callBack) {
  const auto* chapter = StaticChapter::GetChapter(chapterID);
  if (!chapter) return Refuse(callBack, NoSuchChapter(chapterID));
  // The chapter in progress may be entered, and so may earlier ones: at progress 3, chapter 3
  // passes and chapter 4 is refused.
  if (chapterID > User().mChapterId) return Refuse(callBack, "请先挑战前面关卡");
  // The last check, since it spends: nothing after it can refuse, so stamina is not lost on a
  // failed entry. `Pay` shows its own tip, so none is added here.
  if (!Pay(Constant::Physical_ID, chapter->TicketConsume)) return Refuse(callBack);

  RunningManager& run = *RunningManager::Instance;
  run.CurFightChapterID = chapterID;
  run.mBattleRoleInfo = GameFunction::GetRoleBattleInfo();
  run.CurChapterLevelType = ChapterLevelType::Level;
  // The list belongs to one run; skills left from the previous one would be shown as new again.
  run.mCurLevelUnlockedSkillIDs.clear();
  User().EntreChapterLevel(chapterID);

  // Only a chapter below the current progress counts as passed, so the one in progress is reported
  // as not passed.
  const bool isPassed = chapterID < User().mChapterId;
  DataAnalyticsManager::Instance->LevelEnter(chapterID);
  DataAnalyticsManager::Instance->BattleMap(chapterID, 0, DataAnalyticsManager::BattleMapStep::Start, isPassed, 0);
  Accept(callBack);
}

void UpdateFightChapterMonstoerWave(int wave) {
  // The skills come first: they are new only while the old progress is still stored.
  UpdateFightWaveBySkillIDs(wave);
  User().UpdateFightChapterMonstoerWave(wave);
}

void UpdateFightWaveBySkillIDs(int wave) {
  RunningManager& run = *RunningManager::Instance;
  const int reached = LevelWave(run.CurFightChapterID, wave);
  // Chapter and wave are compared as one progress code. When the stored code already equals or
  // exceeds it, this wave unlocks nothing new.
  if (User().LevelWave() >= reached) return;
  for (const std::string& skillID : StaticChapterAbility::GetCurChapterUnlockSkillIDs(reached)) {
    // A wave may be noted more than once in a run, by its own update and again on exit, so a skill
    // already listed is not added twice.
    AddOnce(run.mCurLevelUnlockedSkillIDs, skillID);
  }
}

void AddChapterDrop(const GoodsInfoPtr& goodsInfo) { User().AddChapterDrop(goodsInfo); }

void UpdateChapterWave(int waveIndex, BattlePlayerObjectData& data, int birthTimes) {
  User().UpdateChapterUpdateWave(waveIndex, data, birthTimes);
}

void CancelBattleInfo() { User().CancelBattleInfo(); }

void ExitGameLevel(int waveIndex, int time, const Callback& callBack) {
  const int chapterID = RunningManager::Instance->CurFightChapterID;
  const auto* chapter = StaticChapter::GetChapter(chapterID);
  if (!chapter) return Refuse(callBack, NoSuchChapter(chapterID));

  // Must precede `UpdateGameLevel`, as the skills are judged against the progress from before this
  // run.
  UpdateFightWaveBySkillIDs(waveIndex);
  User().UpdateGameLevel(chapterID, waveIndex);
  ReportSettlement(chapterID, waveIndex, time);
  // Only a full clear reports the two task events: with `MaxWaves` 20, leaving at wave 19 settles
  // progress without them.
  if (waveIndex >= chapter->MaxWaves) {
    GameFunction::ExecTaskEvent(TaskType::GameLevelOnce);
    GameFunction::ExecTaskEvent(TaskType::GameLevelID, 1, chapterID);
  }
  User().CancelBattleInfo();
  Accept(callBack);
}

void ReceiveChapterDropReward(int multiple, const Callback& callBack) {
  // A copy, so that one-time entries can be dropped after the first round while the user's list
  // stays whole until `ReceiveChapterDrop`. With `multiple` 2, a pending 10 gold and a one-time
  // sword give 20 gold and one sword.
  GoodsList pending = User().mFightChapterDropInfos;
  for (int round = 0; round < multiple; ++round) {
    for (const GoodsInfoPtr& loot : pending) GrantLoot(*loot);
    std::erase_if(pending, [](const GoodsInfoPtr& loot) { return loot->isOnlyOneTimes; });
  }
  User().ReceiveChapterDrop();
  Accept(callBack);
}

void ReceiveChapterBox(int boxID, const GoodsCallback& callBack) {
  const ChapterRewardInfoPtr box = User().mChapterRewardBoxs.Get(boxID);
  if (!box) return RefuseThenTip(callBack, "未达到宝箱奖励目标");
  if (box->taskStatue == TaskStatus::Received) return RefuseThenTip(callBack, "宝箱以领取");

  GoodsList granted;
  for (const GoodsInfoPtr& goods : box->goodsInfo) {
    // Treasure records are neither granted here nor included in the list handed to the callback.
    if (goods->type != GoodsType::Treasure) Append(granted, GrantRecord(*goods));
  }
  User().ReceiveChapterBox(boxID);
  Accept(callBack, granted);
}

void UpdateFightAutoTime(float time) { User().UpdateFightAutoTime(time); }

void UpdateIsOpenAutoFight(bool key) { User().UpdateIsOpenAutoFight(key); }

}  // namespace ApiHelper
