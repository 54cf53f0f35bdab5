/*
 * Keeps the quest scroll up to date and moves it between open and folded. Messages drive it from
 * outside: one refreshes the quest, one folds the scroll, and one rehangs it when the tab changes.
 * IsShow is the present state and mOldShow the one last reached by folding or unfolding, which is
 * restored away from the courtyard. Schedulers started in OnStart refresh the red dot and watch
 * for idle time, after which a new player sees a looping hint.
 */
#include "screens/features/quest/ThreadTask.h"

#include "data/Constant.h"
#include "data/rules/RedDots.h"
#include "data/tables/TaskTables.h"
#include "engine/motion/Animator.h"
#include "engine/platform/Input.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "guide/GuideManager.h"
#include "model/state/UserModel.h"
#include "ui/DialogManager.h"
#include "ui/widgets/ProgressFill.h"

namespace {

constexpr int kLastChapterWithHint = 4;
/// The two legs of a slide: between the wind-up point and the open position, and the folded one.
constexpr float kOpenLegTime = 0.3f;
constexpr float kFoldedLegTime = 0.2f;

// A held press counts too, so a long drag does not pass for idleness.
bool IsAnyInputDown() { return Input::IsHeld() || Input::WasPressed() || Input::WasBackPressed(); }

}  // namespace

void ThreadTask::Describe(Schema<ThreadTask>& s) {
  s.Base<BaseDialog>();
  s.Field("mTaskDes", &ThreadTask::mTaskDes);
  s.Field("mTaskProgress", &ThreadTask::mTaskProgress);
  s.Field("mProgress", &ThreadTask::mProgress);
  s.Field("NoOK", &ThreadTask::NoOK);
  s.Field("OK", &ThreadTask::OK);
  s.Field("mRed", &ThreadTask::mRed);
  s.Field("mShrinkImage", &ThreadTask::mShrinkImage);
  s.Field("mShrinkPos", &ThreadTask::mShrinkPos);
  s.Field("mCourtyardDock", &ThreadTask::mCourtyardDock);
  s.Field("mPageDock", &ThreadTask::mPageDock);
  s.Field("mGuideAnimator", &ThreadTask::mGuideAnimator);
  s.Field("maxTimeOffset", &ThreadTask::maxTimeOffset);
  s.Action("ShrinkClick", &ThreadTask::ShrinkClick);
  s.Action("Unfold", &ThreadTask::Unfold);
  s.Action("ButtonClick", &ThreadTask::ButtonClick);
}

void ThreadTask::OnStart() {
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK, this);
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_MOVE_GUIDE_TASK, this);
  MessageManager::Instance->AddListener(Constant::MSG_NOTIFY_CHANGE_GUIDE_TASK, this);
  Init();
  SetShrinkSprite(IsShow);
  UpdateRed();
  StartScheduler([this] { UpdateRed(); }, 1, kForever);
  CheckIsLongTimeNoOperation();
}

void ThreadTask::MessageCallbackHandler(const std::string& route, const std::any& msg) {
  if (route == Constant::MSG_NOTIFY_REFRESH_GUIDE_TASK) {
    Init();
  } else if (route == Constant::MSG_NOTIFY_MOVE_GUIDE_TASK) {
    // ShrinkClick flips the state, so setting it to open first makes this message fold the scroll
    // whatever state it was in.
    IsShow = true;
    ShrinkClick();
  } else if (const bool* isCourtyard = MessagePayload<bool>(msg)) {
    FollowTab(*isCourtyard);
  }
}

void ThreadTask::Init() {
  const UserModel& user = *UserModel::Instance;
  const Static_Task_t* quest = StaticTask::GetMainGuideTask(user.mGuideTaskID);
  // Without a current quest the whole scroll is hidden.
  if (!quest) return SetActive(false);
  mTaskDes->text = StaticTask::GetDiscription(quest->ID);
  mTaskProgress->text = fmt::format("{}/{}", user.mGuideTaskTimes, quest->CompleteNumber);
  mProgress->fillAmount = ProgressFill(user.mGuideTaskTimes, quest->CompleteNumber);
  OK->SetActive(user.mGuideTaskStatus == TaskStatus::Completed);
  NoOK->SetActive(user.mGuideTaskStatus == TaskStatus::Pending);
}

void ThreadTask::UpdateRed() { mRed->SetActive(GameFunction::GuideTaskIsRed()); }

// A scale of -1 mirrors the image, so one sprite serves both directions.
void ThreadTask::SetShrinkSprite(bool isShow) { mShrinkImage->SetScale(Vec3(isShow ? 1 : -1, 1, 1)); }

Vec2 ThreadTask::PositionOf(Place place) const { return mShrinkPos.at(place)->AnchoredPosition(); }

void ThreadTask::ShrinkClick() {
  IsShow = !IsShow;
  // Remembered so that FollowTab can bring this state back on another page.
  mOldShow = IsShow;
  // Each leg keeps its time in both directions. Opening takes 0.2 to the wind-up point and then
  // 0.3, folding 0.3 and then 0.2.
  const float firstLeg = IsShow ? kFoldedLegTime : kOpenLegTime;
  const float secondLeg = IsShow ? kOpenLegTime : kFoldedLegTime;
  // A slide still under way would pull the same node towards its old target.
  mSlide.Kill();
  mSlide = Tweens::Sequence(this)
               .Append(Tweens::AnchoredMove(GetNode(), PositionOf(kWindUp), firstLeg))
               .AppendCallback([this] { SetShrinkSprite(IsShow); })
               .Append(Tweens::AnchoredMove(GetNode(), PositionOf(IsShow ? kOpen : kFolded), secondLeg));
}

// Places the scroll at once, without a slide. The courtyard opens it in any case; another page
// shows it as mOldShow says.
void ThreadTask::FollowTab(bool isCourtyard) {
  // A running slide would go on moving the node after it has been placed below.
  mSlide.Kill();
  GetNode()->SetParent(isCourtyard ? mCourtyardDock : mPageDock);
  IsShow = isCourtyard || mOldShow;
  SetShrinkSprite(IsShow);
  // Set after the change of parent, since an anchored position is relative to the parent.
  GetNode()->SetAnchoredPosition(PositionOf(IsShow ? kOpen : kFolded));
}

void ThreadTask::ButtonClick() { DialogManager::Instance->CreateDialog(Constant::ThreadTaskDialog); }

void ThreadTask::CheckIsLongTimeNoOperation() {
  // Idle time counts from the start, so the hint does not come up at once.
  lasterTime = Clock::Now();
  StartScheduler([this] { UpdateHint(); }, 0, kForever);
}

void ThreadTask::UpdateHint() {
  const double nowTime = Clock::Now();
  if (IsAnyInputDown()) lasterTime = nowTime;
  const bool isNewPlayer = UserModel::Instance->mChapterId <= kLastChapterWithHint;
  // With an offset of 2 and the last input at 10, the hint is due once the time is past 12.
  // Chapter 4 still gets it, chapter 5 does not, and a running guide holds it back.
  const bool isDue = nowTime - lasterTime > maxTimeOffset && isNewPlayer && !GuideManager::Instance->IsGuiding();
  if (!isDue) return mGuideAnimator->SetActive(false);
  // The hint needs an open scroll. ShrinkClick sets IsShow straight away, so the next pass does
  // not flip it back.
  if (!IsShow) ShrinkClick();
  // Playing again on each pass would keep restarting the loop.
  if (mGuideAnimator->IsActive()) return;
  mGuideAnimator->SetActive(true);
  mGuideAnimator->Play("ClickLoop");
}
