#pragma once

#include <string>
#include <vector>

#include "skills/dialogs/TreasureWidgets.h"
#include "ui/BaseDialog.h"

class Skeleton;
struct TreasureMix;

/// One card of the treasure shop: an offer with its price, or a locked place.
class SelectTreasureItem : public TreasureFace {
 public:
  static void Describe(Schema<SelectTreasureItem>& s);

  /// Without an offer the card is locked.
  void Init(BattleTreasurePtr offer);
  void OnClick(const std::string& name);

 private:
  void Buy();

  BattleTreasurePtr mBattleTreasureData;
  Ref<Node> mLockObject;
  Ref<Node> mTreasureObject;
  Ref<Node> mSoldObject;
  Ref<Node> mDiscountObject;
  Ref<Node> mCanLevelUpObject;
  Ref<Text> mTextDescribe;
  Ref<Text> mTextPrice;
  Ref<Text> mTextDiscount;
};

/// The treasure shop, over the paused battle. It keeps nothing of its own: every repaint reads the battle anew.
/// Opened from the talent choice ("IsOpenByTalent", "SelectTalentDialog"), it leaves the battle paused when it closes.
class SelectTreasureDialog : public BaseDialog {
 public:
  static void Describe(Schema<SelectTreasureDialog>& s);
  void OnStart() override { RefreshTreasure(); }
  void OnUpdate() override;

  void OnClick(const std::string& name);
  void StartGuideEvent(const std::string& guideID);
  void RefreshTreasure();
  /// Offers more coins for an advert.
  void OpenCoinDialog();

 private:
  void PayForRefresh();
  void Restock(BattleTreasureList offers);
  void Leave();
  Routine PlayMix(const TreasureMix& mix);

  bool mIsGuideRefresh = false;

  std::vector<Ref<SelectTreasureItem>> mTreasureList;
  std::vector<Ref<TreasureItem>> mCurTreasureList;
  Ref<Text> mTextTreasureMoney;
  Ref<Text> mTextRefreshPrice;

  Ref<Node> mComposeObject;
  Ref<TreasureItem> mComposeItem1;
  Ref<TreasureItem> mComposeItem2;
  Ref<TreasureItem> mComposeResultItem;
  Ref<Text> mTextComposeResult;
  Ref<Node> mComposeEffectObject;
  Ref<Skeleton> mComposeBurst;
};
