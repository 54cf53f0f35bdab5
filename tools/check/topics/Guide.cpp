// Tutorial steps, the tasks on the battle screen and the points at which features open.
#include "data/tables/BattleTables.h"
#include "data/tables/ChapterTables.h"
#include "data/tables/GuideTables.h"
#include "tools/check/Rules.h"

namespace {

// The campaign's last task must carry this as its NextTaskId. It names no task, so it is excepted
// before the names are looked up, and talents must ask for a task below it.
constexpr int kEndOfChain = 9999;

// Group 0 stands for no group and passes without a lookup.
void ExpectGroup(const Cell& cell, int group) {
  cell.Expect(group == 0 || !StaticGuide::GetGuideGroup(group).empty(), "no such group");
}

void CheckSteps(Report& report) {
  report.Expect<StaticGuide>(!StaticGuide::GetGuideGroup(StaticGuide::GetStartGuideGroupID()).empty(),
                             "has no group below 1000, so the game would never save");
  for (const auto& step : StaticGuide::GetAllDatas()) {
    CELL(step, ID).Positive();
    CELL(step, Index).Positive();
    // Each row looks only one step back. Index 1 needs nothing before it, while index 3 needs
    // index 2 of the same ID, so a gap is reported at the step that follows it.
    CELL(step, Index).Expect(step.Index <= 1 || StaticGuide::GetGuideData(step.ID, step.Index - 1), "the step before it is missing");
    ExpectMembers<UIName>(CELL(step, OpenMod).Except("-1"));
    ExpectGroup(CELL(step, RequireGuideGroupID), step.RequireGuideGroupID);
    ExpectGroup(CELL(step, SkipGuideGroupID), step.SkipGuideGroupID);
  }
}

/// The tasks from this one on; it ends where the chain does, or just before it would repeat itself.
std::vector<const Static_GuideTask_t*> ChainFrom(const std::string& id) {
  std::vector<const Static_GuideTask_t*> chain;
  const Static_GuideTask_t* task = StaticGuideTask::Find(id);
  // Following 1, 2, 3 and back to 2 gives the list 1, 2, 3. An id that names no task gives a null
  // pointer and ends the walk as well.
  while (task && std::ranges::count(chain, task) == 0) {
    chain.push_back(task);
    task = StaticGuideTask::Find(task->NextTaskId);
  }
  return chain;
}

void CheckTaskChains(Report& report) {
  ExpectRows<StaticGuideTask>(report, {"1", "1001"});
  for (const auto& task : StaticGuideTask::GetAllDatas()) {
    CELL(task, ID).Length(1).Integers();
    ExpectMembers<GuideTaskType>(CELL(task, TaskType));
    CELL(task, CompleteNumber).Positive();
    CELL(task, UnlockSkill).Except("0").Names<StaticChapterAbility>();
    CELL(task, NextTaskId).Except("0").Except(std::to_string(kEndOfChain)).Names<StaticGuideTask>();
    // Only tasks inside a loop are reported. If 1 leads to 2, 2 to 3 and 3 back to 2, the chain
    // from 2 ends at 3, whose next task is 2 again; the chain from 1 also ends there, but 2 is not
    // 1.
    CELL(task, NextTaskId).Expect(ChainFrom(task.ID).back()->NextTaskId != task.ID, "the chain comes back to this task");
  }

  const auto campaign = ChainFrom("1");
  for (const Static_GuideTask_t* task : campaign) CELL(*task, UnlockSkill).Length(1);
  // Talents unlock by comparing with the stored task id, so any other ending would lock them again.
  if (!campaign.empty()) CELL(*campaign.back(), NextTaskId).Length(1).OneOf({kEndOfChain});
  for (const auto& talent : StaticChapterAbility::GetAllDatas()) {
    CELL(talent, UnlockGuideTask).Expect(talent.UnlockGuideTask < kEndOfChain, "no task is ever above this");
  }
}

}  // namespace

void CheckGuide(Report& report) {
  CheckSteps(report);
  CheckTaskChains(report);
  for (const auto& unlock : StaticUnlock::GetAllDatas()) {
    ExpectMembers<UIName>(CELL(unlock, Id));
    CELL(unlock, UnlockChapter).Names<StaticChapter>();
    const Static_Chapter_t* chapter = StaticChapter::Find(unlock.UnlockChapter);
    // An unknown chapter passes here, since the check on UnlockChapter already covers it and one
    // mistake should not be reported twice.
    CELL(unlock, UnlockWave).Expect(!chapter || unlock.UnlockWave <= chapter->MaxWaves, "the chapter has fewer waves");
  }
}
