#pragma once

#include <vector>

#include "data/Enums.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

class Image;
class Text;
struct Static_Task_t;

/// Where a daily task stands today: `Pending`, `Completed` (its points are waiting) or `Received`.
TaskStatus DailyTaskStatus(const Static_Task_t& task);

/// The goal that an achievement is working towards, or its last one when all are collected. Null for an unknown group.
const Static_Task_t* CurrentAchievementGoal(int group);

/// A row of the task dialog: a daily task, or one goal of an achievement.
class DailyTaskItem : public Component {
 public:
  static void Describe(Schema<DailyTaskItem>& s);

  void Init(const Static_Task_t& task);
  void AchieveInit(const Static_Task_t& task);
  void RecivePoint();
  void ReciveAchieve();

 private:
  void ShowTask(const Static_Task_t& task);

  /// The reward's icon: activity, unless it is replaced by `mDiamond`.
  Ref<Image> mSprite;
  SpritePtr mDiamond;
  Ref<Image> mFilledImg;
  Ref<Image> mBgImg;
  /// Without progress, and with some.
  std::vector<SpritePtr> mBgSprite;
  Ref<Text> mVitalityCountTxt;
  Ref<Text> mContentTxt;
  Ref<Text> mCountTxt;
  Ref<Node> mNOFinishedObj;
  Ref<Node> mFinishedObj;
  /// Holds the button that collects daily points. The game API trusts it to show only once the goal is reached.
  Ref<Node> mCanReceivedObj;
  Ref<Node> mAchieveButton;

  const Static_Task_t* mCurrentTask = nullptr;
};
