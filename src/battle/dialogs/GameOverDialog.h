#pragma once

#include <vector>

#include "ui/BaseDialog.h"

class Image;
class NoLevelTalentItem;
class PropRewardItem;
class ScrollBar;
class Text;

/// The result of a battle: "IsWin" after "FinishWave" waves and "BattleTime" seconds. It settles the run as it opens,
/// shows the skills that were unlocked and the loot, and runs "CallBack" once that has been collected.
class GameOverDialog : public BaseDialog {
 public:
  static void Describe(Schema<GameOverDialog>& s);
  void OnStart() override;
  void OnFixedUpdate() override;

  void ButtonClick(const std::string& name);

 private:
  void SettleChapter();
  void SettleTower();
  void ShowUnlockedSkills(const std::vector<std::string>& skills);
  void CloseUnlockedSkills();
  void ShowChapterResult();
  void ShowHero();
  void ShowLoot();
  void Collect(int multiple);
  void Leave();

  Ref<Node> mGameOverPanelObj;
  Ref<Node> mWinObj;
  Ref<Node> mLoseObj;
  Ref<Node> mRoleParent;
  Ref<Image> mWinBgRoleImg;

  Ref<Node> mLootObj;
  Ref<Node> mGoldTran;
  Ref<Text> mGoldCountTxt;
  Ref<PropRewardItem> mTemplateReward;
  Ref<Node> mParent;
  Ref<ScrollBar> mScrollBar;
  Ref<Node> mCollectBtnsObj;
  Ref<Node> mDoubleReceiveBtnObj;
  /// In place of the buttons, for a defeat without loot.
  Ref<Node> mLoseToTrueObj;
  Ref<Text> mLoseWarningObj;

  Ref<Node> mEndlessObj;
  Ref<Text> mLayerCountTxt;

  Ref<Node> mShowTalentPanelObj;
  std::vector<Ref<NoLevelTalentItem>> selectTalentItems;
  /// The unlocked skills have been on show for long enough to be closed.
  bool mIsTimeEnough = false;

  bool mIsWin = false;
  /// A long list of loot scrolls to its end by itself, until `mTimer` reaches `mAllTimer`.
  bool mIsMove = false;
  float mTimer = 0;
  float mAllTimer = 0;
};
