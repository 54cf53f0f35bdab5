#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/motion/Tween.h"
#include "model/state/GoodsInfo.h"

class Image;
class Skeleton;
class Stars;
class Text;

/// The cell that shows one item and opens its detail on a tap. It works on the very record it is given: what it
/// converts for display (a time prop into gold, a missing quality) is written back.
class PropRewardItem : public Component {
 public:
  using ChooseAction = std::function<void(const std::string& propId)>;
  static void Describe(Schema<PropRewardItem>& s);

  /// On the reward dialog (`isCommonPanel`) a hero gets a light, and turns into fragments if already owned.
  void Init(const GoodsInfoPtr& info, bool isCommonPanel = false);
  /// Without count and stars.
  void InitMsg(const GoodsInfoPtr& info);
  /// Icon and frame only, leaving the count as it is.
  void InitDes(const GoodsInfoPtr& info, bool isClick);
  /// A prop's icon and frame; taps are ignored.
  void Init(const std::string& ID);
  /// A talent.
  void InitMartial(const std::string& id);
  /// A choice of blessing: a tap marks it and reports its prop.
  void InitCatPray(const std::string& id, bool isFirst, ChooseAction returnIDAction);

  void ShowCount();
  void ShowLv();
  void HideCount();
  void HideLvObj();
  void HideShowChooseImg();
  void UpdateShowUI(int64_t count);
  const std::string& PrayId() const { return mPrayId; }
  const GoodsInfoPtr& Goods() const { return mCurrentGoodInfo; }
  void ButtonShowDetailClick();
  /// Opens the dialog that describes an item of that type.
  static void OpenDetail(const GoodsInfoPtr& info);

  bool IsClick = true;

 private:
  void ShowIconAndFrame(GoodsInfo& info);
  void ShowHeroLight();
  void TurnIntoFragments();

  Ref<Image> mContentIcon;
  Ref<Image> mBgIcon;
  Ref<Text> mCountTxt;
  Ref<Node> mNewObj;
  Ref<Node> mLightObj;
  Ref<Skeleton> mLightSpin;
  Ref<Stars> stars;
  Ref<Node> mChooseObj;
  Ref<Node> mChooseImgObj;

  GoodsInfoPtr mCurrentGoodInfo = std::make_shared<GoodsInfo>();
  std::string mMartialId;
  std::string mPrayId;
  ChooseAction mReturnChooseIDAction;
  Tween mLightTweener;
};
