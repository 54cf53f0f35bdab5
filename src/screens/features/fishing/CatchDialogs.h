#pragma once

#include <string>

#include "model/state/GoodsInfo.h"
#include "ui/BaseDialog.h"
#include "ui/effects/SmallEffects.h"

class Image;
class Text;

/// A reward cell that shows `item`, as the last child of `parent`.
Node* CreateCatchCell(const GoodsInfoPtr& item, Node* parent, float scale);

/// Shows "Goods". With "OneGoodsOrThreeGoods" they are one catch, revealed by a light at "effectPos", and closing runs
/// "goodsMove"; without, they are the summary of a trip, which an advert doubles, and leaving runs "FishOver".
class GetFishOneDialog : public BaseDialog {
 public:
  static void Describe(Schema<GetFishOneDialog>& s);

  void OnStart() override;
  /// "CloseBtn", "SingleBtn", "MuitBtn" or "ExitBtn".
  void ButtonClick(const std::string& name);

 private:
  void ShowObj();
  void ShowSummary();
  void OfferDouble(bool isOffered);
  void DoubleByAdvert();
  void RefreshData(const GoodsList& goods);

  Ref<Node> mCloseBtnObj;
  Ref<Node> mSingleBtnObj;
  Ref<Node> mMuitBtnObj;
  Ref<Node> mExitBtnObj;
  Ref<Image> mTitleImg;
  Ref<Node> mContentObj;
  Ref<Node> mCellParent;
  Ref<OpenEggWidget> mLightAnimObj;
  GoodsList data;
};

/// Offers one more try for an advert, and runs "refresh" once it is granted.
class NoActiveCountDialog : public BaseDialog {
 public:
  static void Describe(Schema<NoActiveCountDialog>& s);

  void OnStart() override;
  void NeedBtnClick();
  void NoNeedBtnClick() { ClickClose(); }

 private:
  Ref<Text> mCountTxt;
};
