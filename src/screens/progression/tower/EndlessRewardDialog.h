#pragma once

#include "screens/progression/chapter/AwardRow.h"
#include "screens/progression/tower/LongListDialog.h"

struct Static_ChapterAward_t;

/// One floor chest. The list opens only while no chest is waiting, so a chest that is reached shows as collected.
class EndlessRewardItem : public AwardRow {
 public:
  void InitItem(int chapterID, int waveIndex);
};

/// Lists every floor chest of the tower, beginning at the last one reached.
class EndlessRewardDialog : public LongListDialog {
 public:
  int GetAllDataCount() override { return Count(mAllDatas); }
  void UpdateItem(int itemIndex, int dataIndex) override;

  void OnStart() override;

 private:
  std::vector<const Static_ChapterAward_t*> mAllDatas;
};
