#pragma once

#include <string>
#include <vector>

#include "model/state/GoodsInfo.h"
#include "ui/BaseDialog.h"

class PropRewardItem;
class Text;

/// Shows what idling has earned and collects it, twice over for an advert.
class HangUpDialog : public BaseDialog {
 public:
  static void Describe(Schema<HangUpDialog>& s);

  void OnStart() override;
  /// "SingleBtn", "DoubleBtn", "HangUpMsgBtn" or "CloseBtn".
  void ButtonClick(const std::string& name);

 private:
  void InitData();
  void InitUI();
  /// Reads the time and the earnings anew.
  void RefreshData();
  void ShowOffTime(int64_t seconds);
  /// After a long absence it first suggests the advert.
  void ReceiveSingle();
  /// An action that collects `multiple` times the earnings, even when the dialog is gone by then.
  Action ReceiveReward(int multiple);
  void ShowReceived(const GoodsList& granted);

  int64_t mOffTime = 0;
  int64_t mMaxOnHookTime = 0;
  /// One cell for each kind earned, in the order of the player state.
  std::vector<Ref<PropRewardItem>> mTempObj;
  Ref<Text> mGoldTxt;
  Ref<Text> mTimeTxt;
  Ref<PropRewardItem> mRewardTemplateObj;
  Ref<Node> mRewardsParent;
  Ref<Node> mEmptyHint;
};

/// Explains the idle rewards.
class HangUpMsgDialog : public BaseDialog {
 public:
  static void Describe(Schema<HangUpMsgDialog>& s);

  void OnStart() override;
  void CloseBtnClick() { ClickClose(); }

 private:
  Ref<Text> mMaxHours;
};
