#pragma once

#include "model/api/ApiTypes.h"
#include "ui/CustomBehaviour.h"

class Skeleton;
class Text;

/// The shop's mystery box, opened with keys, diamonds or an advert.
class MysteryBoxPanel : public CustomBehaviour {
 public:
  static void Describe(Schema<MysteryBoxPanel>& s);

  void InitGoodsBox();
  void UpdateRed();
  void Open1();
  void Open10(bool isGuide);
  void LookAds();
  /// Whether a guided ten-open of this page has brought the tutorial's hero, and that hero waits to be unlocked.
  bool HasBroughtGuideHero() const;

 private:
  void ShowPrices();
  void OpenPaid(int openTimes, bool isGuide);
  /// Plays the opening, then lists the goods. They are the player's already, so leaving early loses nothing.
  Routine WaitSpin(GoodsList goods);

  /// False while a paid opening plays.
  bool mIsOpen = true;
  bool mHasBroughtGuideHero = false;
  Ref<Text> mOpenBoxCostDiamond1;
  Ref<Text> mOpenBoxCostDiamond10;
  Ref<Text> mOpenBoxCostKey1;
  Ref<Text> mOpenBoxCostKey10;
  Ref<Text> mAdsCostNum;
  Ref<Text> mDimondFloorTimes;
  Ref<Node> mGoods1AdsButton;
  Ref<Node> mGoods1Button;
  /// The promise of a hero.
  Ref<Node> mObject;
  Ref<Node> mGoodsBoxRed;
  /// The opening animation; its parent covers the page.
  Ref<Skeleton> mOpeningSpin;
};
