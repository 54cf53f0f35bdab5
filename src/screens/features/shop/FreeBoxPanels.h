#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Image;
class Text;

/// A box of the shop that stores charges and opens for an advert.
class AdvertBoxPanel : public Component {
 public:
  static void Describe(Schema<AdvertBoxPanel>& s);

  void InitBox();
  /// The cooldown, the charges and the red dot.
  void UpdateBoxCoolTime();
  /// A box that may not open now says why, without an advert.
  void OpenForAdvert();

 protected:
  virtual void ShowContents() = 0;

  ShopBoxType mBoxType = ShopBoxType::Diamond;

 private:
  Ref<Text> mCoolTime;
  Ref<Text> mOpenTimes;
  Ref<Node> mRed;
};

/// The diamond box, with the range that it pays and its guarantee.
class DiamondBoxPanel : public AdvertBoxPanel {
 public:
  static void Describe(Schema<DiamondBoxPanel>& s);

 private:
  void ShowContents() override;

  Ref<Text> mDiamondBoxMinCount;
  Ref<Text> mDiamondBoxMaxCount;
  Ref<Text> mDiamondBoxFloorTimes;
  Ref<Text> mDiamondBoxFloorCount;
};

/// The gold box or the drawing box, which pay idle income.
class IncomeBoxPanel : public AdvertBoxPanel {
 public:
  static void Describe(Schema<IncomeBoxPanel>& s);

 private:
  void ShowContents() override;

  Ref<Text> mBoxDes;
};

/// The box that is free whenever its countdown is over; hidden once the day's last one is taken.
class TimedBoxPanel : public Component {
 public:
  static void Describe(Schema<TimedBoxPanel>& s);

  void GratisBox();
  void Open();

 private:
  Ref<Image> mBoxImage;
  /// Ready, then cooling.
  std::vector<SpritePtr> BoxImage;
  Ref<Text> mBoxDesText;
  Ref<Image> mRewardIcon;
  Ref<Text> mRewardCount;
  Ref<Node> mTimeBG;
  Ref<Node> mQiPaoObj;
  Ref<Node> mBoxButton;
  Ref<Node> mOnHookRed;
};
