/*
 * Answers lookups on the chapter, reward, treasure and experience tables. Campaign chapters and
 * tower stages share one table and are told apart by `ChapterType`, so campaign and tower ids are
 * clamped separately. Tower lookups convert between floors and stages through the `StageStartEnd`
 * cell. The tower reward functions work on one filtered list, in which the number of reached
 * rewards is also the position of the next one.
 */
#include "data/tables/ChapterTables.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "util/Utils.h"

namespace {

// Gives 0 when the table has no row of the type.
int LargestChapterID(ChapterLevelType type) {
  int largest = 0;
  for (const Static_Chapter_t& row : StaticChapter::GetAllDatas()) {
    if (row.ChapterType == static_cast<int>(type)) largest = std::max(largest, row.Id);
  }
  return largest;
}

}  // namespace

const Static_Chapter_t* StaticChapter::GetChapter(int chapterID) {
  if (chapterID <= kMaxCampaignID) {
    // A battle asks for its chapter many times a frame, so the table is searched only for an id that may need clamping.
    const Row* chapter = Find(chapterID);
    if (chapter && chapter->ChapterType == static_cast<int>(ChapterLevelType::Level)) return chapter;
    // An id past the last campaign chapter yields that last chapter; a missing id below it still
    // yields null.
    return Find(std::min(chapterID, GetLastChapterID()));
  }
  const Row* last = Last();
  if (!last) return nullptr;
  // Ids above the campaign range are clamped to the id of the table's last row. If the clamped id
  // falls into a gap, the first row stands in, so null is returned only for an empty table.
  const Row* stage = Find(std::min(chapterID, last->Id));
  return stage ? stage : First();
}

std::vector<const Static_Chapter_t*> StaticChapter::GetAllDatas(ChapterLevelType type) {
  return Where([&](const Row& row) { return row.ChapterType == static_cast<int>(type); });
}

int StaticChapter::GetLastChapterID() { return LargestChapterID(ChapterLevelType::Level); }

int StaticChapter::GetLastChapterClimbID() { return LargestChapterID(ChapterLevelType::ClimbTower); }

// Gives the position of the last target step that the wave has reached: with steps 5, 10 and 15,
// wave 12 gives 1. Waves 3 and 5 both give 0, so the result does not tell whether the first step
// was reached. A missing chapter gives 0 as well.
int StaticChapter::GetChapterRewardIndex(int chapterID, int waveIndex) {
  const Row* row = Find(std::min(chapterID, GetLastChapterID()));
  if (!row) return 0;
  const std::vector<int> steps = Utils::ParseList<int>(row->ChapterTarget);
  int reached = 0;
  for (int i = 0; i < Count(steps); ++i) {
    if (steps[i] <= waveIndex) reached = i;
  }
  return reached;
}

int StaticChapter::GetClimbTowerIDByWaveIndex(int waveIndex) {
  const auto stages = GetAllEndless();
  if (stages.empty()) {
    Log::Error("CSV/Chapter.csv has no tower stage");
    return 0;
  }
  // The comparison is strict, so a finished last floor leads on to the next stage: with stages
  // "1,10" and "11,20", 9 gives the first and 10 the second. This needs the stages in ascending
  // order; beyond the last floor the last stage is kept.
  const auto isAhead = [&](int floor) { return floor > waveIndex; };
  for (const Row* stage : stages) {
    if (std::ranges::any_of(Utils::ParseList<int>(stage->StageStartEnd), isAhead)) return stage->Id;
  }
  return stages.back()->Id;
}

