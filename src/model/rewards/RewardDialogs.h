#pragma once

#include <vector>

#include "model/state/GoodsInfo.h"
#include "ui/BaseDialog.h"

class PropRewardItem;
class Text;

/// Lists a grant, the best first. Parameters: "goodlist" (a `GoodsList`) and "CallBack", run after closing.
class PropsCommonDialog : public BaseDialog {
 public:
  static void Describe(Schema<PropsCommonDialog>& s);

  /// Opens the dialog.
  static void Open(const GoodsList& goods, Action callBack = {});

  void OnStart() override;

 private:
  void OnClose();

  Ref<PropRewardItem> mPropRewardTemplate;
  Ref<Node> mParent;
};

/// The name and description of the prop, hero or treasure in the parameter "goodInfo".
class PropDetailMsgDialog : public BaseDialog {
 public:
  static void Describe(Schema<PropDetailMsgDialog>& s);

  void OnStart() override;

 private:
  Ref<Text> mPropNameTxt;
  Ref<Text> mPropDesTxt;
  Ref<PropRewardItem> rewardItem;
};

/// The preview of a chest, in a fixed number of cells.
class BoxDetailItem : public Component {
 public:
  static void Describe(Schema<BoxDetailItem>& s);

  void Init(const GoodsList& goods);
  void CloseBtnClick() { SetActive(false); }

 private:
  std::vector<Ref<PropRewardItem>> mRewardItems;
};
