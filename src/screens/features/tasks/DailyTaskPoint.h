#pragma once

#include "data/Enums.h"
#include "engine/core/Component.h"
#include "model/state/GoodsInfo.h"

class BoxDetailItem;
class Text;

/// An activity chest on the bar of the task dialog.
class DailyTaskPoint : public Component {
 public:
  static void Describe(Schema<DailyTaskPoint>& s);

  /// `MyCount` is today's activity; `callBack` closes the previews of all chests.
  void Init(int rewardId, int MyCount, Action callBack);
  /// Previews a locked chest, and opens one that is ready.
  void ButtonClick();
  /// Hides the preview.
  void HideObj();

 private:
  void ShowLook(TaskStatus status);
  void Preview();
  void Open();
  /// The amount to preview: for a prop that stands for idle income, its minutes.
  static int64_t GetPropCount(const GoodsInfo& entry);

  Ref<Text> mVilCountTxt;
  Ref<Node> mLockBoxObj;
  /// The claimable look; the layout spins its light and pulses it.
  Ref<Node> mTOBoxObj;
  Ref<Node> mOpenBoxObj;
  Ref<BoxDetailItem> boxDetailItem;

  TaskStatus mCurrentTaskStatus = TaskStatus::None;
  int mRewardId = 0;
  Action HideOtherObjCall;
};
