#pragma once

#include <string>

#include "model/state/BattleData.h"
#include "ui/BaseDialog.h"

class Image;
class Text;
struct Static_ChapterMysticalTreasure_t;

/// Offers the surprise "MysticalTreasureId" over the paused battle. One that costs an advert can be declined.
class MysticalTreasureDialog : public BaseDialog {
 public:
  static void Describe(Schema<MysticalTreasureDialog>& s);
  void OnStart() override;

  void OnClick(const std::string& name);
  /// Whatever the parameter, the dialog will open with the tutorial's button.
  void StartGuideEvent(const std::string& parameter);

 private:
  void Reveal();
  void ShowTalentToRaise();
  bool NeedsAdvert() const;
  void DealMysticalTreasureEffect();
  void Leave();

  const Static_ChapterMysticalTreasure_t* mStaticData = nullptr;
  /// The talent that the surprise would raise to its highest level.
  BattleTalentPtr mBattleTalentData;
  bool mFirstSlotIsSpecial = false;

  Ref<Node> mRootObject;
  Ref<Text> mTextTitle;
  Ref<Text> mTextDescribe;
  Ref<Text> mTextEffect;
  Ref<Image> mImageIcon;
  Ref<Node> mLevelObject;
  Ref<Node> mCommonObject;
  Ref<Text> mTextOk;
  Ref<Node> mAdObject;
  Ref<Node> mCancelButton;
  Ref<Text> mTextCancel;
  Ref<Node> mGuideObject;
};
