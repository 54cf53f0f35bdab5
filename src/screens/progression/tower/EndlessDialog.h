#pragma once

#include <string>

#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class Image;
class Text;
struct Static_Chapter_t;

/// The endless tower's screen: the choice of a stage, the floor chests, and the way to all that concerns the season.
class EndlessDialog : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<EndlessDialog>& s);

  void ButtonClick(const std::string& name);
  /// Shows the next or the previous stage.
  void SwitchLayer(bool isNext);

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  void UpdateLesson();
  void InitBefore();
  void Init();
  /// Shows the stage `endlessId`.
  void RefreshUIByClickUpDown();
  void ShowStartBonus(const Static_Chapter_t& stage);
  void ShowAdmission();
  void RefreshUIByGetReward();
  void RefreshName();

  /// The position of the shown stage among all stages; 0 when it is none of them.
  int GetLayerIndex() const;
  bool JudgeIsDownLayer() const { return GetLayerIndex() == 0; }
  bool JudgeIsUpLayer() const;

  void StartRun();
  void OpenChests();
  void Rename();
  void OpenNameDialog();

  Ref<Node> mAllAttrObjs;
  Ref<Text> mUnlockTxt;
  Ref<Image> mLabelImg;
  Ref<Text> mUnLockRewardMsgTxt;
  Ref<Node> mLightObj;
  Ref<Text> mAttrRemain1;
  Ref<Text> mAttrRemain2;
  Ref<Text> mLayerCountTxt;
  Ref<Node> mBeforeLayerBtnObj;
  Ref<Node> mNextLayerBtnObj;
  Ref<Image> mEndLessNameImg;
  Ref<Text> mMaxLayerTxt;
  Ref<Text> mTimerTxt;
  Ref<Text> mHungerTxt;
  Ref<Text> mNameTxt;
  Ref<Text> mRankTxt;
  /// The tutorial's steps, which wait until the name dialog is out of the way.
  Ref<Node> mLesson;

  /// A run has been started, and no button works any more.
  bool mIsClickStartChange = false;
  int endlessId = 0;
};
