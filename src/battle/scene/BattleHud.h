#pragma once

#include <vector>

#include "engine/core/Component.h"

class GuideTaskPanel;
class HealthBar;
class HeroGauges;
class Image;
class Text;

/// Everything that stands over the fight all the time. It repaints from the model and keeps only the state of its own
/// animations.
class BattleHud : public Component {
 public:
  static void Describe(Schema<BattleHud>& s);

  void BattleUpdate(float step);

  /// The top and bottom bars leave the screen at once, and slide back in.
  void HideBars();
  void ShowBars();
  void ShowBossData();
  void HideBossData() { mBossPanel->SetActive(false); }
  /// Screen heights of the top bar's lower edge and the bottom bar's upper edge, with both bars in place.
  float TopBarEdge() const;
  float BottomBarEdge() const;

  void RefreshAutoFightPaint();
  void RefreshAutoFightTimePaint();
  /// The player has found the auto-fight button, which no longer needs its mark.
  void NoteAutoFightClick();
  /// The pulse that draws the eye to the treasure shop.
  void StartTreasureShopAnim();
  void EndTreasureShopAnim();
  bool IsTreasureShopAnimPaint() const { return mIsTreasureShopAnimPaint; }

  Ref<HeroGauges> mHeroGauges;

 private:
  void RefreshTallyPaint();
  void RefreshWaveMsgPaint();
  void SlideNextWaveBox(bool shown);
  void RefreshTreasurePaint();
  void UpdateTreasureShopAnim(float step);
  void UpdateAdsBox();

  Ref<Node> mUpUi;
  Ref<Node> mDownUi;
  /// They mark how far the bars reach into the screen.
  Ref<Node> mTopShade;
  Ref<Node> mBottomShade;
  Ref<GuideTaskPanel> mGuideTaskPanel;
  Ref<Text> mTextUseTime;
  Ref<Text> mTextKillNum;
  Ref<Text> mTextRewardNum;
  std::vector<Ref<Image>> mRewardBoxImages;
  std::vector<Ref<Text>> mRewardBoxTexts;

  Ref<Text> mTextWave;
  Ref<Text> mTextEnemyNum;
  Ref<Node> mNextWaveMsgObject;
  Ref<Image> mImageNextWave;
  bool mIsNextWaveShow = false;

  Ref<Node> mBossPanel;
  Ref<Text> mTextBoss;
  Ref<Image> mImageBossHead;
  Ref<HealthBar> mBossHpBar;

  Ref<Node> mTreasureButton;
  Ref<Node> mTreasureLock;
  Ref<Node> mTreasureMoneyObject;
  Ref<Text> mTextTreasureMoney;
  std::vector<Ref<Image>> mTreasureGlows;
  bool mIsTreasureShopAnimPaint = false;
  /// 1 while the button grows, -1 while it shrinks.
  int mTreasureShopAnimDir = 1;
  float mTreasureShopAnimValue = 1;

  Ref<Image> mImageAutoFight;
  Ref<Node> mAutoFightLock;
  Ref<Node> mAutoFightNewMark;
  Ref<Node> mAutoFightRunning;
  Ref<Text> mTextAutoFightTime;
  bool mIsAlreadyClickAutoFight = false;

  Ref<Node> mAdsBoxButton;
  Ref<Text> mTextAdsBoxTime;
};
