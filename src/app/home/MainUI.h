#pragma once

#include <vector>

#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class Animator;
class Camera;
class HomeBuilding;
class Text;

/// The home screen. On arrival it plays its intro and settles what the last battle left behind; from then on it looks
/// once a second for anything that wants the player's attention.
class MainUI : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<MainUI>& s);

  void ButtonClick(const std::string& parameter);
  /// The hidden debug buttons "GMTool" and "PassLevel".
  void GMButtonClick(const std::string& parameter);
  void InitEachSigle();

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;
  /// No page, dialog or tutorial step is in the way.
  bool IsUndisturbed() const;

 private:
  // Arrival (MainUI.cpp)
  void CreateRole();
  void ShowEventButtons();
  void RefreshSevenDayGift();
  /// The bars, each with how far off its place it waits for the intro.
  std::vector<std::pair<Node*, Vec2>> IntroOffsets() const;
  void PrepareIntro();
  void PlayIntro();
  void EnterMain();
  void CheckUnfinishedFight();
  void GiveUpFight(bool isTower);
  void StartGame();

  // The checks of every second (MainUIChecks.cpp)
  void RunChecks();
  void CheckNewRoleGuide() const;
  void RefreshAdsBox();
  void UpdateRed();
  void CheckAdsBox() const;
  void CheckFiveStar() const;
  void OpenClimbTowerRankReward() const;

  // Buttons (MainUIButtons.cpp)
  void RoleTalk();

  Ref<Node> mGMButton;
  Ref<Node> mPassLevelButton;
  Ref<Node> mSignInRed;
  Ref<Node> mDailyTaskRed;
  Ref<Node> mHangUpRedObj;
  Ref<Text> mAdsBoxDownTime;
  Ref<Node> mAdsBoxButton;
  Ref<Node> mSevenDayButton;
  Ref<Animator> mAnimator;
  Ref<Node> mSevenRed;
  Ref<Node> mQuestionButton;
  Ref<Node> mLotteyObj;
  Ref<Node> mLotteyRedObj;
  Ref<Node> mWxInviteButton;
  Ref<Node> mRoleParent;
  /// The parent of the tab pages.
  Ref<Node> mDialogParent;
  /// Its parent is the hero's speech bubble.
  Ref<Text> mCatTalk;
  Ref<Node> mTopRoot;
  Ref<Node> mBottomRoot;
  Ref<Node> mMainTaskRoot;
  Ref<Node> mActiveButtonRoot;
  Ref<Camera> mCamera;
  std::vector<Ref<Node>> mSpriteNameBgs;
  std::vector<Ref<HomeBuilding>> mBuildings;
  /// The bubble about tomorrow's gift, and the sign-in building that it floats over.
  Ref<Node> mTomorrowReward;
  Ref<Node> mSignRoot;
};
