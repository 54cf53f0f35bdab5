#pragma once

#include <string>

#include "ui/BaseDialog.h"

class PropRewardItem;
class Text;

/// The windfall box of the home screen and the battle, collected for an advert. Parameters, both optional:
/// "AdPosition", the advert's placement, and "CallBack", run once the player is done with the box.
class AdsRewardDialog : public BaseDialog {
 public:
  static void Describe(Schema<AdsRewardDialog>& s);

  void OnStart() override;
  /// "close" or "receive".
  void ButtonClick(const std::string& parameter);

 private:
  void UpdateDownTime();
  /// The next bonus for the number of boxes collected.
  void ShowExtraRoot();
  void ReceiveForAdvert();

  Action mFinishCallBack;
  Ref<PropRewardItem> mRewardItem;
  Ref<Text> mDownTime;
  Ref<Node> mExtraRoot;
  Ref<Text> mRemCount;
  Ref<PropRewardItem> mExtraRewardItem;
  Ref<Node> mRoleRoot;
};
