#pragma once

#include <string>

#include "engine/core/Component.h"

class PropRewardItem;
class Text;

/// A row of a list of chapter boxes or tower chests: where it is earned, what it holds and whether it was collected.
class AwardRow : public Component {
 public:
  static void Describe(Schema<AwardRow>& s);

 protected:
  /// Shows the award of that chapter and wave in place of what the row showed before.
  void ShowAward(int chapterID, int waveIndex, const std::string& caption, bool isReceived);

 private:
  Ref<PropRewardItem> mItem;
  Ref<Node> mItemRoot;
  Ref<Text> mChapterWave;
  Ref<Node> mReceived;
  Ref<Node> mNoReceived;
};
