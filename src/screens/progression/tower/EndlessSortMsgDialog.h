#pragma once

#include "model/state/Records.h"
#include "screens/progression/tower/LongListDialog.h"

class Text;

/// A row of the ranking.
class SortItem : public Component {
 public:
  static void Describe(Schema<SortItem>& s);

  void Init(int rank, const ClimbTowerPersonInfo& person);

 private:
  /// The place on a medal, for the first three, and as a plain number.
  Ref<Text> mRankTxt1;
  Ref<Text> mRankTxt2;
  Ref<Text> mNameTxt;
  Ref<Text> mLayerCountTxt;
  Ref<Text> mPowerTxt;
  /// Marks the player's own row.
  Ref<Node> mNameHideObj;
  Color colorOne = Color::Hex(0xffcd33);
  Color colorTwo = Color::Hex(0xd7d4c2);
  Color colorThree = Color::Hex(0xf1ad64);
  Color colorNameNormal = Color::Hex(0x7a634a);
  Color colorNameLight = Color::Hex(0xeedbad);
};

/// The season's ranking, as it stood when the dialog opened.
class EndlessSortMsgDialog : public LongListDialog {
 public:
  static void Describe(Schema<EndlessSortMsgDialog>& s);

  void SeasonDetailsBtn();
  int GetAllDataCount() override { return Count(mAllDatas); }
  void UpdateItem(int itemIndex, int dataIndex) override;

  void OnStart() override;

 private:
  void ShowOwnEntry();

  Ref<Text> mTimerTxt;
  Ref<Text> mRankCountTxt;
  Ref<Text> mLayerCountTxt;
  Ref<Text> mPowerCountTxt;

  /// Copies, because the rivals climb on while the dialog is open.
  std::vector<ClimbTowerPersonInfo> mAllDatas;
};
