/*
 * Fills a scrolling list with one row for each wave that the award table names for the chapter.
 * Each row looks up its own state among the user's boxes, so the dialog passes it only the chapter
 * and the wave.
 */
#include "screens/progression/chapter/ChapterRewardDialog.h"

#include "data/Progress.h"
#include "data/tables/ChapterTables.h"
#include "model/state/UserModel.h"
#include "ui/AudioManager.h"

void ChapterRewardItem::InitItem(int chapterID, int waveIndex) {
  const auto& boxes = UserModel::Instance->mChapterRewardBoxs;
  const int key = LevelWave(chapterID, waveIndex);
  // A box without an entry counts as not received. The check for the key comes first because `at`
  // needs an existing one.
  const bool isReceived = boxes.contains(key) && boxes.at(key)->taskStatue == TaskStatus::Received;
  ShowAward(chapterID, waveIndex, fmt::format("{0} - {1}", chapterID, waveIndex), isReceived);
}

void ChapterRewardDialog::Describe(Schema<ChapterRewardDialog>& s) {
  s.Base<BaseDialog>();
  s.Field("mRewardItem", &ChapterRewardDialog::mRewardItem);
  s.Field("mScrollRoot", &ChapterRewardDialog::mScrollRoot);
  s.Action("ButtonClick", &ChapterRewardDialog::ButtonClick);
}

void ChapterRewardDialog::OnStart() {
  const int chapterId = GetParameter<int>("chapterID");
  for (const int wave : StaticChapterAward::GetChapterRewards(chapterId)) {
    Instantiate(mRewardItem, mScrollRoot)->InitItem(chapterId, wave);
  }
}

void ChapterRewardDialog::ButtonClick(const std::string& name) {
  PlayClickSound();
  if (name == "close") CloseDialog();
}
