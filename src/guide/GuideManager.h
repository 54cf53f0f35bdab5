#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "guide/GuideTypes.h"
#include "ui/CustomBehaviour.h"

class EventTriggerListener;
class GuidanceCut;
class GuideDialogue;
class GuideHand;
class GuideUnforceNode;
class TipCtrl;
struct GuideItem;
struct Static_Guide_t;
struct UnforceGuideItem;

/// Runs the tutorial: admits one step at a time, shows it, waits for the player or the game, and records the progress.
class GuideManager : public CustomBehaviour {
 public:
  static inline Ref<GuideManager> Instance;
  static void Describe(Schema<GuideManager>& s);

  /// Makes `com` the pending trigger for a tenth of a second. It is lost while a step is current.
  void TriggerCommand(GuideCommand com);
  /// Ends the current step if it waits for `com`.
  void FinishedCommand(GuideCommand com);
  bool IsGuiding() const;
  const GuideItem* GetCurGuideItem() const { return mCurGuide.get(); }
  /// Whether a step is on screen and takes the player's input.
  bool IsAwaitingPlayer() const { return mIsShown && !mIsMaskTouch; }
  bool IsMaskTouch() const { return mIsMaskTouch; }

  /// Whether the step may begin now. A group that the player has outgrown is recorded as finished on the way.
  bool CheckGuide(const GuideItem& step);
  /// The step is dropped, unrecorded, if `owner` or its target is destroyed before it ends.
  void AddGuide(const GuideItem& step, Object* owner);
  void CurGuideFinished();
  /// Bound to the dialogue panel's button.
  void DialogClickEvent();

  /// Every soft hint counts as dealt with, so none is shown.
  bool CheckUnforceGuide(const UnforceGuideItem&) const { return true; }
  void AddUnforceGuide(const UnforceGuideItem& hint);

  void OnCreate() override { Instance = this; }
  void OnUpdate() override {}
  /// The timers run after the steps have been offered, so that a trigger is seen at least once.
  void OnLateUpdate() override;

 private:
  static constexpr int64_t kNoTimer = -1;

  void ClearTrigger();
  void ExecGuid();
  void MaskTouches(float seconds);
  void ShowSpotlight(const GuideItem& step, bool dim);
  /// The boxes of the speech and of the hint under it, around the speech's own place; none while it does not show.
  std::vector<Rect> TipParts(const GuideItem& step) const;
  /// The screen rectangles of the step's target and of the marks in view, which the speech must never cover.
  std::vector<Rect> MarksInView(const GuideItem& step) const;
  /// Moves the speech off the target, the marks and the subjects in view, as near to its step's place as it can.
  void PlaceTip(const GuideItem& step, Vec2 preferred);
  /// A mark that shows once the speech is up, such as a bubble or a hint, moves the speech off it.
  void KeepTipClear();
  void ShowClickStep(const GuideItem& step);
  void AwaitTap(Node& target, bool enablePass);
  void ClickEvent();
  void CloseVisuals();
  static void RecordProgress(const Static_Guide_t& row);
  bool IsOrphaned() const;
  void DropStep();

  Ref<GuidanceCut> mCircleCtrl;
  Ref<GuidanceCut> mRectCtrl;
  Ref<TipCtrl> mTipCtrl;
  Ref<GuideDialogue> mDialogueGuideCtrl;
  Ref<GuideHand> mGuideHand;
  Ref<GuideUnforceNode> mGuideUnforceNode;
  /// Blocks input during a step's start delay, and takes the tap of a tap-anywhere step.
  Ref<Node> mOperationMask;
  /// Blocks input during a step's touch delay.
  Ref<Node> mDelayOperationMask;
  Ref<Node> mTapAnywhereHint;

  /// A copy, because the step's scene may go first.
  std::shared_ptr<const GuideItem> mCurGuide;
  Ref<Object> mCurOwner;
  Ref<EventTriggerListener> mListener;
  bool mHadTarget = false;
  bool mIsShown = false;
  bool mIsFinishing = false;
  GuideCommand mGuideFinishedCommand = GuideCommand::None;
  GuideCommand mGuideTriggerCommand = GuideCommand::None;
  bool mIsMaskTouch = false;
  int64_t mSchedulerResetCommand = kNoTimer;
};
