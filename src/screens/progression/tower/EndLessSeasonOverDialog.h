#pragma once

#include <vector>

#include "ui/BaseDialog.h"

class Group;
class PropRewardItem;
class Text;
class Tween;

/// Reveals the place held when the last season ended, and its reward. Closing it is the claim.
class EndLessSeasonOverDialog : public BaseDialog {
 public:
  static void Describe(Schema<EndLessSeasonOverDialog>& s);

  void CloseBtnClick();

  void OnStart() override;

 private:
  void Init();
  /// Each of these hides its parts and appends their entrance to `reveal`.
  void RevealTitle(const Tween& reveal);
  void RevealLabel(const Tween& reveal);
  void RevealResult(const Tween& reveal);

  Ref<Text> mSeasionCountTxt;
  std::vector<Ref<PropRewardItem>> propRewardItems;
  Ref<Node> mNoRewardRemainObj;
  Ref<Node> mTitleTran;
  Ref<Group> mTitleLightTran;
  Ref<Group> mMiddleBgTranCanvasG;
  Ref<Node> mLableBgTran;
  Ref<Group> mLabelTran;
  Ref<Group> mRankBgCanvas;
  Ref<Group> mRankTranCanvas;
  Ref<Group> mDownTranCanvasG;
  Ref<Group> mRewardsCanvasG;
  Ref<Group> mBtnCanvasG;
};
