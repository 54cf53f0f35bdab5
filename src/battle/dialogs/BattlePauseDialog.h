#pragma once

#include <vector>

#include "ui/BaseDialog.h"

class CommonTalentItem;
class Image;
class TreasureItem;

/// The pause: the run's talents and treasures, the sound switch, and the way to give up.
class BattlePauseDialog : public BaseDialog {
 public:
  static void Describe(Schema<BattlePauseDialog>& s);
  void OnStart() override;

  /// "Resume", "Home" or "Sound".
  void OnClick(const std::string& name);

 private:
  void ShowTalents();
  void ShowTreasures();
  void ShowSound();
  void GiveUp();

  std::vector<Ref<CommonTalentItem>> mActiveTalentList;
  /// The passive talents, and the item that each is copied from.
  Ref<Node> mContentPrarent;
  Ref<CommonTalentItem> mTemplate;
  Ref<Node> mCurTreasureObject;
  std::vector<Ref<TreasureItem>> mCurTreasureList;
  Ref<Image> mImageSoundIcon;
};
