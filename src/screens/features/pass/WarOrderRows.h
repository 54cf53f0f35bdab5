#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Image;
class Text;
struct Static_Task_t;

/// The normal or the senior reward of a pass level.
class WarOrderReward : public Component {
 public:
  static void Describe(Schema<WarOrderReward>& s);

  void ShowProp(const std::string& propID, int count);
  void ShowState(bool isOpen, bool isCollected);

 private:
  Ref<Image> mIcon;
  Ref<Image> mBG;
  Ref<Text> mNum;
  /// The lock, the glow of a waiting reward and the mark of a collected one.
  Ref<Node> mUnlock;
  Ref<Node> mLight;
  Ref<Node> mOK;
};

/// One rung of the pass's ladder.
class WarOrderExp : public Component {
 public:
  static void Describe(Schema<WarOrderExp>& s);

  void Init(int levelID);
  /// "Daily" collects the normal reward and "Competition" the senior one.
  void ButtonClick(const std::string& Type);

 private:
  void ShowRung(bool isReached);

  Ref<Text> mLevel;
  Ref<Image> mLevelBg;
  /// Reached, and locked.
  std::vector<SpritePtr> mLevelSprites;
  Ref<Node> mExpRoot;
  Ref<Image> mExpSlider;
  Ref<Image> mLeftFrame;
  Ref<Image> mRightFrame;
  /// Locked, and reached.
  std::vector<SpritePtr> mFrameSprites;
  Ref<WarOrderReward> mOrdinary;
  Ref<WarOrderReward> mSenior;
  Ref<Text> mSeniorLevelText;

  int mLevelID = 0;
};

/// A daily or weekly task of the pass. It pays by itself, so its only button leads to where the task is done.
class DailyTasks : public Component {
 public:
  static void Describe(Schema<DailyTasks>& s);

  void Init(const std::string& ID);
  void ButtonClick();

 private:
  void ShowProgress(const int* progress);
  void SetState(bool IsSet);
  void ShowReward();

  Ref<Text> mDesText;
  Ref<Text> mNum;
  Ref<Image> mFill;
  Ref<Image> mWarBG;
  /// Done, and in progress.
  std::vector<SpritePtr> mBGSprites;
  Ref<Image> mWarImage;
  /// Experience, and a senior level.
  std::vector<SpritePtr> mWarSprites;
  Ref<Text> mDes;
  Ref<Node> OKButton;
  Ref<Node> NoButton;

  const Static_Task_t* mList = nullptr;
};