// The reverse lookup: the number of floors before a stage begins. With stages "1,10" and "11,20",
// the second gives 10 and the first 0.
int StaticChapter::GetWaveIndxByClimbTowerID(int chapterID) {
  chapterID = std::min(chapterID, GetLastChapterClimbID());
  int floorsBelow = 0;
  for (const Row* stage : GetAllEndless()) {
    if (stage->Id >= chapterID) continue;
    const std::vector<int> floors = Utils::ParseList<int>(stage->StageStartEnd);
    if (floors.size() < 2) {
      Log::Error("CSV/Chapter.csv: stage {} has no last floor", stage->Id);
      continue;
    }
    // Each lower stage overwrites the value instead of adding to it, because the cell holds
    // running floor numbers. The last lower stage in the list therefore decides.
    floorsBelow = floors[1];
  }
  return floorsBelow;
}

// Collects the non-empty cells of rows with a smaller id, whatever their type; the given chapter's
// own cell is left out.
std::vector<std::string> StaticChapter::GetAllSkillSlots(int chapter) {
  return Column(Where([&](const Row& row) { return row.Id < chapter && !row.GetAttribute.empty(); }),
                &Row::GetAttribute);
}

int StaticChapter::GetUnlockLevelByModel(UIName uiName) {
  const std::string digits = std::to_string(static_cast<int>(uiName));
  const Row* found = FirstWhere([&](const Row& row) { return row.UnlockSystem.find(digits) != std::string::npos; });
  return found ? found->Id : 0;
}

std::vector<int> StaticChapterAward::GetChapterRewards(int chapterId) {
  return Column(Where([&](const Row& row) { return row.Chapter == chapterId; }), &Row::Wave);
}

const Static_ChapterAward_t* StaticChapterAward::GetReward(int chapterId, int waveIndex) {
  return FirstWhere([&](const Row& row) { return row.Chapter == chapterId && row.Wave == waveIndex; });
}

std::vector<const Static_ChapterAward_t*> StaticChapterAward::GetEndlessData() {
  return Where([](const Row& row) { return row.ChapterType == kTowerReward; });
}

// Counts the rewards ahead of the first one not yet reached, so the list must be in the order of
// progress. A reward is reached when neither its chapter nor its wave exceeds the given ones: for
// waves 5, 10 and 15 of one chapter, wave 12 gives 2.
int StaticChapterAward::GetEndlessMaxRewardInNumber(int chapterId, int wave) {
  const auto rewards = GetEndlessData();
  const auto isAhead = [&](const Row* row) { return row->Chapter > chapterId || row->Wave > wave; };
  return static_cast<int>(std::ranges::find_if(rewards, isAhead) - rewards.begin());
}

int StaticChapterAward::GetEndlessMaxRewardId(int chapterId, int wave) {
  const int reached = GetEndlessMaxRewardInNumber(chapterId, wave);
  // The count is one past the latest reached reward, so a count of 2 reads position 1. With
  // nothing reached, 0 is returned instead of an id.
  return reached == 0 ? 0 : GetEndlessData()[reached - 1]->Id;
}

int StaticChapterAward::GetNextEndlessGetRewardID(int endlessId, int wave) {
  const auto rewards = GetEndlessData();
  const int reached = GetEndlessMaxRewardInNumber(endlessId, wave);
  // The count serves directly as the position of the next reward; -1 means that all have been
  // reached.
  return reached < Count(rewards) ? rewards[reached]->Id : -1;
}

LevelCells Static_ChapterTreasure_t::AtLevel(int level) const { return LevelCells::Of(*this, level); }

std::vector<std::string> StaticChapterTreasure::GetStartUnlockedTreasures() {
  return Column(Where([](const Row& row) { return row.IsUse == 1 && row.InitialUnlock == 1; }), &Row::ID);
}

std::string StaticChapterTreasure::GetRandomTreasureByQuality(int quality) {
  const auto candidates = Where([&](const Row& row) { return row.IsUse == 1 && row.Quality == quality; });
  return RandomHelper::RandomItem(Column(candidates, &Row::ID));
}

int StaticChapterLevelExp::GetChapterLevelExp(int level) {
  const Row* row = Find(level);
  // A level without a row gives 0, which callers cannot tell from a row that holds 0.
  return row ? row->Exp : 0;
}
