#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "ui/BaseDialog.h"
#include "ui/MessageManager.h"

class Group;
class Image;
class Text;
struct Static_Chapter_t;

/// The card from which a chapter battle begins, with the chapter boxes. It is a child of the chapter map, unknown to
/// the dialog manager.
class ChapterLevelDialog : public BaseDialog, public IMessageHandler {
 public:
  static void Describe(Schema<ChapterLevelDialog>& s);

  void InitUI(int chapterLevelID);
  /// Fades the card in on that chapter, or on the last one if there is none so high.
  void Init(int chooseLevel);
  /// Shows the selected chapter. `offIndex` is the side that its picture slides in from: -1, 1, or 0 for no slide.
  void InitChapterLevel(int offIndex, bool isForceLocked = false);
  void InitBox();
  void ButtonClick(const std::string& parameter);
  /// Swings the doors of a locked chapter open.
  void PlayUnlockedAnim();

  void OnStart() override;
  void MessageCallbackHandler(const std::string& route, const std::any& msg) override;

 private:
  /// A landscape and the boss that stands in it. Two of them take turns, so that one can push the other out.
  struct PictureSlots {
    Ref<Image> map;
    Ref<Image> boss;
  };

  void ShowStaminaCost(const Static_Chapter_t& chapter);
  void ShowPictures(const Static_Chapter_t& chapter, int offIndex);
  void ShowProgress(const Static_Chapter_t& chapter);
  void ShowEvaluation(const Static_Chapter_t& chapter);
  void ShowLock(bool isForceLocked);
  void Browse(int offIndex);
  void EnterBattle() const;
  void ReceiveBoxes();

  Ref<Text> mPhysicalValue;
  Ref<Image> mMapIcon;
  Ref<Image> mBossIcon;
  Ref<Image> mOtherMapIcon;
  Ref<Image> mOtherBossIcon;
  Ref<Text> mChapterName;
  Ref<Text> mMonsterWave;
  Ref<Text> mUnlcokDes;
  Ref<Node> mLeftButton;
  Ref<Node> mRightButton;
  Ref<Image> mBoxLight;
  Ref<Text> mBoxUnlockDes;
  Ref<Group> mAnimRoot1;
  Ref<Group> mAnimRoot2;
  Ref<Node> mUnlockedRoot;
  Ref<Node> mLockedRoot;
  Ref<Node> mPassLevelRoot;
  Ref<Image> mLeftDoor;
  Ref<Image> mRightDoor;
  Ref<Image> mDoorKey;
  Ref<Image> mDoorLock;
  Ref<Text> mFightPowerRecommendValue;
  Ref<Image> mFightPowerEvaluate;
  /// One for each threshold of the constant "TargetAttributeScoreSection", the easiest first.
  std::vector<SpritePtr> mFightPowerEvaluateSprites;

  PictureSlots mOldSlots;
  PictureSlots mNewSlots;
  int mSelectChapterID = 0;
  bool mIsTouch = true;
};
