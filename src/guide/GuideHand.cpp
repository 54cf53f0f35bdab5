/*
 * Points at things on the screen with an animated hand, either tapping at one place or dragging
 * along a trail. Each start ends the former guide first, so one motion runs at a time.
 */
#include "guide/GuideHand.h"

#include "engine/motion/Animator.h"
#include "engine/widgets/PointerEvents.h"
#include "guide/GuideCtrl.h"
#include "util/MathHelper.h"

namespace {

constexpr float kPauseBeforeDrag = 0.6f;
constexpr float kPauseAfterDrag = 0.2f;
constexpr float kDragSpeed = 1000;

Vec2 OnScreen(const Node& node) { return PointerEvents::ScreenRect(node).Center(); }

}  // namespace

void GuideHand::Describe(Schema<GuideHand>& s) {
  s.Field("mHandAnimator", &GuideHand::mHandAnimator);
  s.Optional("mDrawTarget", &GuideHand::mDrawTarget);
  s.Field("mHandObject", &GuideHand::mHandObject);
}

void GuideHand::StartClickGuide(const GuideItem& step) {
  EndGuide();
  if (step.mIsShowHand) TapAt(OnScreen(*step.mClickImage), static_cast<float>(step.mHandAngle));
}

void GuideHand::TapAt(Vec2 point, float angle) {
  ShowAt(point, angle);
  mHandAnimator->Play("ClickLoop");
}

void GuideHand::StartDrawGuide(const GuideItem& step) {
  // Both ends must be set, which GuideManager tests before it calls.
  const Vec2 start = OnScreen(*step.mDrawStart);
  const Vec2 end = OnScreen(*step.mDrawEnd);
  const float length = glm::distance(start, end);
  ShowAt(start, 0);
  mDrawTarget->SetActive(true);
  mDrawTarget->SetPosition(start);
  mDrawTarget->SetAngle(MathHelper::GetRotationByDirection(Vec3(end - start, 0)));
  mDrawTarget->SetSize({mDrawTarget->Size().x, length});

  const auto press = [this, start] {
    mHandAnimator->Play("ClickOnce");
    mHandObject->SetPosition(start);
  };
  // The sequence presses at the end of a round, ready for the next, so the first press is made
  // here.
  press();
  // Dragging over 500 units at a speed of 1000 takes 0.5 seconds, so with both pauses a round
  // lasts 1.3 seconds.
  mHandAnim = Tweens::Sequence(this)
                  .AppendInterval(kPauseBeforeDrag)
                  .Append(Tweens::Move(mHandObject, end, length / kDragSpeed))
                  .AppendInterval(kPauseAfterDrag)
                  .AppendCallback(press)
                  .SetLoops(Tween::kForever);
}

void GuideHand::ShowAt(Vec2 point, float angle) {
  EndGuide();
  SetActive(true);
  // A drag may have left the hand object away from its node, so its offset is cleared first.
  mHandObject->SetLocalPosition(Vec2());
  GetNode()->SetAngle(angle);
  GetNode()->SetPosition(point);
}

void GuideHand::EndGuide() {
  SetActive(false);
  if (mDrawTarget) mDrawTarget->SetActive(false);
  mHandAnim.Kill();
}
