#pragma once

#include <string>
#include <vector>

#include "model/state/BattleData.h"
#include "ui/BaseDialog.h"

class LevelPips;
class NoLevelTalentItem;
class Text;
class TreasureFace;

/// What one level of a talent brings, dimmed while it is still ahead.
class SingleTalentLvMsg : public Component {
 public:
  static void Describe(Schema<SingleTalentLvMsg>& s);

  void Init(int lv, const std::string& des, int currentLv);

 private:
  Color mLightColor;
  Color mBlackColor;
  Ref<Text> mTextLabel;
  Ref<Text> mTextLevel;
  Ref<Text> mTextContent;
};

/// All about the talent "Data". Any tap closes it.
class TalentDetailDialog : public BaseDialog {
 public:
  static void Describe(Schema<TalentDetailDialog>& s);
  void OnStart() override;

 private:
  Ref<NoLevelTalentItem> mCard;
  Ref<LevelPips> mLevelPips;
  Ref<Text> mTextSummary;
  /// The level lines and the remark on evolving, which only active talents have.
  Ref<Node> mLevelsObject;
  /// From level 2 on.
  std::vector<Ref<SingleTalentLvMsg>> singleTalentLvMsgs;
};

/// All about the treasure "Data". With "Buy" it is an offer and can be bought; otherwise it can be sold, unless
/// "CanSell" is false. A trade repaints "Dialog" if that is the shop.
class TreasureDetailDialog : public BaseDialog {
 public:
  static void Describe(Schema<TreasureDetailDialog>& s);
  void OnStart() override;

  void OnClick(const std::string& name);

 private:
  void Buy();
  void FinishTrade();

  BattleTreasurePtr mBattleTreasureData;
  Ref<TreasureFace> mFace;
  Ref<Text> mTextDescribe;
  Ref<Text> mTextSummary;
  Ref<Node> mBuyButton;
  Ref<Text> mTextBuyPrice;
  Ref<Node> mSellButton;
  Ref<Text> mTextSellPrice;
};
