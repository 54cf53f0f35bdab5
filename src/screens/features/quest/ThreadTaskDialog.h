#pragma once

#include <string>
#include <vector>

#include "data/Enums.h"
#include "ui/BaseDialog.h"

class Image;
class PropRewardItem;
class Text;
struct Static_Task_t;

/// The current main quest with its reward. It stays open from one claim to the next, until the chain ends.
class ThreadTaskDialog : public BaseDialog {
 public:
  static void Describe(Schema<ThreadTaskDialog>& s);

  void OnStart() override { Init(); }
  /// "close", "Go" or "Receive".
  void ButtonClick(const std::string& parment);
  /// "goFight": the tutorial is pointing at the go button.
  void StartGuideEvent(const std::string& parameter);
  /// Opens the detail of a prop.
  void EvenClick(const std::string& ID);

 private:
  void Init();
  void ShowRewards(const Static_Task_t& quest);
  void Go();
  void Receive();

  Ref<Text> mTaskDes;
  Ref<Text> mTaskProgress;
  Ref<Image> mProgress;
  Ref<Node> mReceiveButton;
  Ref<Node> mGoButton;
  Ref<PropRewardItem> mPropObj;
  /// A row that centres however many rewards there are.
  Ref<Node> mPropParent;
  /// The tutorial's step for the go button, which has to wait while a reward covers the dialog.
  Ref<Node> mGoLesson;

  TaskType mTaskType = TaskType::None;
  bool mHasGuide = false;
};
