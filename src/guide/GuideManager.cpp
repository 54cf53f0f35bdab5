/*
 * Carries one tutorial step from admission to its end. AddGuide copies the step and ExecGuid shows
 * it, at once or after its delay; a tap, a dialogue click or a command then leads to
 * CurGuideFinished, which records the progress. DropStep is the other way out and resets the
 * progress instead. Both endings go through CloseVisuals, which undoes the display, the timers and
 * the listener, and needs mCurGuide still set. Every late update also moves the speech off marks
 * that have come up since.
 */
#include "guide/GuideManager.h"

#include <algorithm>

#include "data/tables/GuideTables.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/PointerEvents.h"
#include "guide/EventTriggerListener.h"
#include "guide/GuidanceCut.h"
#include "guide/GuideCtrl.h"
#include "guide/GuideHand.h"
#include "guide/GuideSpeech.h"
#include "guide/SoftGuide.h"
#include "guide/SpeechPlacement.h"
#include "model/api/DailyApi.h"
#include "services/analytics/DataAnalyticsManager.h"
#include "ui/AudioManager.h"
#include "ui/BaseDialog.h"
#include "ui/DialogManager.h"

namespace {

// Longer than the 0.05 seconds for which GuideCtrl holds back a late entry, so the trigger can
// still be pending at its second test.
constexpr float kTriggerLifetime = 0.1f;
/// How far a tip at the top or bottom lies from the middle, in screen heights.
constexpr float kTipOffset = 0.3f;

// On a screen 2000 high, the top is 600 above the middle and the bottom 600 below.
Vec2 TipPlace(GuidePosition position, float height) {
  if (position == GuidePosition::Center) return {};
  return {0, (position == GuidePosition::Top ? kTipOffset : -kTipOffset) * height};
}

void LayOverSprite(Node& overlay, const SpriteRenderer& sprite) {
  overlay.SetPosition(Camera::Main->WorldToScreen(sprite.GetNode()->Position()));
  overlay.SetSize(sprite.BoundsSize() * kPixelsPerUnit);
}

/// A target bigger than this share of the screen is an area to draw in rather than something to point at.
constexpr float kLargestTarget = 0.5f;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

Rect Union(const Rect& a, const Rect& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

/// The box on the screen around what shows of a node's children, around the node's own place.
std::optional<Rect> ExtentOf(const Node& holder) {
  // Stays empty when no child is active, which callers take as nothing to place.
  std::optional<Rect> box;
  for (const Node* child : holder.Children()) {
    if (!child->IsActiveInHierarchy()) continue;
    const Rect rect = PointerEvents::ScreenRect(*child);
    box = box ? Union(*box, rect) : rect;
  }
  // Relative boxes can be moved to any place: a left edge at 300 with the holder at 500 becomes
  // -200.
  if (box) *box = Moved(*box, -Vec2(holder.Position()));
  return box;
}

/// What the step points at, when it is something to leave in view.
std::optional<Rect> TargetOf(const GuideItem& step, const Rect& screen) {
  if (step.mGuideType == GuideType::Draw || !step.mClickImage || !step.mClickImage->IsActiveInHierarchy()) return {};
  const Rect target = PointerEvents::ScreenRect(*step.mClickImage);
  // On a screen of 1000 by 2000, a target of 1000 by 1000 has share 0.5 and still counts.
  const float share = target.Width() * target.Height() / (screen.Width() * screen.Height());
  return share <= kLargestTarget ? std::optional(target) : std::nullopt;
}

// Guards the references that the draw and click displays use without a test; dialogue and custom
// steps need none.
bool HasWhatItNeeds(const GuideItem& step) {
  if (step.mGuideType == GuideType::Draw) return step.mDrawStart && step.mDrawEnd;
  return step.mGuideType != GuideType::Click || step.mClickImage;
}

}  // namespace

void GuideManager::Describe(Schema<GuideManager>& s) {
  s.Field("mCircleCtrl", &GuideManager::mCircleCtrl);
  s.Field("mRectCtrl", &GuideManager::mRectCtrl);
  s.Field("mTipCtrl", &GuideManager::mTipCtrl);
  s.Field("mDialogueGuideCtrl", &GuideManager::mDialogueGuideCtrl);
  s.Field("mGuideHand", &GuideManager::mGuideHand);
  s.Field("mGuideUnforceNode", &GuideManager::mGuideUnforceNode);
  s.Field("mOperationMask", &GuideManager::mOperationMask);
  s.Field("mDelayOperationMask", &GuideManager::mDelayOperationMask);
  s.Field("mTapAnywhereHint", &GuideManager::mTapAnywhereHint);
  s.Action("DialogClickEvent", &GuideManager::DialogClickEvent);
}

void GuideManager::OnLateUpdate() {
  // Comes first, so that neither the speech nor a due timer works on a step whose owner or target
  // is gone.
  if (mCurGuide && IsOrphaned()) DropStep();
  KeepTipClear();
  CustomBehaviour::OnUpdate();
}

void GuideManager::TriggerCommand(GuideCommand com) {
  if (mCurGuide) return;
  // Removes the old timer too, which would otherwise cut the new trigger short.
  ClearTrigger();
  mGuideTriggerCommand = com;
  mSchedulerResetCommand = StartSchedulerOnce([this] { ClearTrigger(); }, kTriggerLifetime);
}

void GuideManager::ClearTrigger() {
  mGuideTriggerCommand = GuideCommand::None;
  RemoveScheduler(std::exchange(mSchedulerResetCommand, kNoTimer));
}

void GuideManager::FinishedCommand(GuideCommand com) {
  if (mCurGuide && com == mCurGuide->mFinishedCommand) CurGuideFinished();
}

bool GuideManager::IsGuiding() const { return mCurGuide || mOperationMask->IsActive(); }

void GuideManager::AddUnforceGuide(const UnforceGuideItem& hint) { mGuideUnforceNode->Init(hint); }

void GuideManager::AddGuide(const GuideItem& step, Object* owner) {
  if (mCurGuide) return;
  mCurGuide = std::make_shared<GuideItem>(step);
  mCurOwner = owner;
  // Remembered now, since a destroyed target later looks the same as one that was never set.
  mHadTarget = static_cast<bool>(step.mClickImage);
  // Uses the trigger up, so that it cannot admit a second step if this one ends quickly.
  ClearTrigger();
  if (step.mDelayTime > 0) {
    mOperationMask->SetActive(true);
    StartSchedulerOnce([this] { ExecGuid(); }, step.mDelayTime);
  } else {
    ExecGuid();
  }
}

void GuideManager::ExecGuid() {
  // Keeps the step alive when the start event ends it and clears mCurGuide.
  const auto step = mCurGuide;
  if (!step) return;
  mOperationMask->SetActive(false);
  mGuideUnforceNode->StopGuide();
  step->mOnGuideStart.Invoke();
  if (step != mCurGuide) return;  // The start event has finished the step.
  if (!HasWhatItNeeds(*step)) {
    Log::Error("the tutorial step {} has nothing to point at", step->mGuideID);
    CurGuideFinished();
    return;
  }

  mIsShown = true;
  mGuideFinishedCommand = step->mFinishedCommand;
  MaskTouches(step->mMaskTouchDelayTime);
  // The row is not tested for null: AddGuide expects a step that CheckGuide has admitted.
  const Static_Guide_t& row = *step->GuideData();
  const Vec2 place = TipPlace(step->mGuideTipsPosition, GetNode()->Size().y);
  mTipCtrl->Init(row.RoleIcon, row.Tip, place);
  mTapAnywhereHint->SetLocalPosition(place);
  switch (step->mGuideType) {
    case GuideType::Dialogue: mDialogueGuideCtrl->Init(row.Tip, place, step->mIsMaskBlack); break;
    case GuideType::Draw:
      ShowSpotlight(*step, step->mIsMaskBlack);
      mGuideHand->StartDrawGuide(*step);
      break;
    case GuideType::Click: ShowClickStep(*step); break;
    case GuideType::Custom: break;
  }
  // Runs last, because it measures the speech and hint as they now show.
  PlaceTip(*step, place);
}

std::vector<Rect> GuideManager::TipParts(const GuideItem& step) const {
  std::optional<Rect> bubble = ExtentOf(*mTipCtrl->GetNode());
  // No parts means nothing to move: PlaceTip returns and KeepTipClear finds no overlap.
  if (!mTipCtrl->IsActive() || !bubble) return {};
  std::vector<Rect> parts{*bubble};
  // The hint to go on hangs under the bubble, at its side.
  Node& hint = step.mGuideType == GuideType::Dialogue ? mDialogueGuideCtrl->Box() : *mTapAnywhereHint;
  if (hint.IsActiveInHierarchy()) {
    if (const auto hintExtent = ExtentOf(hint)) parts.push_back(*hintExtent);
  }
  return parts;
}

std::vector<Rect> GuideManager::MarksInView(const GuideItem& step) const {
  std::vector<Rect> marks = SpeechKeepOut::InView();
  if (const std::optional<Rect> target = TargetOf(step, PointerEvents::ScreenRect(*GetNode()))) marks.push_back(*target);
  return marks;
}

void GuideManager::PlaceTip(const GuideItem& step, Vec2 preferred) {
  const std::vector<Rect> parts = TipParts(step);
  if (parts.empty()) return;
  const Rect screen = PointerEvents::ScreenRect(*GetNode());
  const Vec2 origin = screen.Center();
  SpeechSubjects::Seen subjects = SpeechSubjects::InView();
  std::vector<Rect> kept = MarksInView(step);
  kept.insert(kept.end(), subjects.kept.begin(), subjects.kept.end());
  // Places are counted from the screen's middle: with the middle at 960, an edge at 1260 becomes
  // 300.
  for (Rect& rect : kept) rect = Moved(rect, -origin);
  for (Rect& rect : subjects.others) rect = Moved(rect, -origin);
  const Vec2 place = PlaceSpeech(parts, preferred, Moved(screen, -origin), kept, subjects.others);
  if (place == Vec2(mTipCtrl->GetNode()->LocalPosition())) return;
  mTipCtrl->MoveTo(place);
  mTapAnywhereHint->SetLocalPosition(place);
  if (step.mGuideType == GuideType::Dialogue) mDialogueGuideCtrl->MoveTo(place);
}

void GuideManager::KeepTipClear() {
  if (!mIsShown || !mCurGuide) return;
  const std::vector<Rect> parts = TipParts(*mCurGuide);
  const Vec2 at(mTipCtrl->GetNode()->Position());
  const std::vector<Rect> marks = MarksInView(*mCurGuide);
  const bool isClear = std::ranges::none_of(parts, [&](const Rect& part) {
    // Parts are relative to the speech, so its place is added to compare them with marks on the
    // screen.
    return std::ranges::any_of(marks, [&](const Rect& mark) { return Moved(part, at).Overlaps(mark); });
  });
  if (isClear) return;
  // Starts from the step's own place rather than the present one, so repeated moves do not add up.
  PlaceTip(*mCurGuide, TipPlace(mCurGuide->mGuideTipsPosition, GetNode()->Size().y));
}

void GuideManager::MaskTouches(float seconds) {
  // Zero seconds lifts the block, which is how the timer ends it.
  mIsMaskTouch = seconds > 0;
  mDelayOperationMask->SetActive(mIsMaskTouch);
  if (mIsMaskTouch) StartSchedulerOnce([this] { MaskTouches(0); }, seconds);
}

void GuideManager::ShowSpotlight(const GuideItem& step, bool dim) {
  const bool circle = step.mGuideShape == GuideShape::Circle;
  mCircleCtrl->SetActive(circle);
  mRectCtrl->SetActive(!circle);
  (circle ? mCircleCtrl : mRectCtrl)->Init(step.mClickImage, step.mGuideShape, dim);
}

void GuideManager::ShowClickStep(const GuideItem& step) {
  // Must come before the spotlight, which measures the target once.
  if (step.mIsTempArea && step.mSceneFixSprite) LayOverSprite(*step.mClickImage, *step.mSceneFixSprite);
  ShowSpotlight(step, !step.mIsShowHand || step.mIsMaskBlack);
  mGuideHand->StartClickGuide(step);
  if (step.mFinishedCommand != GuideCommand::None) return;
  if (step.mClickGuideContineType == GuideContinueType::ClickMask) {
    AwaitTap(*step.mClickImage, step.mEnablePass);
  } else {
    // GetListener switches the mask on again, which ExecGuid has switched off.
    AwaitTap(*mOperationMask, false);
    mTapAnywhereHint->SetActive(true);
  }
}

void GuideManager::AwaitTap(Node& target, bool enablePass) {
  mListener = EventTriggerListener::GetListener(target);
  mListener->enablePass = enablePass;
  mListener->onClick.Listen(this, [this] { ClickEvent(); });
}

void GuideManager::ClickEvent() {
  if (mIsMaskTouch) return;
  CurGuideFinished();
  PlayClickSound();
}

void GuideManager::DialogClickEvent() {
  if (!mCurGuide || mCurGuide->mGuideType != GuideType::Dialogue) return;
  if (mGuideFinishedCommand != GuideCommand::None || !mDialogueGuideCtrl->IsValid()) return;
  PlayClickSound();
  CurGuideFinished();
}

void GuideManager::CloseVisuals() {
  mIsShown = false;
  mOperationMask->SetActive(false);
  mCircleCtrl->SetActive(false);
  mRectCtrl->SetActive(false);
  mTipCtrl->Close();
  mTapAnywhereHint->SetActive(false);
  mGuideHand->EndGuide();
  mDialogueGuideCtrl->Close();
  // This drops the timer that would lift the touch delay and any pending ExecGuid, so the block is
  // lifted directly below.
  RemoveAllScheduler();
  ClearTrigger();
  MaskTouches(0);
  if (EventTriggerListener* listener = std::exchange(mListener, nullptr)) {
    listener->onClick.Forget(this);
    listener->DestroyComponent();
  }
  if (mCurGuide && mCurGuide->mIsTempArea && mCurGuide->mClickImage) mCurGuide->mClickImage->SetActive(false);
}

void GuideManager::CurGuideFinished() {
  if (mIsFinishing) return;  // The end event may post the step's own finish command.
  CloseVisuals();
  const auto step = mCurGuide;
  if (!step) return;
  const Static_Guide_t& row = *step->GuideData();
  RecordProgress(row);
  mIsFinishing = true;
  step->mOnGuideEnd.Invoke();
  mIsFinishing = false;
  DataAnalyticsManager::Instance->OnGuideEvent(row.ID, row.Index, row.Remark);
  // Cleared last: while the end event runs, the step still counts as current, so CheckGuide
  // refuses others and triggers are ignored.
  mCurGuide = nullptr;
}

void GuideManager::RecordProgress(const Static_Guide_t& row) {
  if (StaticGuide::IsFinishGuide(row.ID, row.Index)) {
    ApiHelper::AddFinishedGuideGroupID(row.ID);
    ApiHelper::RefreshGuide(0, 0);
  } else {
    // After index 2 of group 7 this passes 7 and 3, so index 3 is the one to come.
    ApiHelper::RefreshGuide(row.ID, row.Index + 1);
  }
  if (row.SkipGuideGroupID > 0) ApiHelper::AddFinishedGuideGroupID(row.SkipGuideGroupID);
}

// A step that never had a target is judged by its owner alone.
bool GuideManager::IsOrphaned() const { return !mCurOwner || (mHadTarget && !mCurGuide->mClickImage); }

void GuideManager::DropStep() {
  CloseVisuals();
  mCurGuide = nullptr;
  // Zeros put the player back before any group, so the lesson can start again from a beginning
  // row.
  ApiHelper::RefreshGuide(0, 0);
}
