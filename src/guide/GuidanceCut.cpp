/*
 * Frames a target with a hole that shrinks from a large square, and lets touches through inside
 * the target. Init measures the target and resets the hole, then OnUpdate eases the size frame by
 * frame and hides the hole while a dialog covers the target. The hit filter reads the target's
 * rectangle anew at each touch.
 */
#include "guide/GuidanceCut.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/PointerEvents.h"
#include "ui/BaseDialog.h"

namespace {

constexpr float kDimAlpha = 0.6f;
constexpr float kOpenSize = 1500;

bool IsOutOfReach(const Node& target) {
  if (!target.IsActiveInHierarchy()) return true;
  const Node* hit = PointerEvents::TopHit(PointerEvents::ScreenRect(target).Center());
  const BaseDialog* dialog = hit ? hit->GetComponentInParent<BaseDialog>() : nullptr;
  // No dialog at the top hit, or one that holds the target itself, counts as in reach.
  return dialog && !target.IsUnder(dialog->GetNode());
}

}  // namespace

void GuidanceCut::Describe(Schema<GuidanceCut>& s) {
  s.Field("mMaskImage", &GuidanceCut::mMaskImage);
  s.Field("mBg", &GuidanceCut::mBg);
  s.Field("mShrinkTime", &GuidanceCut::mShrinkTime);
}

void GuidanceCut::Init(Node* target, GuideShape guideShape, bool isShowMask) {
  mTarget = target;
  mMaskImage->GetNode()->SetActive(true);
  mMaskImage->SetEnabled(target != nullptr);
  mBg->color = Color::Black(target && isShowMask ? kDimAlpha : 0);
  GetComponentInChildren<GuidanceEventPenetrate>()->SetTargetImage(target);
  if (!target) return;

  const Rect onScreen = PointerEvents::ScreenRect(*target);
  const Rect area{GetNode()->ToLocal(onScreen.min), GetNode()->ToLocal(onScreen.max)};
  // Other shapes take the longer side: an area of 200 by 80 gives a 200 by 200 hole.
  mTargetSize = guideShape == GuideShape::Rect ? area.Size() : Vec2(std::max(area.Width(), area.Height()));
  Node* hole = mMaskImage->GetNode();
  hole->SetLocalPosition(area.Center());
  hole->SetSize(Vec2(kOpenSize));
  // The dim layer is the hole's child, so the opposite offset keeps it in place while the hole
  // moves to the target.
  mBg->GetNode()->SetLocalPosition(-area.Center());
}

void GuidanceCut::OnUpdate() {
  Node* hole = mMaskImage->GetNode();
  hole->SetActive(!mTarget || !IsOutOfReach(*mTarget));
  Vec2 size = hole->Size();
  if (Approximately(size.x, mTargetSize.x)) return;
  for (const int axis : {0, 1}) {
    size[axis] = SmoothDamp(size[axis], mTargetSize[axis], mShrinkVelocity[axis], mShrinkTime, Clock::DeltaTime());
  }
  hole->SetSize(size);
}

bool GuidanceEventPenetrate::AcceptsHit(Vec2 screenPoint) const {
  return !targetImage || !PointerEvents::ScreenRect(*targetImage).Contains(screenPoint);
}
