/*
 * Fills the recycling list with the tower's chests and marks a chest as reached or not against the
 * player's best floor.
 */
#include "screens/progression/tower/EndlessRewardDialog.h"

#include "data/tables/ChapterTables.h"
#include "model/state/UserModel.h"

void EndlessRewardItem::InitItem(int chapterID, int waveIndex) {
  const int bestFloor = UserModel::Instance->mClimbTowerWaveIndex;
  const bool isReached = bestFloor >= waveIndex && StaticChapter::GetClimbTowerIDByWaveIndex(bestFloor) >= chapterID;
  ShowAward(chapterID, waveIndex, fmt::format("{0}层", waveIndex), isReached);
}

void EndlessRewardDialog::OnStart() {
  mAllDatas = StaticChapterAward::EndlessData();
  const int bestFloor = UserModel::Instance->mClimbTowerWaveIndex;
  const int stage = StaticChapter::GetClimbTowerIDByWaveIndex(bestFloor);
  // ShowList counts from 0, so the number loses 1: chest 4 goes to the top as row 3. A result of 0
  // gives -1, which ShowList clamps to the start.
  ShowList(StaticChapterAward::GetEndlessMaxRewardInNumber(stage, bestFloor) - 1);
}

void EndlessRewardDialog::UpdateItem(int itemIndex, int dataIndex) {
  const Static_ChapterAward_t& chest = *mAllDatas[dataIndex];
  RowAt<EndlessRewardItem>(itemIndex)->InitItem(chest.Chapter, chest.Wave);
}
