#pragma once

#include <vector>

#include "ui/BaseDialog.h"

class Image;
class PropRewardItem;
class Text;
struct Static_RankReward_t;

/// The rules of a season; they stand in its layout.
class CompetitionSeasonDialog : public BaseDialog {};

/// Describes the environment that the season has drawn for the whole tower.
class EndlessMsgDialog : public BaseDialog {
 public:
  static void Describe(Schema<EndlessMsgDialog>& s);

  void OnStart() override;

 private:
  Ref<Image> mEffectNameImg;
  Ref<Text> mEffectRemainTxt;
};

/// What a range of places earns.
class EndlessSortRewardItem : public Component {
 public:
  static void Describe(Schema<EndlessSortRewardItem>& s);

  /// The row at `index` 0 is the champion's, and names a single place.
  void Init(int index, const Static_RankReward_t& reward);

 private:
  Ref<Node> mLabelImgObj;
  Ref<Text> mSortIntervalTxt;
  /// The word "place" after the range.
  Ref<Node> mMingTranform;
  std::vector<Ref<PropRewardItem>> mPropRewards;
};

/// Lists the rewards for the places of the ranking.
class EndLessSortRewardDialog : public BaseDialog {
 public:
  static void Describe(Schema<EndLessSortRewardDialog>& s);

  void OnStart() override;

 private:
  Ref<EndlessSortRewardItem> mSortRewardItemTemplate;
  Ref<Node> mContentTran;
};
