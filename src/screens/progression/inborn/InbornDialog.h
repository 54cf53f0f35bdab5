#pragma once

#include <string>
#include <vector>

#include "ui/BaseDialog.h"

class Group;
class InbornFace;
class InbornItem;
class InbornLayer;
class Text;

/// The inner-power talents in their layers, and the chosen one with the button that raises it.
class InbornDialog : public BaseDialog {
 public:
  static void Describe(Schema<InbornDialog>& s);

  /// Chooses a talent.
  void EventClick(int id);
  void ButtonClick(const std::string& name);
  void OnStart() override;

 private:
  void PlayOpening();
  void Init();
  void UpdateInfo();
  void LevelUp();
  void OnLevelGained();
  void OfferPoints();

  Ref<Text> mInbornDrop;
  Ref<Text> mInbornLevel;
  Ref<InbornFace> mChooseInborn;
  Ref<Text> mChooseDes;
  Ref<Text> mConsumeInbornDrop;
  Ref<InbornLayer> mInbornTemplate;
  Ref<Node> mTemplateParent;
  Ref<Node> mLevelUpButton;
  Ref<Node> mUnLockText;
  Ref<Node> mMaxText;
  // What the opening moves, from where the layout puts it.
  Ref<Node> mTipTransform1;
  Ref<Node> mTipTransform2;
  Ref<Group> mCanvasGroup;
  Ref<Node> mTipTransform3;
  /// The tutorial's steps, which wait until there is a point to spend on a first talent.
  Ref<Node> mLesson;

  int mChooseInbornID = 0;
  std::vector<Ref<InbornItem>> mInfos;
  std::vector<Ref<InbornLayer>> mLayer;
};

/// Explains inner power.
class InbornTalentTipDialog : public BaseDialog {
 public:
  static void Describe(Schema<InbornTalentTipDialog>& s);
};
