#pragma once

#include "screens/progression/chapter/AwardRow.h"
#include "ui/BaseDialog.h"

/// One box of a chapter.
class ChapterRewardItem : public AwardRow {
 public:
  void InitItem(int chapterID, int waveIndex);
};

/// Lists the boxes of the chapter in the parameter "chapterID".
class ChapterRewardDialog : public BaseDialog {
 public:
  static void Describe(Schema<ChapterRewardDialog>& s);

  void ButtonClick(const std::string& name);

  void OnStart() override;

 private:
  Ref<ChapterRewardItem> mRewardItem;
  Ref<Node> mScrollRoot;
};
